#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

#include <memory>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class EditHero;
struct SquadHero;

/// The editor's training view. For resources the hero takes over the experience of partners from the roster, who
/// leave it for good. A partner must be outside the squad and have no more stars than the trainee.
class TrainUpScript : public engine::Behaviour {
public:
    /// Called by a partner's row after it has swapped its add and remove buttons.
    void SelectPartner(engine::SceneObject& row);
    void ConfirmTrainXP() const;
    void CloseTrainXP(bool confirmed) const;

    engine::Ref<EditHero> editHero;
    engine::Template partnerPanel;
    engine::Ref<engine::SceneObject> partnerList;
    engine::Ref<engine::SceneObject> noPartnersTxt;
    engine::Ref<engine::Label> confirmCost;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Label> xpStat;
    engine::Ref<engine::Label> rankStat;
    engine::Ref<engine::Label> newRankStat;

private:
    void OnActivate() override;
    SquadHero& Trainee() const;
    void AddPartnerRow(const std::shared_ptr<SquadHero>& partner) const;
    void ShowExperience(int barIndex) const;
    void ShowPreview() const;
    void DismissPartners() const;

    int trainUpCost_ = 0;
    int xpChange_ = 0;
    int selectedCount_ = 0;
};

} // namespace game

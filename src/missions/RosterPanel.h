#pragma once

#include "engine/scene/Behaviour.h"

#include <memory>

namespace engine {
class Label;
}

namespace game {

struct SquadHero;

/// One hero as a row of the hero list, the recruit list or the list of training partners.
class RosterPanel : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    static constexpr float kRestingAlpha = 0.5f;
    static constexpr float kSelectedAlpha = 0.9f;

    /// Takes the hero and paints his class, face, name, rank, stars, power and cost on a resting row.
    /// The buttons are the list's business.
    void Show(std::shared_ptr<SquadHero> hero);
    /// Repaints what the hero editor can change.
    void ShowNameAndPower() const;
    void SetAlpha(float alpha) const;

    /// These two swap the add and remove buttons first, which is how recruit and partner lists tell them apart.
    void AddHero();
    void RemoveHero();
    void EditHero() const;

    engine::Ref<engine::Label> panelName;
    engine::Ref<engine::Label> panelRank;
    engine::Ref<engine::Label> panelPower;
    engine::Ref<engine::Label> panelCost;
    ObjectRef addButton;
    ObjectRef removeButton;
    ObjectRef editButton;
    ObjectRef medBayButton;
    ObjectRef classSprite;
    ObjectRef faceSprite;
    /// Dims the row. Its child 0 is a label, switched off, for the reason why a hero cannot be picked.
    ObjectRef tintBar;
    ObjectRef highlight;
    ObjectRef stars;

    std::shared_ptr<SquadHero> rosterHero;
    bool isSelected = false;
    bool isRecruitPanel = false;
    bool isPartnerPanel = false;

private:
    /// Returns whether the row belongs to a recruit or partner list, which is then told.
    bool Toggle(bool selected);
};

} // namespace game

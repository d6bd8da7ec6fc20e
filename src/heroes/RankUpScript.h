#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

#include <array>

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

class EditHero;
struct SquadHero;

/// The editor's rank-up view. A rank costs resources and grants five boost points for health, stamina, accuracy,
/// dexterity and strength, each within a maximum that grows with the rank. Experience is not spent.
class RankUpScript : public engine::Behaviour {
public:
    static constexpr int kStats = 5;

    /// The widgets of one stat.
    struct StatGroup {
        engine::Ref<engine::Label> value;
        engine::Ref<engine::SceneObject> bar;
        engine::Ref<engine::Label> percentTxt;
        engine::Ref<engine::Label> levelUpTxt;
        engine::Ref<engine::Button> plusButton;
        engine::Ref<engine::Button> minusButton;
    };

    void PlusButton(int groupNum) { Spend(groupNum, 1); }
    void MinusButton(int groupNum) { Spend(groupNum, -1); }
    void ConfirmRankUp();
    void CloseRankUp(bool confirmed) const;

    engine::Ref<EditHero> editHero;
    engine::Ref<engine::Label> rankUp;
    engine::Ref<engine::Label> powerUp;
    engine::Ref<engine::Label> costUp;
    engine::Ref<engine::Label> skillUp;
    engine::Ref<engine::Label> trainingPoints;
    engine::Ref<engine::Image> boostPointsOutline;
    std::array<StatGroup, kStats> xpGroup;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Label> confirmCost;
    engine::Sprite greenButton;
    engine::Sprite grayButton;
    engine::Ref<engine::SceneObject> reminderPopup;

private:
    void OnActivate() override;
    SquadHero& Hero() const;
    void ApplyTo(SquadHero& hero) const;
    void Spend(int groupNum, int points);
    void Refresh() const;
    void ShowGroup(int groupNum) const;
    void ShowPreview() const;
    static void ShowSquadTotals(int morePower, int moreCost);

    std::array<int, kStats> stat_{};
    std::array<int, kStats> statUp_{};
    std::array<int, kStats> maxStat_{};
    int rankChange_ = 0;
    int boostPoints_ = 0;
    int rankUpCost_ = 0;
    bool reminded_ = false;
};

} // namespace game

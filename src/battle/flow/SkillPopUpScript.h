#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

class Hero_actions;
struct SquadHero;

/// The card about one squad member that a tap on its stat bar opens. It is filled at each opening. A battle value
/// below the stored one shows in red, one above it in green.
class SkillPopUpScript : public engine::Behaviour {
public:
    /// The children of StatsXpGroup.
    enum XpChild { kXpBacking, kXpBar, kXpPercent, kXpDescription };
    /// The percentage rides on the end of the experience bar.
    static constexpr float kXpBarWidth = 553;
    static constexpr float kXpPercentStart = -285;

    /// The opener sets these two.
    int barNum = 0;
    engine::Ref<Hero_actions> missionHeroScript;

    engine::Ref<engine::Label> heroName;
    engine::Ref<engine::SceneObject> StatsXpGroup;
    engine::Ref<engine::SceneObject> stars;
    engine::Ref<engine::Label> xpStat;
    engine::Ref<engine::Label> skillHeader;
    engine::Ref<engine::Label> skillDescription;
    engine::Ref<engine::Image> skillSprite;
    engine::Ref<engine::Image> skillColor;
    engine::Ref<engine::Image> headerColor;
    engine::Ref<engine::Label> healthStat;
    engine::Ref<engine::Label> staminaStat;
    engine::Ref<engine::Label> staminaRefillStat;
    engine::Ref<engine::Label> accStat;
    engine::Ref<engine::Label> dexStat;
    engine::Ref<engine::Label> maxDmgStat;
    engine::Ref<engine::Label> weaponSpecial;
    engine::Ref<engine::SceneObject> popupActive;

    /// Opens an explanation inside the card, or closes it if it is the open one.
    void ShowPopUp(engine::SceneObject& popup);
    static void Close();

private:
    void OnActivate() override;
    void ShowSkill() const;
    void ShowStats(const SquadHero& rosterHero) const;
    std::string Specials() const;
    void SetBarValue(const SquadHero& rosterHero) const;
};

} // namespace game

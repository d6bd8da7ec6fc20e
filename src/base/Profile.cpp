/*
 * Shows the player's level and career, and lets him change his name and uniform. OnFirstFrame()
 * fills the page once from the game values; the handlers write name and skin back there and mark
 * the preferences as changed. The tutorial runs alongside: typing a name, picking a skin and
 * leaving each move it on, but only if it stands at that very step. So the same handlers serve a
 * player who is long past it.
 */
#include "base/Profile.h"

#include "base/Player_Stencil.h"
#include "base/Tutorial.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/SceneFader.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/platform/Strings.h"
#include "engine/scene/Time.h"
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "heroes/Gauge.h"
#include "missions/OpenOne.h"
#include "missions/TutorialSteps.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

constexpr int kLevelsPerRank = 10;
constexpr int kHighestRank = 9;

/// The name of the first hero with the highest measure, once a mission has been fought.
std::string BestHero(const auto& measure)
{
    // Before the first mission there is nothing to compare, and an empty roster would have no
    // element to dereference.
    if (Values().missionsAttempted < 1 || Values().playerRoster.empty()) {
        return "-";
    }
    // With equal measures the hero who comes first in the roster wins. The name is escaped because
    // the label reads rich text.
    return engine::EscapeRichText((*std::ranges::max_element(Values().playerRoster, {}, measure))->heroName);
}

} // namespace

void Profile::OnFirstFrame()
{
    DefaultGameValues& values = Values();
    // Time may have been stopped or sped up in the scene before.
    engine::SetTimeScale(1);
    if (values.goBack == NameOf(SceneName::WinGameScene)) {
        values.goBack = NameOf(SceneName::RosterScene);
    }
    // Only ever raises the step: a player who arrives early is moved up to typing his name, and
    // one who is further on stays where he is.
    values.currentTutorial = std::max(values.currentTutorial, base_tutorial::kTypeName);
    values.profileScript = this;

    editPlayerName->SetText(engine::UpperCase(values.playerName));
    values.InputFieldUpDate(*editPlayerName, false, true);
    ShowLevel();
    ShowCareer();

    // Up to the step of leaving the page, the tutorial decides what can be pressed.
    if (values.InTutorial() && values.currentTutorial <= base_tutorial::kLeaveProfile) {
        DisableAllButtons();
        tutorialGroup->SetActive(true);
    }
}

void Profile::ShowLevel() const
{
    const DefaultGameValues& values = Values();
    // The share of the way from this level's threshold to the next. With thresholds of 100 and
    // 200, 150 points give 0.5. The two thresholds must differ, or this divides by zero.
    const float share = static_cast<float>(values.playerXP - values.currentLevelXP) /
                        static_cast<float>(values.nextLevelXP - values.currentLevelXP);
    ShowText(*levelText, fmt::format("LV {}", values.playerLevel), TextStyle::Title);
    ShowGauge(*xpBar, *levelPercentText, share, {{kBarStart, kBarY}, kBarWidth});

    // Counts from the player's total, so 150 points with the next level at 200 leave 50.
    const std::string missing = fmt::format("<b><color=white>{}</color></b>{}", values.nextLevelXP - values.playerXP,
                                            LineText(Line::ExperienceUnit));
    ShowText(*levelUpDescription, LineText(Line::ExperienceNeeded, missing));
    // Ten levels make a rank: level 25 gives rank 2, and level 120 would give 12 but stops at 9,
    // the last one used.
    ShowText(*rankText, Constants::rankName.Text(std::min(values.playerLevel / kLevelsPerRank, kHighestRank)),
             TextStyle::Title);
}

void Profile::ShowCareer() const
{
    const DefaultGameValues& values = Values();
    const auto show = [](const LabelRef& label, const auto& value) {
        ShowText(*label, fmt::to_string(value), TextStyle::Title);
    };
    show(totalXPText, values.playerXP);
    // Provinces are counted from 1 and their names from 0.
    show(provinceText, Constants::provinceName.Text(values.provinceReached - 1));
    show(missionText, values.missionReached);
    show(victoryText, values.missionsCompleted);
    // Every attempt without a victory counts as a defeat, so 12 attempts with 9 victories show 3.
    show(defeatText, values.missionsAttempted - values.missionsCompleted);
    show(killsText, values.enemyKills);
    show(DNFText, values.recruitDNFs);
    show(strongestText, BestHero([](const HeroPtr& hero) { return Squad().GetPower(*hero); }));
    show(mostUsedText, BestHero([](const HeroPtr& hero) { return hero->missions; }));
    show(comboText, values.highestCombo);
    show(matchesText, values.highestMatch);
}

void Profile::OnValueChangeName() const
{
    editPlayerName->SetText(engine::UpperCase(editPlayerName->Text()));
}

void Profile::ChangeName() const
{
    DefaultGameValues& values = Values();
    values.playerName = engine::UpperCase(editPlayerName->Text());
    values.prefsChanges = true;
    // An emptied field falls back to the placeholder, and the field is rewritten to match what is
    // stored. In a language without a placeholder both stay empty.
    if (values.playerName.empty()) {
        values.playerName = PlaceholderPlayerName();
        editPlayerName->SetText(values.playerName);
    }
    AdvanceTutorial(base_tutorial::kTypeName);
}

void Profile::ClearName() const
{
    // The pointer is out of the way while the player types. If the tutorial is at this step,
    // ChangeName() switches it on again for the next one.
    tutorialGroup->SetActive(false);
    editPlayerName->SetText({});
    editPlayerName->BeginEditing();
}

void Profile::ClearPlaceholderName() const
{
    // Spares the player from deleting a name that the game gave him; a name of his own is left for
    // editing.
    if (IsPlaceholderName(editPlayerName->Text())) {
        editPlayerName->SetText({});
    }
}

void Profile::ChangeSkin() const
{
    DefaultGameValues& values = Values();
    PlaySound(Sound::Click);
    // Steps through the uniforms in a circle: with 4 of them, 3 is followed by 0.
    values.playerSkin = (values.playerSkin + 1) % static_cast<int>(Squad().heroSkins.size());
    values.prefsChanges = true;
    // WearSkin() reads `playerSkin`, so the new value has to be in place by now.
    playerStencilScript->WearSkin();
    AdvanceTutorial(base_tutorial::kPickSkin);
}

void Profile::AdvanceTutorial(int from) const
{
    if (squad_tutorial::IsAt(from)) {
        // The pointer moves only when it is switched on.
        tutorialGroup->SetActive(false);
        // Raised while the group is off, so that the pointer finds the new step when it comes on.
        ++Values().currentTutorial;
        tutorialGroup->SetActive(true);
    }
}

void Profile::StatsButton() const
{
    statsGroup->SetActive(true);
    goalsGroup->SetActive(false);
}

void Profile::GoalsButton() const
{
    // The two groups are always switched as a pair, so that one of them is shown and the other
    // hidden.
    statsGroup->SetActive(false);
    goalsGroup->SetActive(true);
}

void Profile::ShowPopUp(engine::SceneObject& popup)
{
    PlaySound(Sound::Click);
    ToggleOpenOne(popupActive, popup);
}

void Profile::GoBase() const
{
    // AdvanceTutorial() is not needed here: the page is about to close, so the pointer need not
    // move.
    if (squad_tutorial::IsAt(base_tutorial::kLeaveProfile)) {
        ++Values().currentTutorial;
    }
    sceneFaderScript->GoToScene(SceneName::BaseScene);
}

void Profile::DisableAllButtons()
{
    squad_tutorial::DisableAllButtons();
}

} // namespace game

/*
 * Keeps the states of recruits and daily bonus in step with the calendar and dresses their icons
 * to match. Activation in the base either starts a new day or resumes both states from their time
 * stamps. Each frame then checks for midnight first and counts down whatever is still active. The
 * states live in the shared game values, so a bonus resumed in the base is picked up by the squad
 * set-up's clock.
 */
#include "base/Updater_GamePlay.h"

#include "base/Base.h"
#include "base/DayClock.h"
#include "core/DefaultGameValues.h"
#include "core/Line.h"
#include "core/SceneName.h"
#include "core/Text.h"
#include "core/TimeStamp.h"
#include "core/effects/SizeBlinker.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "missions/SquadSetup.h"

#include <algorithm>

namespace game {

namespace {

void ShowTime(const engine::Ref<engine::Label>& label, const std::string& time)
{
    // Called every frame, so text that has not changed is not styled and set again.
    if (label && label->Text() != time) {
        ShowText(*label, time, TextStyle::Outlined);
    }
}

} // namespace

void Updater_GamePlay::OnActivate()
{
    DefaultGameValues& values = Values();
    if (InScene(SceneName::BaseScene)) {
        if (NewDaySince(values.playedLastFromDB)) {
            ResetGameDay();
        } else {
            ResumeRecruits();
            ResumeBonus();
        }
    }
    // Also needed outside the base, since it reads the bonus length that OnFrame counts against.
    if (values.dailyBonusState == ActiveState::active) {
        BonusIconReadyActive();
    }
    values.consecutiveDays = std::max(values.consecutiveDays, 1);
    values.playedLastUpdate = NowStamp();
}

void Updater_GamePlay::OnFrame()
{
    DefaultGameValues& values = Values();
    // A reset leaves both states at ready, so neither countdown below overwrites the announcement
    // in the same frame.
    if (NewDaySince(values.playedLastFromDB)) {
        ResetGameDay();
    }
    if (values.recruitsState == ActiveState::active) {
        RecruitIconActive();
    }
    if (values.dailyBonusState == ActiveState::active) {
        BonusIconActive();
    }
}

void Updater_GamePlay::ResumeRecruits() const
{
    DefaultGameValues& values = Values();
    if (NewDaySince(values.recruitLastUpdate)) {
        values.recruitsState = ActiveState::ready;
        RecruitIconReady();
    } else {
        values.recruitsState = ActiveState::active;
        // The icon blinks during the countdown only while some of today's recruits are left.
        recruitIconBlinker->SetEnabled(values.newRecruitsLeft > 0);
        RecruitIconActive();
    }
}

void Updater_GamePlay::ResumeBonus() const
{
    DefaultGameValues& values = Values();
    // A bonus that is still running overrides the stored state.
    if (AnyBonusActive()) {
        values.dailyBonusState = ActiveState::active;
    }
    if (values.dailyBonusState == ActiveState::active) {
        // Uses a fresh BonusLength, because bonusLength_ is not set until later in the activation.
        // A bonus found expired becomes inactive, not ready, and the icon stays hidden until a new
        // day.
        if (BonusTimeLeft(BonusLength()) <= Span(0)) {
            ResetDailyBonus();
        }
    } else if (NewDaySince(values.dailyBonusLastUpdate)) {
        values.dailyBonusState = ActiveState::ready;
    }
    if (values.dailyBonusState == ActiveState::ready) {
        BonusIconReady();
    }
}

void Updater_GamePlay::ResetGameDay() const
{
    DefaultGameValues& values = Values();
    ++values.consecutiveDays;
    values.newRecruitsLeft = 0;
    values.recruitsState = ActiveState::ready;
    ResetDailyBonus();
    // Must follow ResetDailyBonus, which sets the state to inactive.
    values.dailyBonusState = ActiveState::ready;
    values.playedLastUpdate = NowStamp();
    values.SetPlayerData();
    // Moves the stamp that the midnight test reads. Without it, the day would be counted again on
    // every frame.
    values.playedLastFromDB = values.playedLastUpdate;
    if (InScene(SceneName::BaseScene) && !values.InTutorial()) {
        RecruitIconReady();
        BonusIconReady();
    }
}

void Updater_GamePlay::ResetDailyBonus() const
{
    Values().dailyBonusState = ActiveState::inactive;
    ClearBonuses();
    if (InScene(SceneName::BaseScene)) {
        bonusIcon->SetActive(false);
    } else if (InScene(SceneName::RosterScene)) {
        const SquadSetup& setup = *SquadSetup::Instance;
        bonusMiniIconGroup->SetActive(false);
        // Runs after ClearBonuses, so the squad's stats and cost no longer include the bonus.
        setup.UpdateStatsAndCost();
        setup.ShowSquadCostUpdate();
    }
    ShowTime(bonusIconTimeText, "");
}

void Updater_GamePlay::RecruitIconReady() const
{
    recruitIconBlinker->SetEnabled(true);
    if (recruitIconTimeText) {
        ShowText(*recruitIconTimeText, Line::RecruitsReady, TextStyle::Title);
    }
}

void Updater_GamePlay::RecruitIconActive() const
{
    ShowTime(recruitIconTimeText, CountdownText(TimeToMidnight()));
}

void Updater_GamePlay::BonusIconReady() const
{
    ShowBonusIcon(false);
}

void Updater_GamePlay::BonusIconReadyActive()
{
    // Must run before BonusIconActive, which takes the time left from this length.
    bonusLength_ = BonusLength();
    if (InScene(SceneName::BaseScene)) {
        ShowBonusIcon(true);
    } else if (InScene(SceneName::RosterScene) && !Values().InTutorial()) {
        bonusMiniIconGroup->SetActive(true);
    }
}

void Updater_GamePlay::ShowBonusIcon(bool running) const
{
    // The icon stays hidden during the tutorial or while a group is open in the base, but its
    // blinker and face are still prepared below.
    if (!Values().InTutorial() && !Values().baseScript->groupOpen) {
        bonusIcon->SetActive(true);
    }
    bonusIconBlinker->SetEnabled(!running);
    ShowBonusFace(*bonusIcon, running);
    // Blank until the next frame's countdown fills it, if a bonus is running.
    ShowTime(bonusIconTimeText, "");
}

void Updater_GamePlay::BonusIconActive() const
{
    const Span left = BonusTimeLeft(bonusLength_);
    // Ends at exactly zero, and returns so that no time is written over the label just blanked.
    if (left <= Span(0)) {
        ResetDailyBonus();
        return;
    }
    const std::string time = BonusCountdownText(left);
    ShowTime(bonusIconTimeText, time);
    ShowTime(bonusPopUpTimeText, time);
}

} // namespace game

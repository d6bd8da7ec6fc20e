/*
 * Drives the daily-bonus widget through three outcomes in a fixed order: a new bonus is waiting,
 * the day has changed, or the running bonus counts down and expires. The day is tested before the
 * time left, so midnight ends a bonus that still had time to run.
 */
#include "base/Updater_DailyBonus.h"

#include "base/DayClock.h"
#include "core/DefaultGameValues.h"
#include "core/SceneName.h"
#include "core/effects/SizeBlinker.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "missions/SquadSetup.h"

namespace game {

void Updater_DailyBonus::OnActivate()
{
    if (doUDB) {
        UpdateDailyBonuses();
    }
    // Read once per activation; the countdown keeps measuring against this length.
    bTime_ = BonusLength();
}

void Updater_DailyBonus::UpdateDailyBonuses() const
{
    ShowBonusFace(Object(), AnyBonusActive());
    if (!AnyBonusActive()) {
        dailyBonusText->SetText("");
    }
    if (InScene(SceneName::RosterScene)) {
        SquadSetup::Instance->UpdateSceneStats();
    }
}

void Updater_DailyBonus::OnFrame()
{
    DefaultGameValues& values = Values();
    if (values.newDailyBonusReady && !InScene(SceneName::RosterScene)) {
        if (doUDB && InScene(SceneName::BaseScene)) {
            // While a new bonus waits, the countdown is skipped and the base's icon keeps
            // blinking.
            Object().Get<SizeBlinker>().SetEnabled(true);
        }
    } else if (NewDaySince(values.dailyBonusLastUpdate)) {
        values.newDailyBonusReady = true;
        ClearBonuses();
        if (doUDB) {
            UpdateDailyBonuses();
        }
    } else if (const Span left = BonusTimeLeft(bTime_); left < Span(0)) {
        // Exactly zero is still displayed; the bonus ends on the first frame below it.
        Expire();
    } else {
        dailyBonusText->SetText(BonusCountdownText(left));
    }
}

void Updater_DailyBonus::Expire() const
{
    // The bonuses go first, so the squad's figures below are worked out without them.
    ClearBonuses();
    if (InScene(SceneName::RosterScene)) {
        const SquadSetup& setup = *SquadSetup::Instance;
        setup.UpdateStatsAndCost();
        setup.bonusIconsGroup->SetActive(false);
    }
    Object().SetActive(false);
}

} // namespace game

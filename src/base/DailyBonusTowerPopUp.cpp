/*
 * Fills the daily bonus pop-up whenever it is activated: the ladder of days, the bonus icons, and
 * either the play button or the remaining time. Everything is read from the shared game values at
 * that moment, and nothing here refreshes it while the pop-up stays open.
 */
#include "base/DailyBonusTowerPopUp.h"

#include "base/EventPopUps.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/SceneName.h"
#include "core/Text.h"
#include "core/effects/SizeBlinker.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace game {

int DailyBonusTowerPopUp::TodaysStep()
{
    // The reference writes the lower limit back: a run of 0 is stored as 1 and gives step 0. The
    // upper limit affects only the result, so a run of 8 gives step 4 and stays 8.
    int& days = Values().consecutiveDays;
    days = std::max(days, 1);
    return std::min(days, kSteps) - 1;
}

void DailyBonusTowerPopUp::OnActivate()
{
    constexpr float kInactiveAlpha = 0.5f;

    DefaultGameValues& game = Values();
    Object().Get<engine::AudioSource>().Play();
    // Only the first viewing changes the entry, so later openings skip the save.
    if (std::exchange(game.eventPopUps.at(kDailyBonusPopUp), 1) == 0) {
        game.SetPlayerPreferences();
    }
    // Taken before the blinker is enabled, because OnDeactivate puts this scale back.
    startSize_ = Object().LocalScale();
    if (auto* blinker = Object().Find<SizeBlinker>()) {
        blinker->SetEnabled(true);
    }

    for (int step = 0; step < kSteps; ++step) {
        ShowStep(step, TodaysStep());
    }
    for (std::size_t bonus = 0; bonus < icons.size(); ++bonus) {
        icons.at(bonus)->SetColor(engine::kWhite.WithAlpha(game.bonusActive.at(bonus) == 1 ? 1 : kInactiveAlpha));
    }
    // In the roster scene the button stays hidden even with no bonus active.
    const bool canPlay = game.dailyBonusState != ActiveState::active && !InScene(SceneName::RosterScene);
    playbonus->SetActive(canPlay);
    remainingTime->SetActive(!canPlay);
}

void DailyBonusTowerPopUp::ShowStep(int step, int today) const
{
    constexpr engine::Color kReached{0.9f, 0.9f, 0.9f, 1};
    constexpr engine::Color kTodaysMinutes{0.941f, 0.778f, 0.953f, 1};

    engine::Image& icon = *dayIcon.at(step);
    engine::Label& day = *dayTxt.at(step);
    engine::Label& minutes = *dayMinsTxt.at(step);
    ShowText(minutes, fmt::format("{} {}", Constants::timings.at(step), LineText(Line::Minutes)));
    ShowText(day, step == kSteps - 1 ? LineText(Line::Max) : LineText(Line::Day, fmt::format(" {}", step + 1)));

    icon.Object().Parent()->Get<SizeBlinker>().SetEnabled(step == today);
    if (step < today) {
        icon.SetColor(kReached);
    } else if (step == today) {
        icon.SetColor(engine::kWhite);
        day.SetColor(engine::kWhite);
        minutes.SetColor(kTodaysMinutes);
    }
}

} // namespace game

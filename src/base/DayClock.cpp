/*
 * Turns stored time stamps into countdowns and day checks, and reads or clears the bonuses in the
 * shared game values. Stamps that lie ahead of the clock are pulled back to now before they are
 * measured, which rewrites the caller's string or the stored start of the bonus.
 */
#include "base/DayClock.h"

#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/TimeStamp.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace chrono = std::chrono;

namespace {

void NoLaterThanNow(std::string& stamp)
{
    if (FromStamp(stamp) > Now()) {
        stamp = NowStamp();
    }
}

} // namespace

std::string CountdownText(Span span)
{
    // A negative span shows as 00:00:00, and 25 hours show as 01:00:00 because whole days are
    // dropped.
    const chrono::hh_mm_ss time(std::max(span, Span(0)) % chrono::days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

bool NewDaySince(std::string& stamp)
{
    NoLaterThanNow(stamp);
    return CalendarDaysSince(stamp) >= 1;
}

Span TimeToMidnight()
{
    const LocalTime now = ToLocal(Now());
    // At 22:30 this gives an hour and a half. At midnight exactly it gives a full day, which
    // CountdownText shows as 00:00:00.
    return chrono::floor<chrono::days>(now) + chrono::days(1) - now;
}

int BonusLength()
{
    // A run of 0 takes the first entry, and a run longer than the table takes the last.
    return Constants::timings.at(std::clamp<int>(Values().consecutiveDays, 1, Constants::timings.size()) - 1);
}

Span BonusTimeLeft(int minutes)
{
    NoLaterThanNow(Values().dailyBonusLastUpdate);
    return FromStamp(Values().dailyBonusLastUpdate) + chrono::minutes(minutes) - Now();
}

std::string BonusCountdownText(Span left)
{
    return CountdownText(std::min(left, TimeToMidnight()));
}

bool AnyBonusActive()
{
    return std::ranges::count(Values().bonusActive, 1) > 0;
}

void ClearBonuses()
{
    std::ranges::fill(Values().bonusActive, 0);
}

void ShowBonusFace(const engine::SceneObject& icon, bool running)
{
    constexpr engine::Color kNotWon{0.5f, 0.5f, 0.5f, 0.8823f};

    icon.Child(0).SetActive(!running);
    engine::SceneObject& bonuses = icon.Child(1);
    bonuses.SetActive(running);
    for (int bonus = 0; bonus < bonuses.ChildCount(); ++bonus) {
        bonuses.Child(bonus).Get<engine::Image>().SetColor(Values().bonusActive.at(bonus) == 1 ? engine::kWhite
                                                                                               : kNotWon);
    }
}

} // namespace game

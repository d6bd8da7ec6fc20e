/*
 * Counts the days of play and moves the game's clock on, turning a break that would end after
 * bedtime into a night with the game closed.
 */
#include "playtest/campaign/Calendar.h"

#include "core/TimeStamp.h"
#include "playtest/campaign/Hands.h"

namespace playtest {
namespace {

using std::chrono::days;

constexpr std::chrono::hours kMorning{9};
constexpr std::chrono::hours kBedtime{22};

std::chrono::local_days Today()
{
    return std::chrono::floor<days>(game::ToLocal(game::Now()));
}

} // namespace

Calendar::Calendar(Hands& hands) : hands_(hands), firstDay_(Today()) {}

int Calendar::Day() const
{
    return static_cast<int>((Today() - firstDay_).count()) + 1;
}

void Calendar::TakeBreak(std::chrono::minutes length)
{
    hands_.GoToBase();
    const game::LocalTime now = game::ToLocal(game::Now());
    if (now + length > Today() + kBedtime) {
        // Four hours from 19:00 would end at 23:00, so the break becomes the 14 hours until 9:00.
        length = std::chrono::ceil<std::chrono::minutes>(Today() + days(1) + kMorning - now);
        hands_.player.Restart();
    }
    hands_.player.MoveClock(length);
    hands_.AwaitScene(game::SceneName::BaseScene);
}

} // namespace playtest

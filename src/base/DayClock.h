#pragma once

#include <chrono>
#include <string>
#include <string_view>

// What the clocks of the recruits and the daily bonus have in common.
namespace engine {
class SceneObject;
}

namespace game {

using Span = std::chrono::microseconds;

/// As "hh:mm:ss", without whole days.
std::string CountdownText(Span span);
/// Whether a local midnight has passed since the stamp. A stamp later than now, as a clock that was ahead leaves it, is
/// first set to now: once the clock is put right nothing waits longer than its day, and a clock set back pays nothing
/// before its next midnight.
bool NewDaySince(std::string& stamp);
Span TimeToMidnight();

/// The minutes that a bonus lasts, which grow with the run of days.
int BonusLength();
/// Negative once a bonus of that length is over. A bonus that began later than now began now.
Span BonusTimeLeft(int minutes);
/// A bonus ends at midnight at the latest.
std::string BonusCountdownText(Span left);
bool AnyBonusActive();
void ClearBonuses();

/// A bonus icon shows either child 0, the invitation to play, or child 1, whose three images are lit for the bonuses
/// won.
void ShowBonusFace(const engine::SceneObject& icon, bool running);

} // namespace game

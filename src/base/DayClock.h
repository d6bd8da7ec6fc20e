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
bool NewDaySince(std::string_view stamp);
Span TimeToMidnight();

/// The minutes that a bonus lasts, which grow with the run of days.
int BonusLength();
/// Negative once a bonus of that length is over.
Span BonusTimeLeft(int minutes);
/// A bonus ends at midnight at the latest.
std::string BonusCountdownText(Span left);
bool AnyBonusActive();
void ClearBonuses();

/// A bonus icon shows either child 0, the invitation to play, or child 1, whose three images are lit for the bonuses
/// won.
void ShowBonusFace(const engine::SceneObject& icon, bool running);

} // namespace game

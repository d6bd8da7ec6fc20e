#pragma once

#include "engine/platform/Clock.h"

#include <optional>
#include <string>
#include <string_view>

// A time stamp is the decimal text of 64 bits: two for its kind, and the rest for the 100-nanosecond ticks since the
// year 1. The game writes the local kind, whose ticks are those of the instant in UTC.
namespace game {

using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// A moment in 1702, which every comparison finds long past.
inline constexpr std::string_view kNever = "-8686329121835698219";

engine::Instant Now();
std::string NowStamp();
std::string ToStamp(engine::Instant instant);
/// Nothing for text that is not a time stamp.
std::optional<engine::Instant> ParseStamp(std::string_view stamp);
/// Text that is not a time stamp counts as never.
engine::Instant FromStamp(std::string_view stamp);
/// Negative for a stamp in the future.
double SecondsSince(std::string_view stamp);

/// What the clocks of the device's time zone show at that instant, and the other way round.
LocalTime ToLocal(engine::Instant instant);
engine::Instant FromLocal(LocalTime time);
/// The number of local midnights between the stamp and now.
int CalendarDaysSince(std::string_view stamp);

} // namespace game

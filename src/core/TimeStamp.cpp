/*
 * Converts between clock instants, stored stamps and local wall time. Instants count microseconds
 * from 1970 and stamps count ticks from year 1, so conversion scales by ten and shifts by the days
 * between. Reading goes through ParseStamp, and FromStamp turns its failures into kNever, which
 * lets the comparisons accept damaged text.
 */
#include "core/TimeStamp.h"

#include "engine/scene/World.h"

#include <charconv>
#include <cstdint>

namespace game {

namespace {

using std::chrono::microseconds;

constexpr int kKindShift = 62;
constexpr std::uint64_t kUnspecifiedKind = 0;
constexpr std::uint64_t kLocalKind = 2;
// The ticks have 62 bits, and a count below zero wraps round this range.
constexpr std::int64_t kTickRange = std::int64_t{1} << kKindShift;
constexpr std::int64_t kTicksPerMicrosecond = 10;
constexpr std::int64_t kTicksPerDay = 864'000'000'000;
constexpr std::int64_t kTicksUntil1970 = 719'162 * kTicksPerDay;
constexpr std::int64_t kTicksUntil10000 = 3'652'059 * kTicksPerDay;

} // namespace

engine::Instant Now()
{
    return engine::Service<engine::Clock>().Now();
}

std::string NowStamp()
{
    return ToStamp(Now());
}

std::string ToStamp(engine::Instant instant)
{
    const std::int64_t ticks = instant.time_since_epoch().count() * kTicksPerMicrosecond + kTicksUntil1970;
    const auto wrapped = static_cast<std::uint64_t>(ticks < 0 ? ticks + kTickRange : ticks);
    // Kind 2 sets the top bit, so the stamps written here are negative numbers.
    return std::to_string(static_cast<std::int64_t>(kLocalKind << kKindShift | wrapped));
}

std::optional<engine::Instant> ParseStamp(std::string_view stamp)
{
    std::int64_t bits = 0;
    const char* const end = stamp.data() + stamp.size();
    // The number must fill the whole text: "12x" stops early and is refused, as is empty text.
    if (const auto read = std::from_chars(stamp.data(), end, bits); read.ec != std::errc() || read.ptr != end) {
        return std::nullopt;
    }
    std::int64_t ticks = bits & (kTickRange - 1);
    // A count within the last day of the range is a wrapped negative one, from just before year 1;
    // this undoes the wrap made in ToStamp.
    if (ticks > kTickRange - kTicksPerDay) {
        ticks -= kTickRange;
    }
    if (ticks >= kTicksUntil10000) {
        return std::nullopt;
    }
    const microseconds since1970((ticks - kTicksUntil1970) / kTicksPerMicrosecond);
    // A stamp of unspecified kind holds wall time, so the local offset must be taken off.
    const bool isWallTime = static_cast<std::uint64_t>(bits) >> kKindShift == kUnspecifiedKind;
    return isWallTime ? FromLocal(LocalTime(since1970)) : engine::Instant(since1970);
}

engine::Instant FromStamp(std::string_view stamp)
{
    const std::optional<engine::Instant> instant = ParseStamp(stamp);
    return instant ? *instant : ParseStamp(kNever).value();
}

double SecondsSince(std::string_view stamp)
{
    return std::chrono::duration<double>(Now() - FromStamp(stamp)).count();
}

LocalTime ToLocal(engine::Instant instant)
{
    return LocalTime(instant.time_since_epoch() + engine::Clock::UtcOffset(instant));
}

engine::Instant FromLocal(LocalTime time)
{
    // The offset depends on the instant that is sought, so a first guess looks it up.
    const engine::Instant asIfUtc(time.time_since_epoch());
    // At an offset of two hours, 12:00 local is first looked up as 12:00 UTC, then again at 10:00
    // UTC, whose offset is the one used.
    return asIfUtc - engine::Clock::UtcOffset(asIfUtc - engine::Clock::UtcOffset(asIfUtc));
}

int CalendarDaysSince(std::string_view stamp)
{
    // Whole local days are compared, so 23:59 to 00:01 counts as one day.
    const auto dayOf = [](engine::Instant instant) { return std::chrono::floor<std::chrono::days>(ToLocal(instant)); };
    return static_cast<int>((dayOf(Now()) - dayOf(FromStamp(stamp))).count());
}

} // namespace game

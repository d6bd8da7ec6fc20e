/*
 * Tells the time from the system clock until Set() is called, and afterwards from the given
 * instant plus the unscaled time gone by since.
 */
#include "engine/platform/Clock.h"

#include "engine/scene/Time.h"

#include <ctime>

namespace engine {

Instant Clock::Now() const
{
    if (!setTo_) {
        return std::chrono::floor<Instant::duration>(std::chrono::system_clock::now());
    }
    // Set when UnscaledTime() was 12.0, the clock is 500000 microseconds past the set instant at
    // 12.5.
    return *setTo_ + std::chrono::round<Instant::duration>(std::chrono::duration<double>(UnscaledTime() - setAt_));
}

void Clock::Set(Instant now)
{
    setTo_ = now;
    setAt_ = UnscaledTime();
}

std::chrono::seconds Clock::UtcOffset(Instant instant)
{
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

} // namespace engine

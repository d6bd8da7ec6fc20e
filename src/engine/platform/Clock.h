#pragma once

#include <chrono>
#include <optional>

namespace engine {

using Instant = std::chrono::sys_time<std::chrono::microseconds>;

/// The wall clock (a service). Once set, it runs with the world's frames instead of the machine's time.
class Clock {
public:
    Instant Now() const;
    void Set(Instant now);

    /// How far the local time zone is ahead of UTC at that instant.
    static std::chrono::seconds UtcOffset(Instant instant);

private:
    std::optional<Instant> setTo_;
    double setAt_ = 0;
};

} // namespace engine

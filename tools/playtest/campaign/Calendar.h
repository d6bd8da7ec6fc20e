#pragma once

#include "engine/platform/Clock.h"

namespace playtest {

class Hands;

/// The player's days: he plays on and off from morning to evening, and closes the game for the night.
class Calendar {
public:
    explicit Calendar(Hands& hands);

    /// The first is 1.
    int Day() const;
    /// Comes back to the base after that long, or the next morning if it would be late by then.
    void TakeBreak(std::chrono::minutes length);

private:
    Hands& hands_;
    std::chrono::local_days firstDay_;
};

} // namespace playtest

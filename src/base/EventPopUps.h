#pragma once

#include "core/DefaultGameValues.h"

namespace game {

/// The base's entries of `eventPopUps`. Each becomes 1 once its pop-up has been seen.
inline constexpr int kGreetingPopUp = 0;
inline constexpr int kDailyBonusPopUp = 11;

/// The base greets the player and hands out the tutorial's reward, once, between his first and his second win.
inline bool IsGreetingDue()
{
    return Values().eventPopUps.at(kGreetingPopUp) == 0 && Values().missionReached == 2;
}

} // namespace game

#pragma once

#include "core/DefaultGameValues.h"
#include "missions/SquadSetup.h"

// The steps of the first-run tutorial that lead through the hero editor.
namespace game::editor_step {

inline constexpr int kOpenArmour = 10;
inline constexpr int kOpenBelts = 11;
inline constexpr int kWearBelt = 12;
inline constexpr int kClose = 13;

inline bool IsAt(int step)
{
    return Values().InTutorial() && Values().currentTutorial == step;
}

/// At that step, locks every button but the one that the tutorial's hand then points at.
inline void LockAt(int step)
{
    if (IsAt(step)) {
        SquadSetup::Instance->DisableAllButtons();
        SquadSetup::Instance->ShowTutorialHint();
    }
}

} // namespace game::editor_step

#pragma once

// The steps of the tutorial that are played on the map, in the squad set-up and in the hero editor.
namespace game::squad_tutorial {

inline constexpr int kPickMission = 6;
inline constexpr int kPickSlot = 7;
inline constexpr int kAddHero = 8;
inline constexpr int kOpenEditor = 9;
inline constexpr int kOpenArmour = 10;
inline constexpr int kOpenBelts = 11;
inline constexpr int kWearBelt = 12;
inline constexpr int kCloseEditor = 13;
inline constexpr int kStartMission = 14;

/// Whether the tutorial runs and stands at that step.
bool IsAt(int step);
/// Moves an earlier step on to the slots. So too a lesson that was broken off in a list that is no longer open.
void EnterSquadSetup();
/// Locks every button that is on screen now. Those shown later still work.
void DisableAllButtons();

} // namespace game::squad_tutorial

#pragma once

namespace game {
struct SquadHero;
}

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
/// Moves an earlier step on to the slots.
void EnterSquadSetup();
/// The step at which a lesson broken off in the roster list or the editor goes on, when the set-up opens again for a
/// mission: the first step not yet done whose screen can be opened again. The armour list is only reached through
/// the editor, and a belt that is not worn is fitted again. `hero` is the hero the lesson is about, or none.
int ResumedStep(int step, const SquadHero* hero);
/// Locks every button that is on screen now. Those shown later still work.
void DisableAllButtons();

} // namespace game::squad_tutorial

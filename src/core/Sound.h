#pragma once

#include "engine/audio/AudioClip.h"

namespace game {

/// The sounds of the interface and the board, by their place in `SoundManager::soundEffect`.
enum class Sound {
    TileRemoved = 0,
    BonusTileRemoved = 1,
    Click = 2,
    /// A hero or an item is added, removed or used, or a mission is entered.
    Accept = 3,
    Payment = 4,
    Refusal = 5,
    RankUp = 6,
    LabDoor = 7,
    /// A building's panel opens, the scavenging regions appear, or a training is paid.
    PanelOpen = 8,
    /// Also when recruits are confirmed.
    Promotion = 9,
    MoveOut = 10,
    SquadArrived = 11,
    LootCrate = 12,
    GoalCollected = 13,
    ScavengeCrate = 14,
    Revive = 15,
    ArmourSwitched = 16,
    WeaponSwitched = 17,
    Swap = 18,
    /// Also when an inventory item is chosen.
    SwapBack = 19,
    MissA = 20,
    MissB = 21,
    BarFilling = 33,
    /// Also when the scavenging panel opens.
    BarFull = 34,
    SpecialTileRemoved = 40,
    TileInfected = 41,
};

inline constexpr int kSoundCount = 42;

/// Plays it on the one effect source, cutting off what was playing.
void PlaySound(Sound sound);
/// A click that is dropped while another sound plays.
void PlayQuietClick();
/// Makes the next pop-up sound like a refusal.
void RefuseNextPopUp();
/// The refusal if one is due, else a click.
void PlayPopUpSound();
/// The refusal if one is due, else a click that is dropped while another sound plays.
void PlayQuietPopUpSound();
/// For playing it on another source.
engine::AudioClip ClipOf(Sound sound);

} // namespace game

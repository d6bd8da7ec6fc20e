#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

#include <vector>

namespace game {

struct EnemyClass;
struct SquadEnemy;
class Zombie_actions;

/// Places in EnemySetup::zombieSounds.
namespace zombie_sound {
inline constexpr int kFirstDeath = 0;
inline constexpr int kDeathCount = 3;
inline constexpr int kFirstSnarl = 3;
inline constexpr int kSnarlCount = 4;
inline constexpr int kBearAttack = 7;
inline constexpr int kFirstGroan = 8;
inline constexpr int kGroanCount = 3;
inline constexpr int kScream = 11;
inline constexpr int kStomp = 12;
inline constexpr int kJackalCall = 13;
inline constexpr int kBearScream = 15;
/// The calls with which the squad warns of newcomers.
inline constexpr int kFirstAlert = 16;
inline constexpr int kAlertCount = 2;
} // namespace zombie_sound

/// Builds the enemies of the current wave each time it is switched on, then switches itself off. Their values grow with
/// the mission's number. Those without a start cell wait in the battle's reserve.
class EnemySetup : public engine::Behaviour {
public:
    EnemySetup();
    ~EnemySetup() override;

    static inline engine::Ref<EnemySetup> Instance;

    /// By EnemyClassName.
    std::vector<EnemyClass> _enemyClass;
    /// Its children are the fill and the five status icons.
    engine::Template enemyHealthBar;
    std::vector<engine::AudioClip> zombieSounds;
    /// The enemies built for this wave.
    std::vector<SquadEnemy> enemySquad;

    /// Builds enemy number `eMember`, of class `eName`. One that was `spawned` by a call goes first in the reserve.
    Zombie_actions& CreateNewEnemy(int eMember, int eName, float xStart, float yStart, bool spawned);

private:
    void OnCreate() override;
    void OnActivate() override;

    const engine::Template& GetRandomTemplate(int enemyType) const;
    void AttachHealthBar(Zombie_actions& enemy) const;
};

} // namespace game

#pragma once

#include "battle/units/Battlefield.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/ShootScript.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"
#include "core/DefaultGameValues.h"
#include "core/EnemyClassName.h"
#include "core/PlayerSquad.h"
#include "playtest/Player.h"

namespace game {

/// The real mission scene with the squad in place and the field cleared. The battle's driver is held, so that a test
/// gives the orders itself.
class Skirmish {
public:
    /// The squad's slots.
    enum Slot { kGunner, kRecon, kSniper, kMedic, kFamiliar };
    static constexpr float kTough = 10000;

    /// `adjust` may change the roster.
    explicit Skirmish(int fps = 30, const std::function<void()>& adjust = {},
                      glm::ivec2 window = engine::Screen::kUsualSize);

    static Hero_actions& Member(int slot) { return *units::Battle().squadMemberScript.at(slot); }
    /// An enemy that stands in a cell, with much health and no dexterity.
    static Zombie_actions& Place(EnemyClassName kind, int lane, int row, float health = kTough);
    /// The same, on its way in.
    static Zombie_actions& Enter(EnemyClassName kind, int lane, int row, EnteringType style);
    static float Lost(const Zombie_actions& enemy) { return enemy.startHealth - enemy.health; }
    static float Lost(const Hero_actions& member) { return member.maxHealth - member.health; }
    /// The pooled effects of that tag that are showing.
    static int Showing(std::string_view tag);
    static void Arm(int slot, int weapon);

    void ClearField();
    /// Hands the turn to the squad, and waits until all have done what they were told and their shots have landed.
    void SquadTurn();
    void Fire(int slot, float shots);
    void Await(const Zombie_actions& enemy);
    void Attack(Zombie_actions& enemy);

    playtest::Player player;
};

} // namespace game

#pragma once

namespace game {

/// The kind of a hit. It decides what armour helps against it, how its victim falls and whether the dead rise again.
enum class DamagedBy {
    Bullet,
    Mortar,
    Grenade,
    Bite,
    Stun,
    Scratch,
    Scream,
    Gas,
    Stomp,
    Infected,
    Spit,
    Flame,
    Antivirus,
    Trap
};

} // namespace game

#pragma once

namespace game {

/// The kinds of goal. `any` is only an event, one that asks for every measured goal to be checked.
enum class GoalTypes {
    rank,
    region,
    build,
    scavenge,
    kills,
    victory,
    any,
    heroRevive,
    heroTrain,
    heroLevelup,
    heroPromote,
    criticalHits,
    specialMission
};

} // namespace game

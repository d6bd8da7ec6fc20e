#pragma once

#include "engine/animation/AnimationClip.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Yaml;

struct AnimationCondition {
    enum class Test { Equal, Unequal, Less, Greater };

    std::string parameter;
    Test test = Test::Unequal;
    float value = 0;

    bool Holds(float parameterValue) const;
};

struct AnimationTransition {
    int state = 0;
    std::vector<AnimationCondition> conditions;
    std::vector<std::string> usesUp;
    float after = 0;
    float fadeSeconds = 0.12f;
};

struct AnimationState {
    struct Choice {
        std::string clip;
        std::vector<AnimationCondition> conditions;
    };

    std::string name;
    /// The first whose conditions hold is played; the last has none.
    std::vector<Choice> clips;
    float speed = 1;
    std::string hook;
    bool locked = false;
    std::vector<AnimationTransition> transitions;
};

/// A hand or foot that follows another bone.
struct AnimationReach {
    std::string end;
    std::string goal;
    Vec3 bend;
};

/// A controller as it was read: its graph, its clips and the bones that they move.
struct AnimationSet {
    /// Reads files from the most general to the most specific.
    explicit AnimationSet(const std::vector<Yaml>& files);

    std::optional<int> FindState(std::string_view name) const;
    /// Throws if there is none.
    const AnimationClip& Clip(std::string_view name) const;

    std::vector<AnimationState> states;
    std::vector<AnimationTransition> fromAnyState;
    std::map<std::string, AnimationClip, std::less<>> clips;
    std::vector<std::string> bones;
    std::vector<AnimationReach> reaches;
};

} // namespace engine

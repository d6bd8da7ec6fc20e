#pragma once

#include <string>
#include <utility>

namespace engine {

struct AnimationSet;

/// A state graph together with the clips that its states play; see docs/animation.md.
/// "hero/pistol" is "animations/hero/pistol.yaml", read at first use.
class AnimatorController {
public:
    AnimatorController() = default;
    explicit AnimatorController(std::string path) : path_(std::move(path)) {}

    explicit operator bool() const { return !path_.empty(); }
    bool operator==(const AnimatorController&) const = default;
    /// The last part of the path.
    std::string Name() const { return path_.substr(path_.rfind('/') + 1); }
    const AnimationSet& Set() const;

private:
    std::string path_;
};

} // namespace engine

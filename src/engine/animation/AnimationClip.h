#pragma once

#include "engine/scene/Easing.h"
#include "engine/scene/Math.h"

#include <optional>
#include <vector>

namespace engine {

/// How far a bone is from its rest pose.
struct BonePose {
    Vec3 move{0};
    Quat turn = kNoRotation;
    Vec3 scale{1};
};

BonePose Blend(const BonePose& from, const BonePose& to, float t);

/// One value of a bone over the length of a clip.
struct Channel {
    struct Key {
        /// A fraction of the clip.
        float time;
        Vec3 value;
        /// The way here from the key before. Without one, a smooth curve runs through the neighbouring keys.
        std::optional<Ease> ease;
    };

    std::vector<Key> keys;

    Vec3 Sample(float time, bool loop, Vec3 rest) const;
};

struct BoneTrack {
    Channel move;
    Channel turn;
    Channel scale;
    bool mirrored = false;
    float phase = 0;
};

struct AnimationClip {
    float seconds = 1;
    bool loop = false;
    /// Shown as in a mirror across x: each bone takes the pose of its counterpart on the other side.
    bool mirrored = false;
    /// By the bone numbers of its animation set; it may be shorter.
    std::vector<BoneTrack> tracks;

    /// `time` counts lengths of the clip. One that does not loop holds its last pose.
    BonePose Sample(std::size_t bone, float time) const;
    /// Tells the processor that every bone is about to be sampled.
    void Prefetch() const;
};

} // namespace engine

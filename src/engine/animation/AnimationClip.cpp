/*
 * Turns a moment in a clip into one bone's offset from its rest pose. AnimationClip::Sample wraps
 * or clamps the time, asks the bone's three channels for their values and mirrors them where the
 * track says so. Channel::Sample finds the keys on either side of that time and goes between them
 * by an easing, or by a smooth curve that also looks at their neighbours.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Key = Channel::Key;

/// Past either end a looping channel comes round again, and another stays level.
Key KeyAt(const std::vector<Key>& keys, int index, bool loop)
{
    // A last key at 1 stands for the same moment of a loop as a first key at 0.
    const bool closed = loop && keys.back().time - keys.front().time >= 1;
    const int count = static_cast<int>(keys.size()) - (closed ? 1 : 0);
    // Rounding down takes index -1 of 3 keys to lap -1 and key 2. The lap also shifts the time
    // where nothing loops, so the span before the first key is 1 and not 0.
    const int lap = FloorToInt(static_cast<float>(index) / static_cast<float>(count));
    Key key = keys[loop ? index - lap * count : std::clamp(index, 0, count - 1)];
    key.time += static_cast<float>(lap);
    return key;
}

/// Level at a turning point, so that the curve never swings past a key.
Vec3 Slope(const Key& before, const Key& key, const Key& after)
{
    const Vec3 in = (key.value - before.value) / (key.time - before.time);
    const Vec3 out = (after.value - key.value) / (after.time - key.time);
    // The harmonic mean: slopes 1 and 3 give 1.5. Where the signs differ or a slope is 0, the mix
    // picks 0 and drops the result of a division by zero.
    return glm::mix(Vec3(0), 2.0f * in * out / (in + out), glm::greaterThan(in * out, Vec3(0)));
}

} // namespace

BonePose Blend(const BonePose& from, const BonePose& to, float t)
{
    return {glm::mix(from.move, to.move, t), Slerp(from.turn, to.turn, t), glm::mix(from.scale, to.scale, t)};
}

Vec3 Channel::Sample(float time, bool loop, Vec3 rest) const
{
    if (keys.size() < 2) {
        return keys.empty() ? rest : keys.front().value;
    }
    const auto next = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    const Key from = KeyAt(keys, next - 1, loop);
    const Key to = KeyAt(keys, next, loop);
    const float span = to.time - from.time;
    const float t = std::clamp((time - from.time) / span, 0.0f, 1.0f);
    if (to.ease || from.value == to.value) {
        return glm::mix(from.value, to.value, Eased(to.ease.value_or(Ease::Linear), t));
    }
    const Vec3 leaving = Slope(KeyAt(keys, next - 2, loop), from, to);
    const Vec3 arriving = Slope(from, to, KeyAt(keys, next + 1, loop));
    // Slopes are per clip length, so the span scales them. Their part is 0 at both keys.
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

void AnimationClip::Prefetch() const
{
    for (const BoneTrack& track : tracks) {
        for (const Channel* channel : {&track.move, &track.turn, &track.scale}) {
            if (!channel->keys.empty()) {
                __builtin_prefetch(&channel->keys.front());
                __builtin_prefetch(&channel->keys.back());
            }
        }
    }
}

BonePose AnimationClip::Sample(std::size_t bone, float time) const
{
    if (bone >= tracks.size()) {
        return {};
    }
    const BoneTrack& track = tracks[bone];
    const float at = loop ? glm::fract(time + track.phase) : std::clamp(time + track.phase, 0.0f, 1.0f);
    const Vec3 mirror(track.mirrored ? -1 : 1, 1, 1);
    // A mirrored turn keeps x and reverses the rest: (10, 20, 30) becomes (10, -20, -30).
    const Vec3 turn = track.turn.Sample(at, loop, Vec3(0)) * mirror * mirror.x;
    return {track.move.Sample(at, loop, Vec3(0)) * mirror, turn == Vec3(0) ? kNoRotation : Euler(turn),
            track.scale.Sample(at, loop, Vec3(1))};
}

} // namespace engine

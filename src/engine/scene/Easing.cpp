/*
 * Computes easing curves and finds them by name. Eased clamps progress and answers 0 and 1 itself,
 * so the formulas need not be exact there; ElasticInOut, for one, is slightly off at its ends.
 */
#include "engine/scene/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float BackOut(float t)
{
    constexpr float kOvershoot = 1.7f;
    const float left = t - 1;
    // Rises to about 1.1 near t = 0.58, then settles back to 1.
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

/// A ball's fall and three bounces, each half as long as the one before.
float BounceOut(float t)
{
    // The fall takes 1 unit of time and the bounces 1, 0.5 and 0.25, which makes 2.75. At t = 0.8,
    // time is 1.2; the loop leaves 0.2 into the bounce of length 0.5, and the result is 1 - 0.2 *
    // 0.3 = 0.94.
    constexpr float kFalls = 2.75f;
    float time = t * kFalls - 1;
    if (time < 0) {
        return (time + 1) * (time + 1);
    }
    float length = 1;
    while (time > length) {
        time -= length;
        length /= 2;
    }
    return 1 - time * (length - time);
}

float ElasticInOut(float t)
{
    constexpr float kPeriod = 0.45f;
    constexpr float kHalvings = 10;
    const float fromMiddle = std::abs(2 * t - 1);
    const float swing = std::exp2(-kHalvings * fromMiddle) * std::cos(fromMiddle * 2 * kPi / kPeriod) / 2;
    // At the middle the swing is 0.5, so both halves meet there.
    return t < 0.5f ? swing : 1 - swing;
}

} // namespace

float Eased(Ease ease, float progress)
{
    const float t = std::clamp(progress, 0.0f, 1.0f);
    if (t == 0 || t == 1) {
        return t;
    }
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return t * (2 - t);
    case Ease::QuadInOut:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::QuartIn:
        return t * t * t * t;
    case Ease::SineInOut:
        return (1 - std::cos(kPi * t)) / 2;
    case Ease::BackOut:
        return BackOut(t);
    case Ease::BounceOut:
        return BounceOut(t);
    case Ease::ElasticInOut:
        return ElasticInOut(t);
    }
    return t;
}

std::optional<Ease> EaseNamed(std::string_view name)
{
    // The order must match that of Ease, because the index is cast to it: "quadOut" at 2 is
    // Ease::QuadOut.
    constexpr std::array<std::string_view, 9> kNames{"linear",    "quadIn",  "quadOut",   "quadInOut",   "quartIn",
                                                     "sineInOut", "backOut", "bounceOut", "elasticInOut"};
    const auto* found = std::ranges::find(kNames, name);
    return found == kNames.end() ? std::nullopt : std::optional(static_cast<Ease>(found - kNames.begin()));
}

} // namespace engine

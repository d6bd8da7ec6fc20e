/*
 * Activation chooses one of three tweens: a two-size bounce, a repeated pulse or a single
 * enlargement. When the enlargement completes, it either switches the component off or rewrites
 * the settings for a pulse, which the next activation reads.
 */
#include "core/effects/SizeBlinker.h"

namespace game {

namespace {

constexpr float kBounceSeconds = 0.5f;
constexpr float kGentlePulseScale = 0.98f;
constexpr float kGentlePulseSeconds = 1;

} // namespace

void SizeBlinker::OnActivate()
{
    startScale_ = Object().LocalScale();
    if (scaleFromBounce.size() == 2) {
        blinkSpeed = kBounceSeconds;
        Object().SetLocalScale(scaleFromBounce.front());
        tween_ = engine::Tween(Object(), blinkSpeed).Scale(scaleFromBounce.back()).Easing(engine::Ease::BounceOut);
        return;
    }
    tween_ = engine::Tween(Object(), blinkSpeed).Scale(scaleSize).OnComplete([this] { Complete(); });
    if (repeater != 0) {
        tween_.PingPong(repeater);
    } else if (bounceOut) {
        tween_.Easing(engine::Ease::BounceOut);
    }
}

void SizeBlinker::OnDeactivate()
{
    tween_.Remove();
    // A pulse may stop midway, so its starting scale is restored; an enlargement is left standing.
    if (repeater != 0) {
        Object().SetLocalScale(startScale_);
    }
}

void SizeBlinker::Complete()
{
    if (!std::exchange(enlargeThenBounce, false)) {
        SetEnabled(false);
        return;
    }
    // The pulse settings make deactivation restore the start scale, so without this line the
    // object would shrink back to its old size.
    startScale_ = Object().LocalScale();
    scaleSize = kGentlePulseScale;
    repeater = engine::Tween::kEndless;
    blinkSpeed = kGentlePulseSeconds;
    if (Object().ChildCount() > 0) {
        Object().Child(0).SetActive(true);
    }
}

} // namespace game

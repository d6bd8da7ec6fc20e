/*
 * A repeating call puts the object back at its start and tweens it away. The slide takes 0.5 of
 * the 1.5 seconds, so it rests for one before restarting.
 */
#include "core/effects/Mover.h"

#include "engine/scene/Tween.h"

namespace game {

void Mover::OnActivate()
{
    constexpr engine::Vec2 kFixedStart{-1, 0};
    constexpr float kPeriod = 1.5f;

    start_ = startNotFixed ? engine::Vec2(Object().Position()) : kFixedStart;
    CallEvery(0, kPeriod, [this] { MoveIt(); });
}

void Mover::MoveIt()
{
    constexpr float kMoveSeconds = 0.5f;

    Object().SetPosition({start_, 0});
    engine::Tween(Object(), kMoveSeconds).Move({start_.x + moveDist, start_.y + moveDistY, 0});
}

} // namespace game

#pragma once

#include "engine/scene/Easing.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct TweenChain;

/// A handle to an animation of one object over game time: a chain of links, each changing some values at once.
///
///     Tween(card, 0.25f).MoveLocal(top).Scale(1.5f).Easing(Ease::QuadOut)
///         .Pause(0.5f)
///         .Then(0.15f).MoveLocal(bottom).OnComplete([this] { Land(); });
///
/// It runs from the moment it is made, whether or not the handle is kept, and outlives its object being switched off.
/// It ends by itself, by Remove(), or silently with its object. Each link starts from the values it finds when it
/// begins. Of two tweens on one value the later wins.
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;
    Tween(SceneObject& target, float seconds);

    Tween& Move(Vec3 worldPosition);
    Tween& MoveLocal(Vec3 position);
    Tween& MoveLocalBy(Vec3 offset);
    /// Follows the Bézier curve of these control points (two make a line) at an even speed.
    Tween& Path(const std::vector<Vec3>& worldPoints);
    Tween& LocalPath(const std::vector<Vec3>& points);
    Tween& Scale(Vec3 scale);
    Tween& Scale(float scale) { return Scale(Vec3(scale)); }
    Tween& ScaleBy(Vec3 amount);
    /// Jumps to `scale` and returns to the scale the object had.
    Tween& ScaleFrom(Vec3 scale);
    /// Takes each Euler angle the short way round.
    Tween& RotateLocal(Vec3 degrees);
    /// Fades a component that has GetColor() and SetColor().
    template <class T>
    Tween& Tint(T& graphic, Color to);
    /// Calls `apply` with the eased progress from 0 to 1.
    Tween& Drive(std::function<void(float)> apply);

    Tween& Easing(Ease ease);
    /// Plays the link that many times, every other one backwards.
    Tween& PingPong(int iterations);
    Tween& Pause(float seconds) { return Then(seconds); }
    Tween& Then(float seconds);
    /// Runs when the current link ends.
    Tween& OnComplete(std::function<void()> callback);

    bool IsRunning() const;
    /// Leaves the values where they are. Harmless on an unset or finished tween, and from its own callback.
    void Remove() const;

    /// Sets a value for an eased progress.
    using Track = std::function<void(float)>;
    /// Reads the start value when the link begins.
    using TrackMaker = std::function<Track(SceneObject&)>;

private:
    Tween& AddTrack(TrackMaker maker);

    std::weak_ptr<TweenChain> chain_;
};

template <class T>
Tween& Tween::Tint(T& graphic, Color to)
{
    return AddTrack([target = Ref<T>(graphic), to](SceneObject&) -> Track {
        return [target, to, from = target ? target->GetColor() : to](float t) {
            if (target) {
                target->SetColor(Lerp(from, to, t));
            }
        };
    });
}

} // namespace engine

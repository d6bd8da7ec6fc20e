/*
 * Plays chains of timed changes to an object. A Tween is a weak handle to a TweenChain in the
 * Tweener's list: methods such as Move() and Easing() change the chain's last link, and Then()
 * appends another. Step() plays the front link and, when it is over, drops it, runs its callback
 * and goes on to the next within the same step. A track maker reads the object's values when its
 * link begins and returns the track that is then run with the eased progress.
 */
#include "engine/scene/Tween.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

namespace engine {

struct TweenChain {
    struct Link {
        float seconds = 0;
        int iterations = 1;
        Ease ease = Ease::Linear;
        // Makers wait for the link's turn and are then turned into tracks.
        std::vector<Tween::TrackMaker> makers;
        std::vector<Tween::Track> tracks;
        std::function<void()> onComplete;
    };

    Ref<SceneObject> target;
    /// What is left to play, and the game time at which the first of it began.
    std::deque<Link> links;
    double start = 0;
    bool removed = false;

    bool IsLive() const { return !removed && target && !links.empty(); }
};

namespace {

class Tweener : public System {
public:
    Tweener() : System(Phase::Tweens) {}

    std::vector<std::shared_ptr<TweenChain>> chains;

private:
    void Step() override
    {
        // Chains started by a callback lie beyond the count and first play in the next step.
        for (std::size_t i = 0, count = chains.size(); i < count; ++i) {
            TweenChain& chain = *chains[i];
            while (chain.IsLive() && PlayLink(chain)) {
                // Moved out because pop_front() destroys the link. With the link gone first, the
                // callback of the last one sees IsRunning() as false and can still extend the
                // chain with Then().
                const auto onComplete = std::move(chain.links.front().onComplete);
                chain.links.pop_front();
                if (onComplete) {
                    Guarded(*chain.target, onComplete);
                }
            }
        }
        std::erase_if(chains, [](const auto& chain) { return !chain->IsLive(); });
    }

    /// True when the link has come to its end.
    static bool PlayLink(TweenChain& chain)
    {
        TweenChain::Link& link = chain.links.front();
        const double now = GameTime();
        const double end = chain.start + static_cast<double>(link.seconds) * link.iterations;
        // A link without length is over at once, even an endless one.
        const bool over = link.seconds <= 0 || (link.iterations != Tween::kEndless && now >= end);
        const double laps = over ? link.iterations : (now - chain.start) / link.seconds;
        // Folds the laps into a way there and back: 0.25 gives 0.25, 1.25 gives 0.75 and 2 gives
        // 0. An odd number of iterations thus ends at the target value, an even one back at the
        // start.
        const auto progress = static_cast<float>(1 - std::abs(1 - std::fmod(std::abs(laps), 2)));
        Guarded(*chain.target, [&] {
            // The exchange empties the list, so makers run once, on the link's first step, and
            // read the values the previous link left behind.
            for (const Tween::TrackMaker& maker : std::exchange(link.makers, {})) {
                link.tracks.push_back(maker(*chain.target));
            }
            for (const Tween::Track& track : link.tracks) {
                track(Eased(link.ease, progress));
            }
        });
        if (over) {
            // The next link begins at the exact end, not at now, so chains do not drift: a link of
            // 1 second begun at 10 and stepped at 11.2 leaves the next one 0.2 seconds in.
            chain.start = end;
        }
        return over;
    }
};

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

/// Lands exactly on `to`.
Tween::Track Between(SceneObject& object, Setter set, Vec3 from, Vec3 to)
{
    // The object is held by plain reference; Step() checks that the target still exists before it
    // plays a link.
    return [&object, set, from, to](float t) {
        (object.*set)({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)});
    };
}

Tween::TrackMaker To(Getter get, Setter set, Vec3 to)
{
    return [=](SceneObject& object) { return Between(object, set, (object.*get)(), to); };
}

Tween::TrackMaker By(Getter get, Setter set, Vec3 offset)
{
    return [=](SceneObject& object) { return Between(object, set, (object.*get)(), (object.*get)() + offset); };
}

// Blends neighbouring points until one is left: 0, 0, 10 at t = 0.5 become 0, 5 and then 2.5. The
// points are taken by value as working space. An empty list throws.
Vec3 OnBezier(std::vector<Vec3> points, float t)
{
    for (std::size_t count = points.size(); count > 1; --count) {
        for (std::size_t i = 0; i + 1 < count; ++i) {
            points[i] = glm::mix(points[i], points[i + 1], t);
        }
    }
    return points.at(0);
}

// Equal steps of the curve's parameter cover unequal distances, so the length up to each of 64
// cuts is tabled once, and the track looks up the parameter for a share of the whole length. This
// keeps the speed even under linear easing.
Tween::TrackMaker Along(Setter set, const std::vector<Vec3>& points)
{
    constexpr int kPieces = 64;
    std::array<float, kPieces + 1> travelled{};
    const auto at = [points](float piece) { return OnBezier(points, piece / kPieces); };
    for (int i = 0; i < kPieces; ++i) {
        const auto piece = static_cast<float>(i);
        travelled.at(i + 1) = travelled.at(i) + glm::distance(at(piece), at(piece + 1));
    }
    return [=](SceneObject& object) -> Tween::Track {
        return [=, &object](float t) {
            const float distance = t * travelled.back();
            // The search leaves out both end entries, so `next` always has a predecessor and stops
            // at the last entry for a distance beyond the table.
            const auto* next = std::lower_bound(travelled.begin() + 1, travelled.end() - 1, distance);
            const float length = *next - *(next - 1);
            // In a table of 0, 2, 6 a distance of 5 finds 6 and falls short by 0.25 of that piece,
            // which gives piece 1.75. The test for length covers points that coincide.
            const float shortBy = length > 0 ? (*next - distance) / length : 0;
            (object.*set)(at(static_cast<float>(next - travelled.begin()) - shortBy));
        };
    };
}

template <class Change>
Tween& ChangeLastLink(Tween& tween, const std::weak_ptr<TweenChain>& handle, const Change& change)
{
    // Calls on a finished or removed chain do nothing, yet still return the tween for further
    // calls.
    if (const auto chain = handle.lock(); chain && chain->IsLive()) {
        change(chain->links.back());
    }
    return tween;
}

} // namespace

Tween::Tween(SceneObject& target, float seconds)
{
    const auto& chain = Service<Tweener>().chains.emplace_back(std::make_shared<TweenChain>());
    chain->target = target;
    chain->start = GameTime();
    chain->links.push_back({.seconds = seconds});
    chain_ = chain;
}

Tween& Tween::Move(Vec3 worldPosition)
{
    return AddTrack(To(&SceneObject::Position, &SceneObject::SetPosition, worldPosition));
}

Tween& Tween::MoveLocal(Vec3 position)
{
    return AddTrack(To(&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position));
}

Tween& Tween::MoveLocalBy(Vec3 offset)
{
    return AddTrack(By(&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, offset));
}

Tween& Tween::Path(const std::vector<Vec3>& worldPoints)
{
    return AddTrack(Along(&SceneObject::SetPosition, worldPoints));
}

Tween& Tween::LocalPath(const std::vector<Vec3>& points)
{
    return AddTrack(Along(&SceneObject::SetLocalPosition, points));
}

Tween& Tween::Scale(Vec3 scale)
{
    return AddTrack(To(&SceneObject::LocalScale, &SceneObject::SetLocalScale, scale));
}

Tween& Tween::ScaleBy(Vec3 amount)
{
    return AddTrack(By(&SceneObject::LocalScale, &SceneObject::SetLocalScale, amount));
}

Tween& Tween::ScaleFrom(Vec3 scale)
{
    return AddTrack([scale](SceneObject& object) {
        const Vec3 rest = object.LocalScale();
        // The jump to `scale` happens when the link begins, which for the first link is inside the
        // ScaleFrom() call.
        object.SetLocalScale(scale);
        return Between(object, &SceneObject::SetLocalScale, scale, rest);
    });
}

Tween& Tween::RotateLocal(Vec3 degrees)
{
    return AddTrack([degrees](SceneObject& object) {
        constexpr float kHalfTurn = kFullTurn / 2;
        // Each angle is brought into the half turn either side of zero. From 350 to 10 degrees
        // that is 20, so the track runs from -10, the same angle as 350, to 10 instead of back
        // through 180.
        const Vec3 shortWay = glm::mod(degrees - object.LocalEuler() + kHalfTurn, kFullTurn) - kHalfTurn;
        return Between(object, &SceneObject::SetLocalEuler, degrees - shortWay, degrees);
    });
}

Tween& Tween::Drive(std::function<void(float)> apply)
{
    return AddTrack([apply = std::move(apply)](SceneObject&) { return apply; });
}

Tween& Tween::Easing(Ease ease)
{
    return ChangeLastLink(*this, chain_, [&](auto& link) { link.ease = ease; });
}

Tween& Tween::PingPong(int iterations)
{
    // Folds negative counts into the one value that PlayLink() tests for.
    return ChangeLastLink(*this, chain_, [&](auto& link) { link.iterations = iterations < 0 ? kEndless : iterations; });
}

Tween& Tween::Then(float seconds)
{
    // Does not ask IsLive(), since a chain whose last link has just completed has no links but may
    // still be extended.
    if (const auto chain = chain_.lock()) {
        chain->links.push_back({.seconds = seconds});
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    return ChangeLastLink(*this, chain_, [&](auto& link) { link.onComplete = std::move(callback); });
}

bool Tween::IsRunning() const
{
    const auto chain = chain_.lock();
    return chain && chain->IsLive();
}

void Tween::Remove() const
{
    if (const auto chain = chain_.lock()) {
        chain->removed = true;
    }
}

Tween& Tween::AddTrack(TrackMaker maker)
{
    const auto chain = chain_.lock();
    return ChangeLastLink(*this, chain_, [&](auto& link) {
        // A sole link can read its starting values now. A later one has to wait, as the links
        // before it may still change them.
        if (chain->links.size() == 1) {
            link.tracks.push_back(maker(*chain->target));
        } else {
            link.makers.push_back(std::move(maker));
        }
    });
}

} // namespace engine

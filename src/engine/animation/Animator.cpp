/*
 * Plays the state graph of an AnimationSet on the bones below an object. AnimationSystem steps the
 * active animators; Step binds to the bones on first use, moves the time on, lets TakeTransition
 * look for a way out of the state, and has Playback write the pose. Poses are kept as offsets from
 * the rest pose found at binding, and a cross-fade blends those offsets. Hooks run inside Enter
 * and Unbind and may drop the playback, so code that follows them must look at playback_ again.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Reach.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();
// Below every time, so the next Step looks at the transitions again.
constexpr float kUnsettled = -kForever;

/// The name of the bone on the other side, by the last letter: `armL` and `armR`. Empty for one in the middle.
std::string OtherSide(const std::string& name)
{
    // A name that is just "L" or "R" has no stem to share with another side.
    if (name.size() < 2 || (name.back() != 'L' && name.back() != 'R')) {
        return {};
    }
    std::string other = name;
    other.back() = name.back() == 'L' ? 'R' : 'L';
    return other;
}

Vec3 Mirrored(Vec3 point)
{
    return {-point.x, point.y, point.z};
}

// A mirror across x keeps the part of a turn about x and reverses the parts about y and z.
Quat Mirrored(Quat turn)
{
    return {turn.w, turn.x, -turn.y, -turn.z};
}

} // namespace

class AnimationSystem : public System {
public:
    AnimationSystem() : System(Phase::Animation) {}

    ActiveSet<Animator> animators;

private:
    void Step() override
    {
        animators.ForEach([](Animator& animator) { Guarded(animator.Object(), [&] { animator.Step(FrameTime()); }); });
    }
};

/// The controller bound to this object's bones, and where it stands in its graph.
struct Animator::Playback {
    // The rest is the local pose at binding. The other two are offsets from it: what was last
    // shown, and what was shown when the current fade began.
    struct Bone {
        Ref<SceneObject> object;
        BonePose rest;
        BonePose shown;
        BonePose fadingFrom;
    };

    struct Limb {
        Ref<SceneObject> end;
        Ref<SceneObject> goal;
        Vec3 bend;
        /// What the limb reaches for in a mirrored clip: the mirror image of its counterpart's goal.
        Ref<SceneObject> mirroredGoal;
        Vec3 mirroredBend;
    };

    // Binds names to objects and takes the pose they have at this moment as their rest.
    Playback(const AnimationSet& animationSet, const SceneObject& root) : set(animationSet)
    {
        // The set's bones come first and in order, so that an index here is also a track number in
        // the clips.
        names = set.bones;
        // A mirrored clip also poses the other side of a bone that no clip names.
        for (std::size_t i = 0; i < set.bones.size(); ++i) {
            const std::string other = OtherSide(set.bones[i]);
            if (!other.empty() && std::ranges::find(names, other) == names.end() && root.FindDescendant(other)) {
                names.push_back(other);
            }
        }
        for (const std::string& name : names) {
            // A bone that the object lacks still takes its place, with no object, to keep the
            // numbers in step.
            Bone& bone = bones.emplace_back(Bone{.object = root.FindDescendant(name)});
            if (bone.object) {
                bone.rest = {bone.object->LocalPosition(), bone.object->LocalRotation(), bone.object->LocalScale()};
            }
        }
        // Must come before the limbs are mirrored, since MirrorImageOf reads the counterparts.
        PairSides();
        for (const AnimationReach& reach : set.reaches) {
            limbs.push_back({root.FindDescendant(reach.end), root.FindDescendant(reach.goal), reach.bend});
        }
        // A second pass, because a limb's counterpart may stand after it in the list. A limb
        // without one keeps its own goal and mirrors its bend.
        for (Limb& limb : limbs) {
            limb.mirroredGoal = limb.goal;
            limb.mirroredBend = Mirrored(limb.bend);
            const std::string other = limb.end ? OtherSide(limb.end->Name()) : std::string();
            const auto counterpart = std::ranges::find_if(
                limbs, [&](const Limb& each) { return each.end && !other.empty() && each.end->Name() == other; });
            if (counterpart != limbs.end() && counterpart->goal) {
                limb.mirroredGoal = MirrorImageOf(*counterpart->goal);
                limb.mirroredBend = Mirrored(counterpart->bend);
            }
        }
    }

    /// A bone on one side is paired with the one of the other side's name if their parents are paired too, or are
    /// the same; any other bone is its own mirror image.
    void PairSides()
    {
        counterparts.resize(bones.size());
        for (std::size_t i = 0; i < bones.size(); ++i) {
            counterparts[i] = i;
            const SceneObject* bone = bones[i].object.Get();
            const auto other = std::ranges::find(names, OtherSide(names[i]));
            if (!bone || other == names.end()) {
                continue;
            }
            const SceneObject* pair = bones[static_cast<std::size_t>(other - names.begin())].object.Get();
            if (pair && bone->Parent() && pair->Parent()) {
                const std::string& parent = bone->Parent()->Name();
                const std::string& pairParent = pair->Parent()->Name();
                // With armL and armR paired by name, handL below armL goes with handR below armR.
                // Two arms below the same chest match by the first test.
                if (parent == pairParent || OtherSide(parent) == pairParent) {
                    counterparts[i] = static_cast<std::size_t>(other - names.begin());
                }
            }
        }
    }

    Ref<SceneObject> MirrorImageOf(SceneObject& bone) const
    {
        const auto found = std::ranges::find_if(bones, [&](const Bone& each) { return each.object.Get() == &bone; });
        if (found == bones.end()) {
            // An object that is not among the bones is its own mirror image.
            return bone;
        }
        return bones[counterparts[static_cast<std::size_t>(found - bones.begin())]].object;
    }

    /// The counterpart's pose, as far from this bone's rest as its mirror image is.
    BonePose MirroredSample(const AnimationClip& shownClip, std::size_t bone, float at) const
    {
        const std::size_t source = counterparts[bone];
        const BonePose pose = shownClip.Sample(source, at);
        const BonePose& from = bones[source].rest;
        const BonePose& to = bones[bone].rest;
        // Mirrors the whole local pose, then takes this bone's rest away, because Show adds it
        // back. With rests at x -2 and 2, a move of -1 gives 3 - 2 = 1.
        return {Mirrored(from.move + pose.move) - to.move, glm::inverse(to.turn) * Mirrored(from.turn * pose.turn),
                pose.scale};
    }

    // A weight of 1 shows the clip alone; a smaller one mixes in the pose from which the fade
    // began.
    void Show(const AnimationClip& shownClip, float at, float weight)
    {
        // Drawing the last frame has emptied the caches, so the whole skeleton is fetched in one go.
        for (const Bone& bone : bones) {
            if (const SceneObject* object = bone.object.Get()) {
                object->PrefetchPose();
            }
        }
        shownClip.Prefetch();
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (Bone& bone = bones[i]; SceneObject* object = bone.object.Get()) {
                const BonePose pose = shownClip.mirrored ? MirroredSample(shownClip, i, at) : shownClip.Sample(i, at);
                // Kept as an offset, so that Enter can start the next fade from it.
                bone.shown = weight < 1 ? Blend(bone.fadingFrom, pose, weight) : pose;
                object->SetLocalPosition(bone.rest.move + bone.shown.move);
                object->SetLocalRotation(bone.rest.turn * bone.shown.turn);
                object->SetLocalScale(bone.rest.scale * bone.shown.scale);
            }
        }
        // The hands change grips halfway through a cross-fade into or out of a mirrored clip.
        constexpr float kHalfway = 0.5f;
        const bool mirrored = weight >= kHalfway ? shownClip.mirrored : fadingFromMirrored;
        shownMirrored = mirrored;
        // Limbs reach after the loop above has posed all bones, since both the end and the goal
        // may hang from bones that it moved.
        for (const Limb& limb : limbs) {
            const Ref<SceneObject>& goal = mirrored ? limb.mirroredGoal : limb.goal;
            if (limb.end && goal) {
                Reach(*limb.end, *goal, mirrored ? limb.mirroredBend : limb.bend);
            }
        }
    }

    const AnimationSet& set;
    /// The set's bones, and after them those of the other side that only a mirrored clip moves.
    std::vector<std::string> names;
    std::vector<Bone> bones;
    std::vector<Limb> limbs;
    /// For each bone, the one whose pose it takes in a mirrored clip.
    std::vector<std::size_t> counterparts;
    /// Whether the limbs last reached as in a mirror, and did so when the cross-fade began.
    bool shownMirrored = false;
    bool fadingFromMirrored = false;
    int state = 0;
    /// Null until the state has been entered.
    const AnimationClip* clip = nullptr;
    /// In lengths of the clip.
    float time = 0;
    // Both in seconds. The weight is 1 - left / whole: with 0.03 of 0.12 left it is 0.75.
    float fadeSeconds = 0;
    float fadeLeft = 0;
    /// No transition can be taken before this time, unless a parameter changes.
    float settledUntil = kUnsettled;
};

Animator::Animator(AnimatorController controller) : controller_(std::move(controller)) {}

Animator::~Animator() = default;

void Animator::SetController(AnimatorController controller)
{
    controller_ = std::move(controller);
    Unbind();
}

void Animator::SetFloat(std::string_view name, float value)
{
    auto found = std::ranges::find(parameters_, name, &Parameter::name);
    if (found == parameters_.end()) {
        found = parameters_.insert(found, {std::string(name)});
    }
    // A changed value may make a condition hold, so the transitions must be looked at again.
    // Setting the same value leaves them settled.
    if (std::exchange(found->value, value) != value && playback_) {
        playback_->settledUntil = kUnsettled;
    }
}

float Animator::GetFloat(std::string_view name) const
{
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    // A parameter that was never set reads as 0.
    return found == parameters_.end() ? 0 : found->value;
}

void Animator::Play(std::string_view state, float normalisedTime)
{
    constexpr std::string_view kLayer = "Base Layer.";
    // A state may be given with or without the layer: "Base Layer.Run" and "Run" find the same
    // one.
    const std::optional<int> found =
        controller_.Set().FindState(state.substr(state.starts_with(kLayer) ? kLayer.size() : 0));
    if (!found) {
        throw std::out_of_range(fmt::format("the controller \"{}\" has no state \"{}\"", controller_.Name(), state));
    }
    Enter(*found, 0, normalisedTime);
}

const std::string& Animator::StateName() const
{
    static const std::string none;
    const AnimationSet& set = playback_ ? playback_->set : controller_.Set();
    // Before binding this is the first state, the one that Step will enter.
    return set.states.empty() ? none : set.states[playback_ ? playback_->state : 0].name;
}

// Shows a clip outside the graph: state and time stay as they are. At 0.5 seconds, a clip of 2
// seconds is sampled at 0.25.
void Animator::ShowPose(std::string_view clip, float seconds)
{
    const AnimationClip& shown = controller_.Set().Clip(clip);
    Bound().Show(shown, seconds / shown.seconds, 1);
}

// Writes the current pose again without moving time on. Before a state has been entered it does
// nothing but bind.
void Animator::ShowStatePose()
{
    if (Playback& playback = Bound(); playback.clip) {
        const float weight = playback.fadeLeft > 0 ? 1 - playback.fadeLeft / playback.fadeSeconds : 1;
        playback.Show(*playback.clip, playback.time, weight);
    }
}

void Animator::OnActivate()
{
    Service<AnimationSystem>().animators.Add(*this);
}

void Animator::OnDeactivate()
{
    Service<AnimationSystem>().animators.Remove(*this);
    parameters_.clear();
    // While the world unloads, the bones are not put back to rest and no exit hook fires.
    if (!World::Current().IsUnloading()) {
        Unbind();
    }
}

void Animator::Step(float seconds)
{
    if (Bound().set.states.empty()) {
        return;
    }
    // The first state is entered here and not at binding, so its enter hook fires during the first
    // step.
    if (!playback_->clip) {
        Enter(0, 0, 0);
    }
    if (playback_ && playback_->clip) {
        // Counts in clip lengths: 0.02 seconds at speed 2 in a clip of 0.5 seconds adds 0.08. The
        // fade below runs in plain seconds, whatever the speed.
        playback_->time += seconds * playback_->set.states[playback_->state].speed / playback_->clip->seconds;
        playback_->fadeLeft -= seconds;
        if (playback_->time >= playback_->settledUntil) {
            TakeTransition();
        }
    }
    // A hook may have swapped the controller or switched the animator off.
    if (Playback* playback = playback_.get(); playback && playback->clip) {
        // A fade of 0 seconds has nothing left, so the test also avoids dividing by 0.
        const float weight = playback->fadeLeft > 0 ? 1 - playback->fadeLeft / playback->fadeSeconds : 1;
        playback->Show(*playback->clip, playback->time, weight);
    }
}

Animator::Playback& Animator::Bound()
{
    if (!playback_) {
        playback_ = std::make_unique<Playback>(controller_.Set(), Object());
    }
    return *playback_;
}

void Animator::Unbind()
{
    // Taken out of the member first, so that an exit hook finds the animator unbound.
    if (const std::unique_ptr<Playback> playback = std::move(playback_)) {
        // An empty clip samples to no offset, which puts the bones back to rest at full weight.
        playback->Show({}, 0, 1);
        if (playback->clip) {
            FireHook(playback->set.states[playback->state].hook, &Hook::onExit);
        }
    }
}

// An empty list holds, which is what the last clip choice and the "then" transitions rely on.
bool Animator::Hold(const std::vector<AnimationCondition>& conditions) const
{
    return std::ranges::all_of(conditions, [this](const auto& test) { return test.Holds(GetFloat(test.parameter)); });
}

void Animator::TakeTransition()
{
    Playback& playback = *playback_;
    // Lowered below to the earliest "after" still ahead: at time 0.5, transitions after 0.8 and 1
    // give 0.8. One that fails on its conditions sets no time, because SetFloat unsettles the
    // playback when a parameter changes.
    playback.settledUntil = kForever;
    const AnimationState& state = playback.set.states[playback.state];
    const auto take = [&](const AnimationTransition& transition) {
        if (playback.time < transition.after) {
            playback.settledUntil = std::min(playback.settledUntil, transition.after);
            return false;
        }
        if (!Hold(transition.conditions)) {
            return false;
        }
        for (const std::string& trigger : transition.usesUp) {
            ResetTrigger(trigger);
        }
        // Its hooks may drop the playback, so nothing here may use playback or state once it
        // returns.
        Enter(transition.state, transition.fadeSeconds, 0);
        return true;
    };
    for (const AnimationTransition& transition : playback.set.fromAnyState) {
        // A transition into the current state must use up a trigger, or it would restart the state
        // for as long as its conditions held. A locked state ignores this list but not its own
        // transitions.
        if (!state.locked && (transition.state != playback.state || !transition.usesUp.empty()) && take(transition)) {
            return;
        }
    }
    for (const AnimationTransition& transition : state.transitions) {
        if (take(transition)) {
            return;
        }
    }
}

void Animator::Enter(int state, float fadeSeconds, float normalisedTime)
{
    Playback& playback = Bound();
    const AnimationState& next = playback.set.states[state];
    // Null on the first entry, when there is no state whose exit hook should fire.
    const AnimationState* left = playback.clip ? &playback.set.states[playback.state] : nullptr;
    const auto choice = std::ranges::find_if(next.clips, [this](const auto& clip) { return Hold(clip.conditions); });

    // Throws on an unknown clip before anything has changed, so the old state plays on.
    playback.clip = &playback.set.Clip(choice->clip);
    playback.state = state;
    playback.time = normalisedTime;
    playback.settledUntil = kUnsettled;
    playback.fadeLeft = playback.fadeSeconds = fadeSeconds;
    for (Playback::Bone& bone : playback.bones) {
        // Starts from the pose on show, even in the middle of another fade, so that the bones do
        // not jump.
        bone.fadingFrom = bone.shown;
    }
    playback.fadingFromMirrored = playback.shownMirrored;
    // Hooks fire last, the exit before the enter, when the new state is already in place for them
    // to see.
    if (left) {
        FireHook(left->hook, &Hook::onExit);
    }
    FireHook(next.hook, &Hook::onEnter);
}

void Animator::FireHook(const std::string& name, Event<> Hook::* event)
{
    // A state's hook that has no entry here is passed over. The member pointer picks its enter or
    // its exit event.
    if (const auto hook = hooks_.find(name); hook != hooks_.end()) {
        Guarded(Object(), hook->second.*event);
    }
}

} // namespace engine

/*
 * Builds an AnimationSet from YAML files that run from general to specific. Clips are gathered by
 * name across the files, and a later one replaces an earlier one or builds on it through "like";
 * the state graph comes whole from the last file that has states. Bones are numbered as the clips
 * mention them and states by their order in the graph, so that tracks and transitions hold plain
 * indices. Input that breaks a rule ends in Fail on the entry concerned.
 */
#include "engine/animation/AnimationSet.h"

#include "engine/platform/Containers.h"
#include "engine/platform/Strings.h"
#include "engine/platform/Yaml.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

float ReadNumber(const Yaml& place, const std::string& text)
{
    float number = 0;
    // Text left over after the number, as in "0.5x", leaves the pointer short of the end and
    // fails.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ptr != text.data() + text.size()) {
        place.Fail(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

Ease ReadEase(const Yaml& name)
{
    const std::optional<Ease> ease = EaseNamed(name.As<std::string>());
    if (!ease) {
        name.Fail("there is no such easing");
    }
    return *ease;
}

const std::vector<Yaml>& ItemsOf(const Yaml& map, std::string_view key)
{
    // Static, so that the reference to the empty list outlives the call.
    static const std::vector<Yaml> none;
    return map.Has(key) ? map[key].Items() : none;
}

// Gathers the definitions of each clip name in file order, then reads the last of them. The
// entries point into the files, which must outlive the reader.
class ClipReader {
public:
    ClipReader(AnimationSet& set, const std::vector<Yaml>& files) : set_(set)
    {
        for (const Yaml& file : files) {
            for (const Yaml& clip : ItemsOf(file, "clips")) {
                sources_[clip.Key()].push_back(&clip);
            }
        }
    }

    void ReadAll()
    {
        for (const auto& [name, sources] : sources_) {
            set_.clips[name] = Read(*sources.back(), 0);
        }
    }

private:
    // Starts from a copy of the liked clip, or from a blank one, and lays this source's own
    // entries over it.
    AnimationClip Read(const Yaml& source, int depth)
    {
        source.AllowOnly({"seconds", "loop", "ease", "like", "mirror", "bones"});
        AnimationClip clip = source.Has("like") ? Read(Likeness(source, depth), depth + 1) : AnimationClip{};
        clip.seconds = source.Get("seconds", clip.seconds);
        clip.loop = source.Get("loop", clip.loop);
        // Toggles, so that a mirrored clip like a mirrored one is plain again.
        clip.mirrored ^= source.Get("mirror", false);
        if (clip.seconds <= 0) {
            source.Fail("a clip must take time");
        }
        // This easing serves the keys listed here. Keys taken over from a liked clip keep the one
        // they were read with.
        const auto ease = source.Has("ease") ? std::optional(ReadEase(source["ease"])) : std::nullopt;
        for (const Yaml& bone : ItemsOf(source, "bones")) {
            bone.AllowOnly({"turn", "move", "scale", "like", "mirror", "phase"});
            // A copy, because TrackOf may resize the tracks and move them. Without "like" the bone
            // starts blank, and loses all that the liked clip gave it.
            BoneTrack track = bone.Has("like") ? TrackOf(clip, bone.Get<std::string>("like")) : BoneTrack{};
            ReadChannel(bone.Find("move"), ease, track.move);
            ReadChannel(bone.Find("turn"), ease, track.turn);
            ReadChannel(bone.Find("scale"), ease, track.scale);
            track.mirrored ^= bone.Get("mirror", false);
            track.phase += bone.Get("phase", 0.0f);
            TrackOf(clip, bone.Key()) = std::move(track);
        }
        return clip;
    }

    /// The clip that this one is like. Its own name means the one it replaces.
    const Yaml& Likeness(const Yaml& source, int depth)
    {
        constexpr int kDeepest = 16;
        const auto found = sources_.find(source.Get<std::string>("like"));
        // The first definition of a name has none before it to fall back on. Two clips that are
        // like each other would go round for ever, so the depth puts an end to it.
        if (found == sources_.end() || found->second.front() == &source || depth > kDeepest) {
            source.Fail("there is no such clip to be like");
        }
        // Under its own name, a source is found in the list and gets the definition just before
        // it. Under another name the search stops at the end, and one step back is the last
        // definition.
        return **std::prev(std::ranges::find(found->second, &source));
    }

    BoneTrack& TrackOf(AnimationClip& clip, const std::string& bone)
    {
        const std::size_t number = IndexOrAppend(set_.bones, bone);
        // Bone numbers are shared by all clips of the set, so a clip may gain blank tracks for
        // bones it does not name. The max keeps a low number from cutting off later tracks.
        clip.tracks.resize(std::max(clip.tracks.size(), number + 1));
        return clip.tracks[number];
    }

    static void ReadChannel(const Yaml* source, std::optional<Ease> ease, Channel& channel)
    {
        if (!source) {
            return;
        }
        // Keys given here replace the inherited ones as a whole.
        channel.keys.clear();
        // A bare list such as [0, 10, 0] is one key at time 0, whose value holds for the whole
        // clip.
        for (const Yaml& key : source->IsMap() ? source->Items() : std::vector{*source}) {
            const std::vector<Yaml>& entries = key.Items();
            const float time = source->IsMap() ? ReadNumber(key, key.Key()) : 0;
            // Times that strictly rise keep the span that Channel::Sample divides by above 0.
            if (entries.size() < 3 || time < 0 || time > 1 ||
                (!channel.keys.empty() && time <= channel.keys.back().time)) {
                key.Fail("keys hold three numbers each, at times that rise from 0 to 1");
            }
            const Vec3 value(entries[0].As<float>(), entries[1].As<float>(), entries[2].As<float>());
            channel.keys.push_back({time, value, entries.size() > 3 ? ReadEase(entries[3]) : ease});
        }
    }

    AnimationSet& set_;
    std::map<std::string, std::vector<const Yaml*>> sources_;
};

class GraphReader {
public:
    GraphReader(AnimationSet& set, const Yaml& file) : set_(set), file_(file) {}

    void ReadAll()
    {
        // All states get their index first, since a transition may name a state further down.
        for (const Yaml& state : file_["states"].Items()) {
            set_.states.push_back({.name = state.Key()});
        }
        for (AnimationState& state : set_.states) {
            ReadState(file_["states"][state.name], state);
        }
        for (const Yaml& transition : ItemsOf(file_, "any")) {
            set_.fromAnyState.push_back(ReadTransition(transition));
        }
    }

private:
    void ReadState(const Yaml& source, AnimationState& state) const
    {
        source.AllowOnly({"clip", "clipIf", "speed", "hook", "locked", "to", "then"});
        for (const Yaml& choice : ItemsOf(source, "clipIf")) {
            state.clips.push_back({choice.Get<std::string>("clip"), ReadConditions(choice)});
        }
        // Comes last and without conditions, so that Animator::Enter finds a clip whatever the
        // parameters are.
        state.clips.push_back({source.Get("clip", state.name), {}});
        state.speed = source.Get("speed", state.speed);
        state.hook = source.Get("hook", state.hook);
        state.locked = source.Get("locked", state.locked);
        for (const Yaml& transition : ItemsOf(source, "to")) {
            state.transitions.push_back(ReadTransition(transition));
        }
        if (source.Has("then")) {
            // Ready after one length of the clip. The transitions under "to" stand before it and
            // go first.
            state.transitions.push_back({.state = StateNamed(source["then"]), .after = 1});
        }
    }

    AnimationTransition ReadTransition(const Yaml& source) const
    {
        source.AllowOnly({"state", "if", "after", "fade", "clear"});
        AnimationTransition transition{.state = StateNamed(source["state"]), .conditions = ReadConditions(source)};
        transition.after = source.Get("after", transition.after);
        transition.fadeSeconds = source.Get("fade", transition.fadeSeconds);
        // A trigger that the transition tests is used up without being named under "clear".
        for (const Yaml& trigger : ItemsOf(file_, "triggers")) {
            const auto name = trigger.As<std::string>();
            if (std::ranges::count(transition.conditions, name, &AnimationCondition::parameter) != 0) {
                transition.usesUp.push_back(name);
            }
        }
        for (const Yaml& trigger : ItemsOf(source, "clear")) {
            transition.usesUp.push_back(trigger.As<std::string>());
        }
        return transition;
    }

    static std::vector<AnimationCondition> ReadConditions(const Yaml& owner)
    {
        using Test = AnimationCondition::Test;
        static const std::map<std::string, Test> tests{
            {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};
        std::vector<AnimationCondition> conditions;
        for (const Yaml& source : ItemsOf(owner, "if")) {
            const std::vector<std::string> words = Split(source.As<std::string>(), ' ');
            // By the defaults of AnimationCondition, "run" holds while the parameter is not 0, and
            // "not run" while it is 0.
            if (words.size() == 1) {
                conditions.push_back({words[0]});
            } else if (words.size() == 2 && words[0] == "not") {
                conditions.push_back({words[1], Test::Equal});
            } else if (words.size() == 3 && tests.contains(words[1])) {
                conditions.push_back({words[0], tests.at(words[1]), ReadNumber(source, words[2])});
            } else {
                source.Fail("not a condition");
            }
        }
        return conditions;
    }

    int StateNamed(const Yaml& name) const
    {
        const std::optional<int> state = set_.FindState(name.As<std::string>());
        if (!state) {
            name.Fail("there is no such state");
        }
        return *state;
    }

    AnimationSet& set_;
    const Yaml& file_;
};

} // namespace

bool AnimationCondition::Holds(float parameterValue) const
{
    switch (test) {
    case Test::Equal:
        return parameterValue == value;
    case Test::Unequal:
        return parameterValue != value;
    case Test::Less:
        return parameterValue < value;
    case Test::Greater:
        return parameterValue > value;
    }
    return false;
}

AnimationSet::AnimationSet(const std::vector<Yaml>& files)
{
    const Yaml* graph = nullptr;
    for (const Yaml& file : files) {
        file.AllowOnly({"extends", "clips", "triggers", "states", "any", "reach"});
        for (const Yaml& reach : ItemsOf(file, "reach")) {
            reach.AllowOnly({"goal", "bend"});
            reaches.push_back({reach.Key(), reach.Get<std::string>("goal"), reach.Get<Vec3>("bend")});
        }
        // The last file with states wins. Without one the set has clips but no states, and
        // Animator::Step returns early.
        graph = file.Has("states") ? &file : graph;
    }
    ClipReader(*this, files).ReadAll();
    if (graph) {
        GraphReader(*this, *graph).ReadAll();
    }
}

std::optional<int> AnimationSet::FindState(std::string_view name) const
{
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    return found == states.end() ? std::nullopt : std::optional(static_cast<int>(found - states.begin()));
}

// The reference points into the map, where adding another clip does not move it. Animator keeps a
// pointer to it while the state plays.
const AnimationClip& AnimationSet::Clip(std::string_view name) const
{
    const auto found = clips.find(name);
    if (found == clips.end()) {
        throw std::out_of_range(fmt::format("the controller has no clip \"{}\"", name));
    }
    return found->second;
}

} // namespace engine

/*
 * Checks in which order and in which frame behaviours get their callbacks, and how scenes,
 * handles, templates and parents behave around them. Probes write their callbacks into a shared
 * diary, and a test steps the world and compares the diary's news with the lines it expects. A
 * hook given to a probe runs inside the callback it is named for, which lets a test change the
 * world in the middle of a frame. Taking the news empties the diary, so each comparison covers
 * only what happened since the last one.
 */
#include "engine/WorldTest.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

/// Writes each of its callbacks in the diary, and then does what the test has given it to do there.
class Probe : public Behaviour {
public:
    explicit Probe(std::vector<std::string>& diary) : diary_(diary) {}

    // Keyed by the words that the callbacks pass to Tell. The two per-frame callbacks are written
    // only if they have a hook here, so an empty hook is enough to make them appear.
    std::map<std::string, std::function<void()>> on;
    Ref<SceneObject> inner;

private:
    void OnCreate() override { Tell("create"); }
    void OnActivate() override { Tell("on"); }
    void OnDeactivate() override { Tell("off"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnFirstFrame() override { Tell("first"); }
    void OnFrame() override
    {
        if (on.contains("frame")) {
            Tell("frame");
        }
    }
    void OnAfterFrame() override
    {
        if (on.contains("after")) {
            Tell("after");
        }
    }
    void Tell(const std::string& what)
    {
        // The line is written before the hook runs, so whatever the hook causes comes after it in
        // the diary.
        diary_.push_back(Object().Name() + " " + what);
        if (on.contains(what)) {
            on[what]();
        }
    }

    std::vector<std::string>& diary_;
};

class LifeCycle : public WorldTest {
protected:
    Probe& AddProbe(SceneObject& parent, const std::string& name) { return parent.AddChild(name).Add<Probe>(diary_); }

    /// A parent and its child that have been through their first frame.
    std::pair<Probe&, Probe&> Family()
    {
        Probe& parent = AddProbe(world_.Top(), "parent");
        Probe& child = AddProbe(parent.Object(), "child");
        Step();
        // Throws away the lines of the setup, so that a test starts with an empty diary.
        News();
        return {parent, child};
    }
};

TEST_F(LifeCycle, ASceneIsCreatedThenActivatedThenStartedAtTheStartOfTheFrameAfterTheOneThatAskedForIt)
{
    Ref<Probe> old = Family().first;
    Ref<Probe> kept = AddProbe(world_.Top(), "kept");
    world_.KeepAcrossScenes(kept->Object());
    Step();
    News();
    Service<Scenes>().Define({{"Next", [this](SceneObject& root) {
                                   AddProbe(AddProbe(root, "a").Object(), "b");
                                   root.AddChild("disabled").AddDisabled<Probe>(diary_);
                                   AddProbe(root, "hidden").Object().SetActive(false);
                               }}});
    // The child's callback runs while the scene is being taken down, and its parent must still be
    // reachable then.
    old->Object().Child(0).Get<Probe>().on["off"] = [&] { EXPECT_EQ(old->Object().Name(), "parent"); };
    old->on["frame"] = [] { Service<Scenes>().Load("Next"); };
    SetTimeScale(0.5f);

    Step();
    // The load was asked for inside this frame, so nothing of the change may show before the next
    // step.
    EXPECT_EQ(News(), (Diary{"parent frame"}));
    EXPECT_EQ(Service<Scenes>().ActiveName(), "");
    Step();

    const Diary news = News();
    // Two lines for switching off, two for destroying and seven for the new scene. The order of
    // the two destroy lines is left open.
    ASSERT_EQ(news.size(), 11U);
    EXPECT_THAT(std::span(news).first(2), testing::ElementsAre("parent off", "child off"));
    // The whole scene is created before any of it is switched on. The disabled probe is created
    // but gets no further, and the one on the hidden object is not even created.
    EXPECT_THAT(std::span(news).subspan(4),
                testing::ElementsAre("a create", "b create", "disabled create", "a on", "b on", "a first", "b first"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept->IsActive());
    EXPECT_EQ(TimeScale(), 0.5f);
}

// So a behaviour that puts something in place after the frame's motion has done so before the first picture that
// shows it, whether its scene has just begun or something switched it on during the frame.
TEST_F(LifeCycle, EveryBehaviourSwitchedOnBeforeTheAfterFrameStepTakesPartInItBeforeThePicture)
{
    const auto placer = [this](SceneObject& parent, const std::string& name) {
        Probe& probe = AddProbe(parent, name);
        // Empty hooks, there only so that these two callbacks are written.
        probe.on["frame"] = [] {};
        probe.on["after"] = [] {};
        return Ref<Probe>(&probe);
    };
    Ref<Probe> opening;
    Service<Scenes>().Define({{"Next", [&](SceneObject& root) { opening = placer(root, "opening"); }}});
    Service<Scenes>().Load("Next");
    Step();
    EXPECT_EQ(News(), (Diary{"opening create", "opening on", "opening first", "opening frame", "opening after"}));
    // Silences the first probe, which goes on living and would otherwise write in the frames
    // below.
    opening->on.clear();

    Probe& parent = Family().first;
    parent.on["frame"] = [&] {
        placer(parent.Object(), "byFrame");
        // A call after zero seconds still runs within this frame, but after the frame callbacks.
        parent.CallAfter(0, [&] { placer(parent.Object(), "byCall"); });
        parent.on.erase("frame");
    };
    Step();
    // Both newcomers get their first frame and their after-frame step at once, but no frame
    // callback, since that part of the frame was under way when they were made.
    EXPECT_EQ(News(), (Diary{"parent frame", "byFrame create", "byFrame on", "byCall create", "byCall on",
                             "byFrame first", "byCall first", "byFrame after", "byCall after"}));
    Step();
    EXPECT_EQ(News(), (Diary{"byFrame frame", "byCall frame", "byFrame after", "byCall after"}));
}

/// Writes down where its object stands in its parent's row, as the after-frame step sees it.
class RowReader : public Behaviour {
public:
    explicit RowReader(std::vector<float>& seen) : seen_(seen) {}

private:
    void OnAfterFrame() override { seen_.push_back(UiRect::Of(Object()).AnchoredPosition().x); }

    std::vector<float>& seen_;
};

TEST_F(LifeCycle, TheAfterFrameStepSeesTheRowsOfItsOwnFrameFromTheScenesFirstFrameOn)
{
    constexpr float kWidth = 100;
    std::vector<float> seen;
    Ref<SceneObject> row;
    Service<Scenes>().Define({{"Next", [&](SceneObject& root) {
                                   row = root.AddChild("row");
                                   UiRect::Of(*row).SetSize({3 * kWidth, kWidth});
                                   row->Add<LineLayout>(Axis::Horizontal);
                                   for (const char* name : {"left", "right"}) {
                                       UiRect::Of(row->AddChild(name)).SetSize(Vec2(kWidth));
                                   }
                                   row->Child(1).Add<RowReader>(seen);
                               }}});
    Service<Scenes>().Load("Next");
    Step();
    ASSERT_EQ(seen.size(), 1U);
    // Two children of 100 stand centred in the row, so their centres are at -50 and 50, and the
    // reader is on the right one.
    EXPECT_EQ(seen.back(), kWidth / 2);

    // Hidden during the frame, the left child must be out of the row before the after-frame step,
    // which then finds the right one alone in the middle, at 0.
    AddProbe(world_.Top(), "hider").on["frame"] = [&] { row->Child(0).SetActive(false); };
    Step();
    EXPECT_EQ(seen.back(), 0);
}

TEST_F(LifeCycle, ABackgroundLoadWaitsUntilItsActivationIsAllowed)
{
    auto& scenes = Service<Scenes>();
    scenes.Define({{"Next", [](SceneObject&) {}}});
    scenes.LoadInBackground(0, false);
    EXPECT_EQ(scenes.Progress(), 0);
    Step(5);
    // The load stops at 0.9 however many frames pass, and the old scene stays active until
    // activation is allowed.
    EXPECT_EQ(scenes.Progress(), 0.9f);
    EXPECT_EQ(scenes.ActiveName(), "");
    scenes.AllowActivation(true);
    Step();
    EXPECT_EQ(scenes.ActiveName(), "Next");
    EXPECT_ANY_THROW(scenes.Load("Nowhere"));
}

TEST_F(LifeCycle, AChildThatItsParentsDeactivationThrowsAwayIsStillDeactivated)
{
    auto [parent, child] = Family();
    // The hook switches the child off and takes it out of the tree while the parent's deactivation
    // is still on its way down. The child must hear of it exactly once.
    parent.on["off"] = [&row = child.Object()] {
        row.SetActive(false);
        row.SetParent(nullptr);
    };
    parent.Object().SetActive(false);
    EXPECT_EQ(News(), (Diary{"parent off", "child off"}));
}

TEST_F(LifeCycle, SwitchingRunsInsideTheCallParentFirstAndOnlyOnAChange)
{
    auto [parent, child] = Family();
    parent.Object().SetActive(true);
    parent.Object().SetActive(false);
    EXPECT_EQ(News(), (Diary{"parent off", "child off"}));
    // The child's own switch is still on. It is inactive only because its parent is.
    EXPECT_TRUE(child.Object().IsSwitchedOn());

    parent.SetEnabled(false);
    parent.Object().SetActive(true);
    Step();
    // The disabled parent stays silent, and the child gets no second first frame.
    EXPECT_EQ(News(), (Diary{"child on"}));
}

TEST_F(LifeCycle, AnActivationMaySwitchOffItsChildOrItself)
{
    auto [parent, child] = Family();
    const auto switchOnAfresh = [this, &object = parent.Object()] {
        object.SetActive(false);
        // Drops the lines from switching off, so that only the activation is compared.
        News();
        object.SetActive(true);
    };

    parent.on["on"] = [&object = parent.Object()] { object.SetActive(false); };
    switchOnAfresh();
    // The parent switched itself off before its child's turn came, so the child hears neither on
    // nor off.
    EXPECT_EQ(News(), (Diary{"parent on", "parent off"}));
    EXPECT_FALSE(child.IsActive());

    parent.on["on"] = [&object = child.Object()] { object.SetActive(false); };
    switchOnAfresh();
    EXPECT_EQ(News(), (Diary{"parent on"}));
}

TEST_F(LifeCycle, WhatIsMadeDuringAFrameHasItsFirstFrameBeforeThePictureAndBeforeItsFirstStep)
{
    Probe& parent = Family().first;
    parent.on["frame"] = [&] {
        AddProbe(parent.Object(), "late").on["frame"] = [] {};
        parent.SetEnabled(false);
    };
    Step();
    // The newcomer gets its first frame in the frame that made it, although its maker is disabled
    // by then. Its first frame callback comes one step later.
    EXPECT_EQ(News(), (Diary{"parent frame", "late create", "late on", "parent off", "late first"}));
    Step();
    EXPECT_EQ(News(), (Diary{"late frame"}));
}

TEST_F(LifeCycle, AHandleEmptiesAtTheEndOfTheFrameAndUsingItIsALoggedErrorThatStopsNothingElse)
{
    const Ref<Probe> doomed = Family().second;
    doomed->Object().Parent()->Destroy();
    // Its parent is doomed already, and destroying the child as well must do no harm. Both stay
    // usable until the step ends.
    doomed->Object().Destroy();
    EXPECT_TRUE(doomed->IsActive());
    Step();
    EXPECT_FALSE(doomed);

    AddProbe(world_.Top(), "careless").on["frame"] = [&] { doomed->SetEnabled(false); };
    AddProbe(world_.Top(), "next").on["frame"] = [] {};
    std::string logged;
    WatchLog([&](LogLevel, std::string_view line) { logged = line; });
    Step();
    // The watcher refers to a local string, so it is removed before that goes out of scope.
    WatchLog({});
    EXPECT_EQ(TakeErrorCount(), 1);
    EXPECT_THAT(logged, testing::StartsWith("careless: "));
    EXPECT_EQ(News().back(), "next frame");
    // The family is gone, which leaves "careless" and "next" as children 0 and 1, so 2 is out of
    // range.
    EXPECT_ANY_THROW(world_.Top().Child(2));
}

TEST_F(LifeCycle, ACopyHasItsOwnInnerReferencesAndNothingThatWasWrittenToThePrototype)
{
    const Template recipe("unit", [this](SceneObject& root) { root.Add<Probe>(diary_).inner = root.AddChild("gun"); });
    recipe.Prototype().SetTag("written");
    // Neither making the template nor touching its prototype runs a callback.
    EXPECT_THAT(News(), testing::IsEmpty());

    const SceneObject& copy = recipe.Copy();
    EXPECT_EQ(News(), (Diary{"unit create", "unit on"}));
    EXPECT_EQ(copy.Tag(), "");
    // The reference must lead to the copy's own child and not to the one in the prototype.
    EXPECT_EQ(copy.Get<Probe>().inner, &copy.Child(0));
}

TEST_F(LifeCycle, ANewParentKeepsTheLocalValuesOrTheWorldPoseInLeftHandedSpace)
{
    SceneObject& parent = NewObject("parent", {10, 0, 0});
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(2);
    SceneObject& carried = NewObject("carried", {0, 0, 1});
    SceneObject& left = NewObject("left", {0, 0, 1});

    carried.SetParent(parent, Keep::LocalPose);
    left.SetParent(parent, Keep::WorldPose);

    // The local offset of 1 along z is doubled by the parent's scale and turned onto the x axis,
    // which gives 10 + 2 = 12.
    EXPECT_LT(glm::distance(carried.Position(), Vec3(12, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(left.Position(), Vec3(0, 0, 1)), 1e-4f);
    EXPECT_LT(glm::distance(left.Forward(), kForward), 1e-4f);
    EXPECT_EQ(left.SiblingIndex(), 1);
}

} // namespace
} // namespace engine

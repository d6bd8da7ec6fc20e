/*
 * Steps a test world by hand and checks when, and in which order, routines, delayed calls and
 * tweens act. They write entries into one shared diary, and News returns what was added since it
 * was last asked, so a bare call to it discards the opening entries. A plain Step lasts an eighth
 * of a second, on which the expected values rest.
 */
#include "engine/WorldTest.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"

namespace engine {
namespace {

class Timing : public WorldTest {
protected:
    Routine WaitThenWrite(float seconds, std::string entry)
    {
        diary_.push_back(entry + " begins");
        co_await Seconds(seconds);
        diary_.push_back(entry);
    }
    Routine StopItself()
    {
        co_await WaitThenWrite(0, "inner");
        // Stopping does not cut the running body short: it takes hold at the next co_await, so the
        // entry below is still written.
        actor_.StopRoutines();
        diary_.emplace_back("runs on to its next wait");
        co_await NextFrame();
        diary_.emplace_back("too far");
    }
    static Routine Throw()
    {
        co_await NextFrame();
        throw std::runtime_error("a slip");
    }
    float X() const { return object_.LocalPosition().x; }

    SceneObject& object_ = NewObject("actor");
    Behaviour& actor_ = object_.Add<Behaviour>();
};

TEST_F(Timing, ATweenEndsBeforeEqualWaitsAndThoseRunOldestFirstNeverEarly)
{
    // StartRoutine runs the body up to its first wait, so "routine begins" is there before a step
    // is taken. Two steps reach 0.25 s, short of 0.3; the third reaches 0.375 and releases all
    // three.
    actor_.StartRoutine(WaitThenWrite(0.3f, "routine"));
    actor_.CallAfter(0.3f, Writes("call"));
    actor_.CallAfter(0, Writes("at once"));
    Tween(object_, 0.3f).OnComplete(Writes("tween"));
    EXPECT_EQ(News(), (Diary{"routine begins"}));
    Step(2);
    EXPECT_EQ(News(), (Diary{"at once"}));
    Step();
    EXPECT_EQ(News(), (Diary{"tween", "routine", "call"}));
}

TEST_F(Timing, WhatOutlastsBeingSwitchedOffOrDestroyed)
{
    const std::vector<std::pair<std::function<void(Behaviour&)>, Diary>> cases{
        {[](Behaviour& actor) { actor.SetEnabled(false); }, {"tween", "routine", "call"}},
        {[](Behaviour& actor) {
             actor.Object().SetActive(false);
             actor.Object().SetActive(true);
         },
         {"tween", "call"}},
        {[](Behaviour& actor) { actor.CancelCalls(); }, {"tween", "routine"}},
        {[](Behaviour& actor) { actor.Object().Destroy(); }, {}},
    };
    for (const auto& [interrupt, survivors] : cases) {
        auto& actor = NewObject("other").Add<Behaviour>();
        actor.StartRoutine(WaitThenWrite(0.5f, "routine"));
        actor.CallAfter(0.5f, Writes("call"));
        Tween(actor.Object(), 0.5f).OnComplete(Writes("tween"));
        News();
        interrupt(actor);
        Step(8);
        EXPECT_EQ(News(), survivors);
    }
}

TEST_F(Timing, ARoutineMayAwaitAnotherStopItselfOrFailWithoutHarm)
{
    const TaskHandle stopping = actor_.StartRoutine(StopItself());
    NewObject("other").Add<Behaviour>().StartRoutine(Throw());
    Step(4);
    EXPECT_EQ(News(), (Diary{"inner begins", "inner", "runs on to its next wait"}));
    EXPECT_FALSE(stopping.IsRunning());
    EXPECT_EQ(TakeErrorCount(), 1);
}

TEST_F(Timing, AtScaleZeroOnlyFramesGoOnAndALongFrameCountsAsAQuarterSecond)
{
    Tween(object_, 1).MoveLocal({8, 0, 0});
    actor_.StartRoutine(WaitThenWrite(0.1f, "wait"));
    actor_.StartRoutine(WaitThenWrite(0, "frame"));
    News();
    SetTimeScale(0);
    Step(8);
    EXPECT_EQ(News(), (Diary{"frame"}));
    EXPECT_EQ(X(), 0);

    SetTimeScale(2);
    // The 60 second frame counts as 0.25 s, which the scale doubles to 0.5 s: half of the
    // one-second move to 8 is 4.
    world_.Step(60);
    EXPECT_EQ(News(), (Diary{"wait"}));
    EXPECT_EQ(X(), 4);
}

TEST_F(Timing, AChainCarriesItsLeftOverTimeAndPingPongComesHome)
{
    // The first step spends 0.0625 s on the move to 1 and the other 0.0625 s on a quarter of the
    // next leg, giving 2. PingPong(2) means one leg out and one back, so the peak of 5 falls
    // between two steps that both read 4.
    Tween(object_, 0.0625f).MoveLocal({1, 0, 0}).Then(0.25f).MoveLocalBy({4, 0, 0}).PingPong(2);
    for (const float expected : {2.0f, 4.0f, 4.0f, 2.0f, 1.0f, 1.0f}) {
        Step();
        EXPECT_FLOAT_EQ(X(), expected);
    }
}

TEST_F(Timing, ATweenMayRemoveItselfFromItsCallbackAndTwice)
{
    Tween tween(object_, 0.125f);
    tween.MoveLocal({1, 0, 0}).OnComplete([&] { tween.Remove(); }).Then(0.125f).MoveLocal({9, 0, 0});
    Step(3);
    tween.Remove();
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(X(), 1);
}

TEST_F(Timing, APathIsFollowedAtAnEvenSpeedWhereverItsControlPointsLie)
{
    // The middle point lies near the start, at 0.5 instead of 4, yet x must still grow by 1 a
    // step.
    Tween(object_, 1).LocalPath({{0, 0, 0}, {0.5f, 0, 0}, {8, 0, 0}});
    for (int eighth = 1; eighth <= 8; ++eighth) {
        Step();
        EXPECT_NEAR(X(), eighth, 0.01f);
    }
}

} // namespace
} // namespace engine

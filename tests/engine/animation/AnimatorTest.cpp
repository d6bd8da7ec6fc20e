/*
 * Runs the animation graph of a zombie in a stepped world and checks how triggers, locked states
 * and state hooks behave. The hooks on the jump write to the diary, from which a test reads
 * whether each entry was matched by one exit. A last test feeds a faulty graph to AnimationSet.
 */
#include "engine/animation/Animator.h"

#include "engine/WorldTest.h"
#include "engine/animation/AnimationSet.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Yaml.h"

namespace engine {
namespace {

class AnimatorGraph : public WorldTest {
protected:
    AnimatorGraph()
    {
        animator_.StateHook("End_jump").onEnter.Add(Writes("takes off"));
        animator_.StateHook("End_jump").onExit.Add(Writes("lands"));
    }

    // Initialised before the constructor's body runs, which adds hooks to it.
    Animator& animator_ = NewObject("zombie").Add<Animator>(AnimatorController("enemies/Zombie_anim_calm_a"));
};

TEST_F(AnimatorGraph, ATriggerIsUsedOnceAndALockedStateIgnoresTheRest)
{
    animator_.SetTrigger("isDie");
    Step();
    EXPECT_EQ(animator_.StateName(), "dieShot");
    EXPECT_FALSE(animator_.GetBool("isDie"));

    animator_.SetTrigger("isJump");
    // Forty steps are five seconds, time enough for a wrong change of state to show.
    Step(40);
    EXPECT_EQ(animator_.StateName(), "dieShot");

    animator_.Object().SetActive(false);
    animator_.Object().SetActive(true);
    Step();
    EXPECT_EQ(animator_.StateName(), "idle");
}

TEST_F(AnimatorGraph, AHookExitsExactlyOnceHoweverItsStateIsLeft)
{
    // The first way does nothing, so the jump ends by itself. Switching the object off must stay
    // last, because nothing switches it on again for another round.
    const std::vector<std::function<void()>> ways{
        [] {},
        [this] { animator_.SetTrigger("isHit"); },
        [this] { animator_.Play("Base Layer.idle"); },
        [this] { animator_.SetController(AnimatorController("enemies/Zombie_anim_calm_b")); },
        [this] { animator_.Object().SetActive(false); },
    };
    for (const auto& leave : ways) {
        animator_.SetTrigger("isJump");
        Step();
        leave();
        Step(40);
        EXPECT_EQ(News(), (Diary{"takes off", "lands"}));
    }
}

TEST(AnimationSet, AGraphThatLeadsNowhereIsReportedWithItsLine)
{
    const Yaml file = Yaml::Parse("clips: {idle: {seconds: 1}}\nstates:\n  idle: {then: dance}\n", "dancer.yaml");
    EXPECT_THAT([&] { AnimationSet({file}); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("dancer.yaml:3")));
}

} // namespace
} // namespace engine

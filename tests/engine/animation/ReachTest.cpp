/*
 * Checks the bend and the stretch of a two-part limb by exact positions.
 */
#include "engine/animation/Reach.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Reach, ALimbBendsToANearGoalAndPointsAtAFarOne)
{
    constexpr float kTolerance = 0.001f;
    constexpr Vec3 kForward{0, 0, 1};

    SceneObject figure("figure");
    // Each part is 0.5 long (0.4 and 0.3 at right angles). With the goal 0.6 away, the knee lies
    // 0.3 down and 0.4 forward.
    SceneObject& knee = figure.AddChild("hip").AddChild("knee", {0, -0.4f, 0.3f});
    SceneObject& foot = knee.AddChild("foot", {0, -0.4f, -0.3f});
    SceneObject& goal = figure.AddChild("goal", {0, -0.6f, 0});

    Reach(foot, goal, kForward);
    EXPECT_LT(glm::distance(foot.Position(), goal.Position()), kTolerance);
    EXPECT_LT(glm::distance(knee.Position(), Vec3(0, -0.3f, 0.4f)), kTolerance);

    // Beyond the limb's full length of 1, so the foot stops at 1.
    goal.SetLocalPosition({5, 0, 0});
    Reach(foot, goal, kForward);
    EXPECT_LT(glm::distance(foot.Position(), Vec3(1, 0, 0)), kTolerance);
}

} // namespace
} // namespace engine

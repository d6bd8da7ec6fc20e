#include "engine/render/Line.h"

#include "engine/WorldTest.h"
#include "engine/render/QuadBatch.h"

namespace engine {
namespace {

class Trails : public WorldTest {};

TEST_F(Trails, ATrailReachesBackToWhereItsObjectWasSwitchedOnEvenBeforeItWasFirstDrawn)
{
    // Ahead of a camera at the origin, so that the ribbon turns its face to it.
    constexpr Vec3 kMuzzle{0.2f, 0, -2};

    SceneObject& shot = NewObject("shot");
    shot.SetActive(false);
    auto& trail = shot.Add<Trail>();
    trail.seconds = 1;
    shot.SetLocalPosition(kMuzzle);
    shot.SetActive(true);
    Step(1);
    shot.SetLocalPosition(kMuzzle + Vec3(0, 0.5f, 0));

    QuadBatch batch(Mat4(1), Mat4(1), {100, 100});
    batch.UseWorldSpace();
    trail.Draw(batch);
    ASSERT_EQ(batch.Entries().size(), 1);
    const auto& corners = batch.Entries().front().corners;
    EXPECT_EQ(Vec3(corners[1] + corners[2]) / 2.0f, kMuzzle);
}

} // namespace
} // namespace engine

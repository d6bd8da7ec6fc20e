/*
 * Moves a fast trigger and casts rays along z through thin walls, and checks what is met, in which
 * order and where. Contacts go into the diary by the wall's name.
 */
#include "engine/physics/Physics.h"

#include "engine/WorldTest.h"

namespace engine {
namespace {

class Boxes : public WorldTest {
protected:
    SceneObject& AddWall(const std::string& name, float z)
    {
        SceneObject& wall = NewObject(name, {0, 0, z});
        wall.Add<BoxCollider>(Vec3(0), Vec3(2, 2, 0.1f));
        return wall;
    }
    Body& AddBullet()
    {
        auto& bullet = NewObject("bullet").Add<Body>();
        bullet.triggerRadius = 0.05f;
        // At 400 a second, a step of an eighth covers 50, past both walls at once, so contacts
        // must be found along the way and not at its end.
        bullet.velocity = {0, 0, 400};
        bullet.onTriggerEnter.Add([this](const SceneObject& wall) { diary_.push_back(wall.Name()); });
        return bullet;
    }
};

TEST_F(Boxes, AFastTriggerMeetsEveryThinBoxOnItsWayOnceAndNearestFirst)
{
    AddWall("far", 30);
    AddWall("near", 10);
    AddWall("off", 20).SetActive(false);
    AddWall("aside", 15).SetLocalPosition({3, 0, 15});
    AddBullet();
    // The second step would show a contact reported twice.
    Step(2);
    EXPECT_EQ(News(), (Diary{"near", "far"}));
}

TEST_F(Boxes, ATriggerThatIsSwitchedOffAtAContactGoesNoFurther)
{
    AddWall("near", 10);
    AddWall("far", 30);
    Body& bullet = AddBullet();
    bullet.onTriggerEnter.Add([&](SceneObject&) { bullet.Object().SetActive(false); });
    Step();
    EXPECT_EQ(News(), (Diary{"near"}));
    // The wall's face is at 9.95, and the bullet's radius of 0.05 stops its centre at 9.9.
    EXPECT_NEAR(bullet.Object().Position().z, 9.9f, 0.01f);
}

TEST_F(Boxes, RaysFindTurnedBoxesAndPicksFindOnlyAreas)
{
    AddWall("around the start", 0);
    // Turned by 90 degrees, the wall's width of 2 lies along the ray, so its face is at 9. The box
    // the ray starts in is not reported.
    AddWall("turned", 10).SetLocalEuler({0, 90, 0});
    NewObject("area", {0, 0, 20}).Add<PickArea>(Vec2(1));
    auto& physics = Service<Physics>();
    const Ray ray{{0, 0, 0}, kForward};

    const RayHit hit = physics.Raycast(ray).value();
    EXPECT_EQ(hit.object->Name(), "turned");
    EXPECT_NEAR(hit.distance, 9, 1e-3f);
    EXPECT_FALSE(physics.Raycast(ray, 8));
    EXPECT_EQ(physics.Pick(ray).value().object->Name(), "area");
    // The area is 1 wide and ends at 0.5, so a ray at 0.6 misses it.
    EXPECT_FALSE(physics.Pick({{0.6f, 0, 0}, kForward}));
}

} // namespace
} // namespace engine

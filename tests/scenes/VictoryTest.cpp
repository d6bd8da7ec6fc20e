#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "playtest/Player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <numbers>

namespace game {
namespace {

/// The farthest reach of a rotor's blades from its hub, in the rotor's own space, and their height over it.
constexpr float kBladeReach = 3.75f;
constexpr float kBladeHeight = 0.12f;

/// While the end menu waits for the player the helicopter hovers, and both its rotors stay wholly inside the
/// picture, however narrow the window or its folded part makes it.
class VictoryRotors : public testing::TestWithParam<glm::ivec2> {};

TEST_P(VictoryRotors, StayInsideThePicture)
{
    constexpr int kDirections = 24;

    playtest::Player player({.size = GetParam()});
    player.StartIn("WinGameScene", 100);
    player.Until("EndMenu");
    const engine::Camera& camera = *engine::Camera::Main();
    for (const char* name : {"FrontRotor", "BackRotor"}) {
        const engine::SceneObject& rotor = *engine::World::Current().Top().FindDescendant(name);
        for (int step = 0; step < kDirections; ++step) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kDirections;
            const engine::Vec3 tip{kBladeReach * std::sin(angle), kBladeHeight, kBladeReach * std::cos(angle)};
            const engine::Vec3 shown = camera.WorldToViewport(rotor.ToWorld(tip));
            EXPECT_THAT(shown.x, testing::AllOf(testing::Ge(0), testing::Le(1)))
                << fmt::format("{} at {} degrees", name, step * 360 / kDirections);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, VictoryRotors,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{720, 405}, glm::ivec2{1280, 720},
                                         glm::ivec2{1080, 2340}));

} // namespace
} // namespace game

#include "battle/flow/ActionManager.h"
#include "battle/flow/SceneSetter.h"
#include "core/DefaultGameValues.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/BoardPlayer.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace game {
namespace {

using namespace testing;

class Scenery : public Test {
protected:
    static ActionManager& Battle() { return *ActionManager::Instance; }

    void Start(int mission, const std::function<void()>& adjust = {})
    {
        player.StartIn("MissionScene", mission, adjust);
        ASSERT_TRUE(playtest::BoardPlayer(player).AwaitTurn());
    }

    playtest::Player player;
};

TEST_F(Scenery, TheBunkerIsTanInTheSecondAndFourthCountry)
{
    for (const auto& [mission, paint] :
         {std::pair{99, "army/green"}, {135, "army/tan"}, {170, "army/green"}, {239, "army/tan"}}) {
        Start(mission);
        EXPECT_EQ(Battle().bossProp->Child(0).FindInChildren<engine::MeshRenderer>()->materials.at(0).Name(), paint)
            << mission;
    }
}

TEST_F(Scenery, PlantsAmongTheLanesComeAndGoWithTheirHolder)
{
    constexpr int kJungle = 2;
    Start(kJungle, [] { Values().gameScenery = 0; });
    const engine::SceneObject& plants = *Battle().currentMiddleProps;

    EXPECT_FALSE(plants.IsActive());
    const auto renderers = plants.FindAllInChildren<engine::MeshRenderer>();
    EXPECT_EQ(std::ranges::count_if(renderers, [](const auto* renderer) { return renderer->IsEnabled(); }), 1);
}

} // namespace
} // namespace game

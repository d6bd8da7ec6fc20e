/*
 * Checks how scenery is painted, merged and shown for the place where a mission is set. Some tests
 * read what a started battle has built; others hang their own objects under the battle's object,
 * fill in the components and let time pass until these have done their work. Fields must be set
 * before that time passes, because the components act on what they find then.
 */
#include "battle/flow/ActionManager.h"
#include "battle/flow/BattleTest.h"
#include "battle/flow/SceneSetter.h"
#include "battle/flow/SceneryHelpers.h"
#include "core/DefaultGameValues.h"
#include "engine/render/MeshRenderer.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace game {
namespace {

using namespace testing;
using Scenery = BattleTest;

TEST_F(Scenery, TheBunkerIsTanInTheSecondAndFourthCountry)
{
    for (const auto& [mission, paint] :
         {std::pair{99, "army/green"}, {135, "army/tan"}, {170, "army/green"}, {239, "army/tan"}}) {
        // Starts a whole new battle for each mission, so the prop must be fetched through Battle()
        // again and not kept from the last pass.
        Start(mission);
        EXPECT_EQ(Battle().bossProp->Child(0).FindInChildren<engine::MeshRenderer>()->materials.at(0).Name(), paint)
            << mission;
    }
}

TEST_F(Scenery, BuiltInSceneryIsPaintedForThePlaceAndItsTreesAreMerged)
{
    constexpr int kIsland = 1000;
    Start(kIsland);
    engine::SceneObject& grove = Battle().Object().AddChild("Grove");
    // Kept inactive while it is put together, so that no component starts with half of its fields
    // set. Switching it on further down sets them all going.
    grove.SetActive(false);
    auto& merged = grove.Add<engine::MeshRenderer>();
    auto& combiner = grove.Add<CombineAll>();
    combiner.combinedObj = grove;
    for (const char* paint : {"Tree 1", "Rock", "Leaf 1"}) {
        engine::SceneObject& part = grove.AddChild(paint);
        part.Add<engine::MeshRenderer>(engine::Mesh::Plane(), engine::Material(paint, {}));
        combiner.treesArray.emplace_back(part);
    }
    auto& swapper = grove.Add<Material_Swapper>();
    swapper.meshRend = merged;
    swapper.materialswaps = {{LocationTypeName::beach, {"sand", {}}}, {LocationTypeName::island, {"coral", {}}}};
    grove.Add<BackGround_Offsetter>().setMaterial = true;
    grove.Get<BackGround_Offsetter>().backGroundPanel = 2;

    grove.SetActive(true);
    player.Wait(0.1f);
    // Three parts go in and two pieces must come out, the one with material slot 1 first. The
    // parts are switched off afterwards, or they would be drawn as well as the merged mesh.
    EXPECT_THAT(merged.mesh.Pieces(), ElementsAre(Field(&engine::Mesh::Piece::materialSlot, 1),
                                                  Field(&engine::Mesh::Piece::materialSlot, 0)));
    EXPECT_FALSE(grove.Child(0).IsSwitchedOn());
    EXPECT_EQ(merged.FirstMaterial().Name(), "sand");
    EXPECT_EQ(merged.textureOffset.x, 2);
}

TEST_F(Scenery, PlantsAmongTheLanesComeAndGoWithTheirHolder)
{
    constexpr int kJungle = 2;
    // The setting is handed to Start, as the plants are already there once the battle runs.
    Start(kJungle, [] { Values().gameScenery = 0; });
    const engine::SceneObject& plants = *Battle().currentMiddleProps;

    EXPECT_FALSE(plants.IsActive());
    const auto renderers = plants.FindAllInChildren<engine::MeshRenderer>();
    // IsEnabled is a renderer's own switch, so it stays on although the holder is inactive:
    // showing the holder is enough to show the one chosen plant.
    EXPECT_EQ(std::ranges::count_if(renderers, [](const auto* renderer) { return renderer->IsEnabled(); }), 1);
}

TEST_F(Scenery, ABackdropTakesAnIslandForABeachAndShiftsToItsVariant)
{
    Start(1000);
    auto& backdrop = Battle().Object().AddChild("Backdrop").Add<engine::MeshRenderer>(engine::Mesh::Plane());
    auto& swapper = backdrop.Object().Add<Material_Swapper>();
    swapper.meshRend = backdrop;
    swapper.materialswaps = {{LocationTypeName::beach, engine::Material("army/tan")},
                             {LocationTypeName::island, engine::Material("army/green")}};
    auto& offsetter = backdrop.Object().Add<BackGround_Offsetter>();
    offsetter.setMaterial = true;
    offsetter.backGroundPanel = 2;
    player.Step();

    // Both paints are on offer, yet the island gets the one listed for the beach. The panel
    // number, 2, becomes the shift of the texture.
    EXPECT_EQ(backdrop.FirstMaterial().Name(), "army/tan");
    EXPECT_EQ(backdrop.textureOffset.x, 2);
}

} // namespace
} // namespace game

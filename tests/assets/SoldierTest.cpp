#include "core/PlayerSquad.h"
#include "core/StartedGame.h"
#include "engine/render/Measure.h"
#include "engine/render/Model.h"
#include "heroes/Gear.h"
#include "scenes/catalogues/Catalogues.h"

#include <algorithm>

namespace game::scenes {
namespace {

using Soldier = StartedGame;

TEST_F(Soldier, HeCanWearEveryPieceAndTheHeaviestOutfitKeepsToItsBudget)
{
    constexpr int kTriangleBudget = 1500;

    engine::SceneObject soldier("soldier");
    engine::BuildModel(soldier, "heroes/soldier");
    for (const engine::Material& uniform : Squad().heroSkins) {
        engine::PaintModel(soldier, uniform);
        int outfit = 0;
        for (const ArmourType slot : kArmourTypes) {
            int heaviest = 0;
            for (const ArmourRecord& armour : ArmourCatalogue(slot)) {
                const engine::Ref<engine::SceneObject> piece = soldier.FindChild(armour.key);
                ASSERT_TRUE(piece) << armour.key;
                heaviest = std::max(heaviest, engine::TriangleCount(*piece));
            }
            outfit += heaviest;
        }
        EXPECT_LE(outfit, kTriangleBudget) << uniform.Name();
    }
}

} // namespace
} // namespace game::scenes

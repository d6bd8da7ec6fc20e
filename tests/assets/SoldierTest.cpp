#include "core/PlayerSquad.h"
#include "core/StartedGame.h"
#include "engine/render/Measure.h"
#include "engine/render/Model.h"
#include "heroes/Gear.h"
#include "scenes/catalogues/Catalogues.h"

#include <algorithm>
#include <string>

namespace game::scenes {
namespace {

using Soldier = StartedGame;

struct Load {
    int triangles = 0;
    std::string names;

    auto operator<=>(const Load&) const = default;
};

TEST_F(Soldier, HeCanWearEveryPieceAndTheHeaviestOutfitAndWeaponKeepToHisBudget)
{
    constexpr int kTriangleBudget = 1500;

    Load weapon;
    for (const WeaponRecord& record : WeaponCatalogue()) {
        engine::SceneObject model(record.name);
        engine::BuildModel(model, record.model);
        weapon = std::max(weapon, Load{engine::TriangleCount(model), record.model});
    }

    engine::SceneObject soldier("soldier");
    engine::BuildModel(soldier, "heroes/soldier");
    for (const engine::Material& uniform : Squad().heroSkins) {
        engine::PaintModel(soldier, uniform);
        Load mix{engine::TriangleCount(soldier) + weapon.triangles, weapon.names};
        for (const ArmourType slot : kArmourTypes) {
            Load heaviest;
            for (const ArmourRecord& armour : ArmourCatalogue(slot)) {
                const engine::Ref<engine::SceneObject> piece = soldier.FindChild(armour.key);
                ASSERT_TRUE(piece) << armour.key;
                heaviest = std::max(heaviest, Load{engine::TriangleCount(*piece), armour.key});
            }
            mix.triangles += heaviest.triangles;
            mix.names += ", " + heaviest.names;
        }
        EXPECT_LE(mix.triangles, kTriangleBudget) << uniform.Name() << " with " << mix.names;
    }
}

} // namespace
} // namespace game::scenes

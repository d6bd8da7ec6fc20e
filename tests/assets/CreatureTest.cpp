#include "core/StartedGame.h"
#include "engine/render/Measure.h"
#include "engine/render/Model.h"
#include "scenes/catalogues/Catalogues.h"

namespace game::scenes {
namespace {

using Creatures = StartedGame;

TEST_F(Creatures, EveryLookOfAnEnemyHasItsMarkersAndKeepsToItsBudget)
{
    constexpr int kTriangleBudget = 1000;

    for (const EnemyRecord& kind : EnemyCatalogue()) {
        for (const std::string& model : kind.models) {
            engine::SceneObject enemy(model);
            engine::BuildModel(enemy, model);
            EXPECT_LE(engine::TriangleCount(enemy), kTriangleBudget) << model;
            for (const char* marker : {"crown", "mouth", "aim"}) {
                EXPECT_TRUE(enemy.FindDescendant(marker)) << model << " lacks " << marker;
            }
        }
    }
}

} // namespace
} // namespace game::scenes

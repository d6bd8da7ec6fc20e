/*
 * Builds the models of the enemies and familiars in the catalogues and holds each to one triangle
 * budget. Enemies also need three named markers somewhere in their model.
 */
#include "core/StartedGame.h"
#include "engine/render/Measure.h"
#include "engine/render/Model.h"
#include "scenes/catalogues/Catalogues.h"

namespace game::scenes {
namespace {

using Creatures = StartedGame;

constexpr int kTriangleBudget = 1000;

TEST_F(Creatures, EveryLookOfAnEnemyHasItsMarkersAndKeepsToItsBudget)
{
    for (const EnemyRecord& kind : EnemyCatalogue()) {
        for (const std::string& model : kind.models) {
            engine::SceneObject enemy(model);
            // A fresh object for each model keeps the triangles of one look out of the count of
            // the next.
            engine::BuildModel(enemy, model);
            EXPECT_LE(engine::TriangleCount(enemy), kTriangleBudget) << model;
            // A missing marker does not end the test, so one run reports all that are lacking.
            for (const char* marker : {"crown", "mouth", "aim"}) {
                EXPECT_TRUE(enemy.FindDescendant(marker)) << model << " lacks " << marker;
            }
        }
    }
}

TEST_F(Creatures, EveryFamiliarKeepsToTheBudgetOfAnEnemy)
{
    for (const FamiliarRecord& kind : FamiliarCatalogue()) {
        engine::SceneObject familiar(kind.name);
        engine::BuildModel(familiar, kind.model);
        EXPECT_LE(engine::TriangleCount(familiar), kTriangleBudget) << kind.model;
    }
}

} // namespace
} // namespace game::scenes

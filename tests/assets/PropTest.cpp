/*
 * Builds every scenery model and two from other folders, and holds each to a triangle budget
 * chosen by the start of its name.
 */
#include "core/StartedGame.h"
#include "engine/render/Measure.h"
#include "engine/render/Model.h"

#include <algorithm>
#include <array>

namespace game::scenes {
namespace {

using PropModels = StartedGame;

constexpr int kPropBudget = 300;
constexpr int kBuildingBudget = 1500;
/// For what runs the whole length of a panel.
constexpr int kStripBudget = 4000;

// Strips are tried first, then buildings, and the rest are props: "scenery/shore/" gives 4000,
// "scenery/army/hut" 1500 and "camp/crate" 300. An entry without a closing slash also covers
// longer names that begin with it.
int TriangleBudget(const std::string& model)
{
    constexpr std::array kStrips{"scenery/cliffs/", "scenery/lab/walls", "scenery/shore/", "scenery/verges/"};
    constexpr std::array kBuildings{"scenery/army/fuelTank", "scenery/army/hut", "scenery/army/watchtower",
                                    "scenery/boss/",         "scenery/bunker/",  "scenery/shophouse/corner",
                                    "victory/helicopter"};
    const auto names = [&](const char* prefix) { return model.starts_with(prefix); };
    if (std::ranges::any_of(kStrips, names)) {
        return kStripBudget;
    }
    return std::ranges::any_of(kBuildings, names) ? kBuildingBudget : kPropBudget;
}

TEST_F(PropModels, EveryModelKeepsToItsBudget)
{
    std::vector<std::string> models = engine::ListModels("scenery/");
    ASSERT_FALSE(models.empty());
    // Added only after the check above, which could not fail once these two were in the list.
    models.insert(models.end(), {"camp/crate", "victory/helicopter"});
    for (const std::string& model : models) {
        engine::SceneObject prop(model);
        engine::BuildModel(prop, model);
        EXPECT_LE(engine::TriangleCount(prop), TriangleBudget(model)) << model;
    }
}

} // namespace
} // namespace game::scenes

/*
 * Hangs pooled copies under their holder in the scene and gives dirt piles a material that suits
 * the mission's location.
 */
#include "battle/units/Action_PoolManager.h"

#include "battle/units/Battlefield.h"
#include "engine/render/Model.h"

namespace game {

void Action_PoolManager::Place(engine::SceneObject& copy)
{
    if (copy.Tag() == "dirt_pile") {
        PaintDirtPile(copy);
    }
    // A use button goes to the battle's own holder for them, and a copy with another tag to
    // ActionPoolHolder.
    copy.SetParent(copy.Tag() == "use_button" ? units::Battle().UseButtonHolder : ActionPoolHolder);
}

void Action_PoolManager::PaintDirtPile(engine::SceneObject& pile) const
{
    using enum LocationTypeName;
    const auto& [soil, concrete, paving] = material;
    switch (units::Battle().missionDetails->locationType) {
    case beach:
    case mountain:
    case jungle:
    case farm:
    case island:
        return engine::PaintModel(pile, soil);
    case highway:
    case industry:
    case lab:
        return engine::PaintModel(pile, concrete);
    case town:
        return engine::PaintModel(pile, paving);
    default:
        // Elsewhere the pile keeps the material it already has.
        return;
    }
}

} // namespace game

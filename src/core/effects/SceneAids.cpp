/*
 * Places a test object under the enemy folder, tells whether a release landed on an object, and
 * draws one bitmap over another.
 */
#include "core/effects/SceneAids.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace game {

void TestAnimationScript::OnActivate()
{
    // The parent comes first, because the local position that follows is relative to it.
    Object().SetParent(enemyFolder);
    Object().SetLocalPosition({0, 5, 0});
}

bool TouchItem::isTouched() const
{
    const auto& input = engine::Service<engine::Input>();
    if (!input.Released()) {
        return false;
    }
    const auto hit = engine::Service<engine::Physics>().Pick(engine::Camera::Main()->RayThrough(input.Position()));
    // The hit must be this component's own object; a ray that meets nothing gives false.
    return hit && hit->object == &Object();
}

engine::Bitmap MergeTextures::CombineTexturesV1(engine::Bitmap background, const engine::Bitmap& face, int startX,
                                                int startY)
{
    background.Draw(face, {startX, startY});
    return background;
}

engine::Bitmap MergeTextures::CombineTexturesV2(engine::Bitmap camo, const engine::Bitmap& faces)
{
    return CombineTexturesV1(std::move(camo), faces, 0, 0);
}

} // namespace game

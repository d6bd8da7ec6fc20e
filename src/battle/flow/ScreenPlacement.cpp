/*
 * Converts a world point to a canvas position through the main camera.
 */
#include "battle/flow/ScreenPlacement.h"

#include "board/PuzzleManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

namespace game {

void PlaceOver(engine::SceneObject& widget, engine::Vec3 worldPoint, engine::Vec2 shift)
{
    const engine::Vec2 viewport = engine::Camera::Main()->WorldToViewport(worldPoint);
    const engine::Vec2 canvas = engine::UiRect::Of(*PuzzleManager::Instance->Objects_UICanvas).Size();
    // Anchored positions count from the centre: 0.75 across an 800-wide canvas gives 200.
    engine::UiRect::Of(widget).SetAnchoredPosition((viewport + shift - 0.5f) * canvas);
}

} // namespace game

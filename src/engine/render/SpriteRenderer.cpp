/*
 * Places a sprite in its object's x-y plane and queues it in the batch with its glow and tint.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/QuadBatch.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SpriteRenderer::SpriteRenderer(Sprite picture, int drawOrder, Vec2 localSize)
    : Drawable(drawOrder), sprite(std::move(picture)), size(localSize)
{
}

void SpriteRenderer::Draw(QuadBatch& batch)
{
    if (!sprite) {
        return;
    }
    const Vec2 extent = size == Vec2(0) ? sprite.Size() / kSpriteUnitsPerWorldUnit : size;
    batch.UseWorldSpace(Object().WorldMatrix());
    batch.SetGlow(glow);
    // A 256-unit square sprite with no set size spans 2.56 units, from -1.28 to 1.28 at the
    // default pivot.
    batch.AddSliced(sprite, {-pivot * extent, (1.0f - pivot) * extent}, color, 1 / kSpriteUnitsPerWorldUnit);
}

} // namespace engine

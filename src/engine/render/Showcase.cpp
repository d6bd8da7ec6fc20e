/*
 * Hands the showcase to the batch, first clipping to its window in the object's space if set.
 */
#include "engine/render/Showcase.h"

#include "engine/render/QuadBatch.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Showcase::Draw(QuadBatch& batch)
{
    if (window) {
        batch.UseWorldSpace(Object().WorldMatrix());
        batch.PushClip(*window);
    }
    batch.Add(*this);
}

} // namespace engine

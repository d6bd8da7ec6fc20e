/*
 * Adds a drawable to the Stage's list while it is active and removes it afterwards.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Stage.h"

namespace engine {

void Drawable::OnActivate()
{
    Service<Stage>().drawables.Add(*this);
}

void Drawable::OnDeactivate()
{
    Service<Stage>().drawables.Remove(*this);
}

} // namespace engine

/*
 * Lists lights and atmospheres with the Stage while they are active. The quality level is kept
 * there as well, outside these components, and is stored just as given.
 */
#include "engine/render/Light.h"

#include "engine/render/Stage.h"

namespace engine {

void Light::OnActivate()
{
    Service<Stage>().lights.Add(*this);
}

void Light::OnDeactivate()
{
    Service<Stage>().lights.Remove(*this);
}

void Atmosphere::OnActivate()
{
    Service<Stage>().atmospheres.Add(*this);
}

void Atmosphere::OnDeactivate()
{
    Service<Stage>().atmospheres.Remove(*this);
}

int QualityLevel()
{
    return Service<Stage>().quality;
}

void SetQualityLevel(int level)
{
    Service<Stage>().quality = level;
}

} // namespace engine

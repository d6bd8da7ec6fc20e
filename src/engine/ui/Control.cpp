/*
 * Decides whether a control takes input; one locked group on its object or any ancestor outweighs
 * its own flag.
 */
#include "engine/ui/Control.h"

#include "engine/ui/UiGroup.h"

namespace engine {

bool Control::AcceptsInput() const
{
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        if (const auto* group = object->Find<UiGroup>(); group && !group->IsInteractable()) {
            return false;
        }
    }
    return IsActive() && interactable_;
}

} // namespace engine

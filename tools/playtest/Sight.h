#pragma once

#include "engine/scene/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

// What a player can see. A target is an object's name or the end of its path, such as "GoldPopUp/Close".
namespace playtest {

/// The active objects that answer to the target, in tree order.
std::vector<engine::SceneObject*> FindShown(std::string_view target);
bool IsShown(std::string_view target);
/// The text of the first label at or under the object, without its tags; empty if there is none.
std::string TextOf(const engine::SceneObject& object);

} // namespace playtest

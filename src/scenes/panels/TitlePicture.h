#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace game::scenes {

/// A picture as wide as the widest canvas; narrower ones cut its sides off.
engine::Image& AddFullPicture(engine::SceneObject& parent, std::string_view image);
/// The game's title over its picture, filling the canvas. It needs no language and swallows taps.
engine::SceneObject& AddTitlePicture(engine::SceneObject& canvas);

} // namespace game::scenes

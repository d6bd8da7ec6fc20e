#pragma once

#include "engine/scene/SceneObject.h"

namespace game::scenes {

void BuildSplashScene(engine::SceneObject& root);
/// The game's title over its picture, filling the canvas. It needs no language and swallows taps.
engine::SceneObject& AddTitlePicture(engine::SceneObject& canvas);

} // namespace game::scenes

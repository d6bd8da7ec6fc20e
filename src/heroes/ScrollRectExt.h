#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class ScrollView;
}

// What the scrolling lists of the roster scene share.
namespace game::ScrollRectExt {

/// The position of the view's content that puts `child` in the middle of the view.
engine::Vec2 GetSnapToPos(const engine::ScrollView& instance, const engine::SceneObject& child);
/// Scrolls a vertical list until that row is in its middle, as far as the list's length allows.
void SnapTo(const engine::SceneObject& row);

void ReverseRows(engine::SceneObject& list);

} // namespace game::ScrollRectExt

/*
 * Computes scroll positions for list rows and reverses a list's order. Both scrolling helpers
 * force a layout first, since the rows' local positions may be out of date until then.
 */
#include "heroes/ScrollRectExt.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

namespace game::ScrollRectExt {

engine::Vec2 GetSnapToPos(const engine::ScrollView& instance, const engine::SceneObject& child)
{
    engine::LayOutNow(instance.Object());
    return -engine::Vec2(instance.Viewport().Object().LocalPosition() + child.LocalPosition());
}

void SnapTo(const engine::SceneObject& row)
{
    engine::SceneObject& list = *row.Parent();
    engine::LayOutNow(list);
    engine::UiRect::Of(list).SetAnchoredPosition({0, -row.LocalPosition().y});
}

void ReverseRows(engine::SceneObject& list)
{
    for (engine::SceneObject* row : list.Children()) {
        // Moving each row to the front in turn makes a, b, c into c, b, a, as long as the loop
        // meets them in their old order.
        row->SetSiblingIndex(0);
    }
}

} // namespace game::ScrollRectExt

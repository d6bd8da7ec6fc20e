/*
 * Sizes and places child rectangles in a line or a grid. Apply() runs the shared sequence: it
 * gathers the items, asks Measure() of the subclass for the room they need, fits its own rectangle
 * if told to, and has Arrange() place them by way of Aligned() and Put(). Since the size set by
 * one layout can feed another, LayOutNow() goes over a subtree several times.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Layouts.h"

#include <algorithm>

namespace engine {

void Layout::OnActivate()
{
    // Makes the next pass apply it even if the children's version has not moved.
    MarkDirty();
    Service<Layouts>().layouts.Add(*this);
}

void Layout::OnDeactivate()
{
    Service<Layouts>().layouts.Remove(*this);
}

bool Layout::IsStale() const
{
    return dirty_ || childrenVersion_ != Object().ChildrenVersion();
}

void Layout::Apply()
{
    Items items;
    for (const SceneObject* child : Object().Children()) {
        if (auto* item = child->Find<UiRect>(); item && child->IsSwitchedOn()) {
            items.push_back(item);
        }
    }

    UiRect& rect = UiRect::Of(Object());
    const Vec2 lowPadding(padding.left, padding.bottom);
    const Vec2 highPadding(padding.right, padding.top);
    // Items are measured in the room inside the padding, which is then added back: in a width of
    // 100 with 10 on either side they get 80, and if they need 50, the rectangle needs 70.
    const Vec2 needed = Measure(items, rect.Size() - lowPadding - highPadding) + lowPadding + highPadding;
    rect.SetSize({fitsWidth ? needed.x : rect.Size().x, fitsHeight ? needed.y : rect.Size().y});
    // The bounds are read afresh because SetSize() may just have changed them.
    Arrange(items, {rect.LocalBounds().min + lowPadding, rect.LocalBounds().max - highPadding});

    dirty_ = false;
    // Taken after Arrange(), so that the layout's own resizing of its items does not make it stale
    // again.
    childrenVersion_ = Object().ChildrenVersion();
}

Vec2 Layout::SizeOf(const UiRect& item) const
{
    return countsScale ? item.Size() * Vec2(item.Object().LocalScale()) : item.Size();
}

Rect Layout::Aligned(Vec2 size, const Rect& room) const
{
    // Shares count from the bottom left corner, so the vertical one is turned over. An item larger
    // than the room sticks out by the same shares: at one half, 120 in a room of 100 starts 10
    // before it.
    const Vec2 share(LeadingShare(align), 1 - LeadingShare(verticalAlign));
    const Vec2 corner = room.min + (room.Size() - size) * share;
    return {corner, corner + size};
}

void Layout::Put(UiRect& item, Vec2 center) const
{
    // An object's origin lies at its pivot: with pivot (0, 0) and size (40, 20) it goes 20 left of
    // the center and 10 below. The depth is kept.
    const Vec2 origin = center + (item.Pivot() - 0.5f) * SizeOf(item);
    item.Object().SetLocalPosition(Vec3(origin, item.Object().LocalPosition().z));
}

Vec2 LineLayout::Measure(const Items& items, Vec2 /*room*/) const
{
    // The axis serves as an index into Vec2, so Horizontal must stay 0 and Vertical 1.
    const int along = static_cast<int>(axis_);
    const int across = 1 - along;
    Vec2 needed(0);
    for (const UiRect* item : items) {
        // Spacing goes between items only: three of 20 with a spacing of 5 need 70.
        needed[along] += SizeOf(*item)[along] + (item == items.front() ? 0 : spacing);
        needed[across] = std::max(needed[across], SizeOf(*item)[across]);
    }
    return needed;
}

void LineLayout::Arrange(const Items& items, const Rect& room) const
{
    const int along = static_cast<int>(axis_);
    const int across = 1 - along;
    for (UiRect* item : items) {
        Vec2 size = item->Size();
        if (sharesLength) {
            // In a length of 110 with a spacing of 10, three items get 120 / 3 - 10 = 30 each, and
            // 90 plus two gaps fills it.
            size[along] = (room.Size()[along] + spacing) / static_cast<float>(items.size()) - spacing;
        }
        if (stretchesAcross) {
            size[across] = room.Size()[across];
        }
        item->SetSize(size);
    }

    // Measured only now, since the loop above may have changed the sizes.
    const Rect line = Aligned(Measure(items, room.Size()), room);
    const float direction = axis_ == Axis::Horizontal ? 1 : -1;
    float edge = axis_ == Axis::Horizontal ? line.min.x : line.max.y;
    for (UiRect* item : items) {
        const Vec2 size = SizeOf(*item);
        // Each item is aligned across the room on its own; its place along the axis is then
        // overwritten.
        Vec2 center = Aligned(size, room).Center();
        center[along] = edge + direction * size[along] / 2;
        Put(*item, center);
        edge += direction * (size[along] + spacing);
    }
}

int GridLayout::Columns(float width) const
{
    // The last cell needs no gap after it, hence the added spacing: cells of 100 with gaps of 10
    // fit three times into 320, as 330 / 110 = 3. A narrower room than one cell still gets one
    // column.
    return columns_ > 0 ? columns_ : std::max(1, FloorToInt((width + spacing) / (cellSize_.x + spacing)));
}

Vec2 GridLayout::Measure(const Items& items, Vec2 room) const
{
    const int count = static_cast<int>(items.size());
    const int columns = Columns(room.x);
    // The rows are rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    // Without items this would be minus the spacing, so it is held at 0.
    return glm::max(cells * (cellSize_ + spacing) - spacing, 0.0f);
}

void GridLayout::Arrange(const Items& items, const Rect& room) const
{
    const int columns = Columns(room.Size().x);
    const Vec2 topLeft = Aligned(Measure(items, room.Size()), room).At({0, 1});
    int index = 0;
    for (UiRect* item : items) {
        const Vec2 cell(index % columns, index / columns);
        // Rows count downwards while y grows upwards, hence the -1. With 3 columns, item 4 stands
        // in column 1 of row 1.
        Put(*item, topLeft + (cell * (cellSize_ + spacing) + cellSize_ / 2.0f) * Vec2(1, -1));
        ++index;
    }
}

void LayOutNow(SceneObject& root)
{
    const std::vector<Layout*> layouts = root.FindAllInChildren<Layout>();
    for (int round = 0; round < Layouts::kMostRounds; ++round) {
        for (Layout* layout : layouts) {
            // The first round applies every enabled layout, stale or not; later ones only those
            // that the work so far has made stale.
            if (layout->IsEnabled() && (round == 0 || layout->IsStale())) {
                layout->Apply();
            }
        }
    }
}

} // namespace engine

/*
 * Turns sizes and insets into placements, and adds boxes that use them. The placements with a
 * named edge or corner go through Anchored, the bands through Band, which stretches an anchored
 * placement across the parent, while Fill works out its own. The rows, columns and grids are each
 * a box with a layout component added, which then places the children.
 */
#include "scenes/kit/Place.h"

namespace game::kit {
namespace {

Placement Anchored(Vec2 anchor, Vec2 size, Vec2 inset)
{
    // Positions run right and up, so an inset from the right or top edge has to change sign to
    // point into the parent. The exact comparison holds because the anchors passed in are
    // literally 0, 0.5 or 1.
    const Vec2 inward(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
    // The anchor serves as pivot first, so that the inset runs from edge to edge; then the pivot
    // moves to the middle while the rectangle stays. A 100 by 50 widget at the top right with
    // inset (10, 20) has its corner at (-10, -20) and its middle at (-60, -45) from the parent's
    // corner.
    return Placement{anchor, anchor, anchor, inset * inward, size}.WithPivot(Vec2(0.5f));
}

Placement Band(float anchorY, float height, float inset, float sides)
{
    // Once the anchors below span the parent, the width is what is added to the parent's: with
    // sides of 40, -80 makes a band 920 wide in a parent of 1000. The middle anchor gives x = 0,
    // which keeps both sides equal.
    Placement band = Anchored({0.5f, anchorY}, {-2 * sides, height}, {0, inset});
    band.anchorMin.x = 0;
    band.anchorMax.x = 1;
    return band;
}

engine::LineLayout& AddLine(SceneObject& box, engine::Axis axis, float spacing)
{
    auto& layout = box.Add<engine::LineLayout>(axis);
    layout.spacing = spacing;
    return layout;
}

SceneObject& ShareOut(SceneObject& box, engine::Axis axis, float spacing)
{
    engine::LineLayout& layout = AddLine(box, axis, spacing);
    layout.sharesLength = true;
    layout.stretchesAcross = true;
    return box;
}

} // namespace

Placement Center(Vec2 size, Vec2 offset)
{
    return Anchored({0.5f, 0.5f}, size, offset);
}

Placement Top(Vec2 size, Vec2 inset)
{
    return Anchored({0.5f, 1}, size, inset);
}

Placement Bottom(Vec2 size, Vec2 inset)
{
    return Anchored({0.5f, 0}, size, inset);
}

Placement Left(Vec2 size, Vec2 inset)
{
    return Anchored({0, 0.5f}, size, inset);
}

Placement Right(Vec2 size, Vec2 inset)
{
    return Anchored({1, 0.5f}, size, inset);
}

Placement TopLeft(Vec2 size, Vec2 inset)
{
    return Anchored({0, 1}, size, inset);
}

Placement TopRight(Vec2 size, Vec2 inset)
{
    return Anchored({1, 1}, size, inset);
}

Placement BottomLeft(Vec2 size, Vec2 inset)
{
    return Anchored({0, 0}, size, inset);
}

Placement BottomRight(Vec2 size, Vec2 inset)
{
    return Anchored({1, 0}, size, inset);
}

Placement TopBand(float height, float inset, float sides)
{
    return Band(1, height, inset, sides);
}

Placement BottomBand(float height, float inset, float sides)
{
    return Band(0, height, inset, sides);
}

Placement MiddleBand(float height, float y, float sides)
{
    return Band(0.5f, height, y, sides);
}

Placement Fill(Insets insets)
{
    const Vec2 low(insets.left, insets.bottom);
    const Vec2 high(insets.right, insets.top);
    // Uneven insets move the middle by half their difference. In a parent 100 wide, 10 on the left
    // and 30 on the right give position -10 and size -40: a box 60 wide, from 10 to 70. This
    // counts on a default pivot in the middle.
    return {.anchorMin = Vec2(0), .anchorMax = Vec2(1), .position = (low - high) / 2.0f, .size = -(low + high)};
}

Placement Fill(float inset)
{
    return Fill(Insets::All(inset));
}

Placement Sized(float width, float height)
{
    return Center({width, height});
}

SceneObject& AddBox(SceneObject& parent, std::string name, const Placement& place)
{
    SceneObject& box = parent.AddChild(std::move(name));
    box.Add<engine::UiRect>().Place(place);
    return box;
}

SceneObject& AddRow(SceneObject& parent, std::string name, const Placement& place, float spacing, engine::Align align)
{
    SceneObject& row = AddBox(parent, std::move(name), place);
    AddLine(row, engine::Axis::Horizontal, spacing).align = align;
    return row;
}

SceneObject& AddColumn(SceneObject& parent, std::string name, const Placement& place, float spacing,
                       engine::VerticalAlign align)
{
    SceneObject& column = AddBox(parent, std::move(name), place);
    AddLine(column, engine::Axis::Vertical, spacing).verticalAlign = align;
    return column;
}

SceneObject& AddEvenRow(SceneObject& parent, std::string name, const Placement& place, float spacing)
{
    return ShareOut(AddBox(parent, std::move(name), place), engine::Axis::Horizontal, spacing);
}

SceneObject& AddEvenColumn(SceneObject& parent, std::string name, const Placement& place, float spacing)
{
    return ShareOut(AddBox(parent, std::move(name), place), engine::Axis::Vertical, spacing);
}

SceneObject& AddGrid(SceneObject& parent, std::string name, const Placement& place, Vec2 cellSize, int columns,
                     float spacing)
{
    SceneObject& grid = AddBox(parent, std::move(name), place);
    auto& layout = grid.Add<engine::GridLayout>(cellSize, columns);
    layout.spacing = spacing;
    // Spare height stays below the cells.
    layout.verticalAlign = engine::VerticalAlign::Top;
    return grid;
}

} // namespace game::kit

#pragma once

#include "engine/ui/Layout.h"
#include "scenes/kit/Theme.h"

// Where a widget goes in its parent. The origin is always the widget's middle. An `inset` is the distance from the
// named edges of the parent to the same edges of the widget; along an axis with no named edge it moves right or up.
namespace game::kit {

using engine::Insets;
using engine::Placement;
using engine::SceneObject;
using engine::Vec2;

Placement Center(Vec2 size, Vec2 offset = {});
Placement Top(Vec2 size, Vec2 inset = {});
Placement Bottom(Vec2 size, Vec2 inset = {});
Placement Left(Vec2 size, Vec2 inset = {});
Placement Right(Vec2 size, Vec2 inset = {});
Placement TopLeft(Vec2 size, Vec2 inset = {});
Placement TopRight(Vec2 size, Vec2 inset = {});
Placement BottomLeft(Vec2 size, Vec2 inset = {});
Placement BottomRight(Vec2 size, Vec2 inset = {});

/// The whole parent, less the insets (left, top, right, bottom).
Placement Fill(Insets insets = {});
Placement Fill(float inset);
/// The parent's width, less `sides` on either side.
Placement TopBand(float height, float inset = 0, float sides = 0);
Placement BottomBand(float height, float inset = 0, float sides = 0);
Placement MiddleBand(float height, float y = 0, float sides = 0);
/// For a child of a row, a column or a grid, which places it.
Placement Sized(float width, float height);

/// An object with nothing but a rectangle.
SceneObject& AddBox(SceneObject& parent, std::string name, const Placement& place = Fill());
/// Boxes that line up their children, centred.
SceneObject& AddRow(SceneObject& parent, std::string name, const Placement& place, float spacing = kGap,
                    engine::Align align = engine::Align::Center);
SceneObject& AddColumn(SceneObject& parent, std::string name, const Placement& place, float spacing = kGap,
                       engine::VerticalAlign align = engine::VerticalAlign::Top);
/// Their children share their length and take their breadth.
SceneObject& AddEvenRow(SceneObject& parent, std::string name, const Placement& place, float spacing = kGap);
SceneObject& AddEvenColumn(SceneObject& parent, std::string name, const Placement& place, float spacing = kGap / 2);
SceneObject& AddGrid(SceneObject& parent, std::string name, const Placement& place, Vec2 cellSize, int columns = 0,
                     float spacing = kGap);

} // namespace game::kit

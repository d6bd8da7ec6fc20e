#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "scenes/kit/Buttons.h"

// Lists, and the controls that hold a value.
namespace game::kit {

struct ListOptions {
    engine::Axis axis = engine::Axis::Vertical;
    /// Whether the rows' container is the scroll view's direct child, instead of its grandchild.
    bool directChild = false;
    float spacing = kGap;
    float padding = 0;
    /// With a size, a vertical list is a grid of such cells.
    Vec2 cellSize{0};
    /// Whether rows are made as wide as a vertical list.
    bool stretchesRows = false;
};

struct ListView {
    SceneObject& object;
    engine::ScrollView& scroll;
    /// The empty container of the rows. It grows with them. It is anchored to the middle of the view, with its pivot
    /// at its top (or left) edge: a vertical list is at its start at y = half the view's height.
    SceneObject& content;
};

ListView AddListView(SceneObject& parent, std::string name, const Placement& place, const ListOptions& options = {});

/// The unfolded options are buttons named "Option0", "Option1" and so on.
engine::Dropdown& AddDropdown(SceneObject& parent, std::string name, const Placement& place, int optionCount,
                              const Words& placeholder);
engine::Slider& AddSlider(SceneObject& parent, std::string name, const Placement& place);

struct CheckButton {
    SceneObject& object;
    engine::Button& button;
    SceneObject& mark;
};

/// A check box whose mark the rules switch themselves.
CheckButton AddCheckButton(SceneObject& parent, std::string name, const Placement& place, Action onClick = {});
engine::TextField& AddTextField(SceneObject& parent, std::string name, const Placement& place, int characterLimit,
                                const Words& placeholder = {});

} // namespace game::kit

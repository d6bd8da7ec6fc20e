#pragma once

#include "engine/ui/Image.h"
#include "scenes/kit/Buttons.h"

// Widgets that show a value.
namespace game::kit {

struct StatBar {
    /// Child 0 is the trough, child 1 the fill.
    SceneObject& object;
    /// Pivoted at its left end: set its x scale, or its fill amount.
    engine::Image& fill;
};

StatBar AddStatBar(SceneObject& parent, std::string name, const Placement& place, engine::Color tint = color::kGo);
/// Only the fill, for a bar with several or with children in another order.
engine::Image& AddBarFill(SceneObject& bar, std::string name, engine::Color tint);

struct Readout {
    /// The direct parent of the icon and the value.
    SceneObject& object;
    engine::Image& icon;
    engine::Label& value;
};

enum class Currency { Gold, Energy, Resources };

/// A pill with the currency's icon and an amount. With a handler it is a button and shows a plus.
Readout AddCurrencyChip(SceneObject& parent, std::string name, const Placement& place, Currency currency,
                        Action onClick = {});
/// The same pill for any icon.
Readout AddChip(SceneObject& parent, std::string name, const Placement& place, std::string_view icon);
/// An icon and a value beside it. With a caption, that stands beside the icon and the value at the far right.
Readout AddStat(SceneObject& parent, std::string name, const Placement& place, std::string_view icon,
                const Words& caption = {});

struct Badge {
    SceneObject& object;
    /// Child 0.
    engine::Label& count;
};

/// A red disc with a count, by default on the parent's top right corner.
Badge AddBadge(SceneObject& parent, std::string name, const Placement& place = TopRight(Vec2(72), Vec2(-16)));

/// A row of kMostStars images, all switched off. They are drawn `starSize` large even after rules have resized them.
SceneObject& AddStars(SceneObject& parent, std::string name, const Placement& place, float starSize,
                      engine::Align align = engine::Align::Left);

/// A tapping hand whose fingertip is at the object's origin. It takes no taps.
SceneObject& AddTutorialHand(SceneObject& parent, std::string name, Vec2 position = {});

} // namespace game::kit

#pragma once

#include "engine/scene/Template.h"

#include <string>

namespace engine {
class Label;
class ScrollView;
} // namespace engine

namespace game::scenes {

/// The look of a panel that loot cards are handed out into.
struct LootTray {
    /// Parked below the screen; SlideInLootPanel() brings it in.
    engine::SceneObject& panel;
    engine::Label& header;
    engine::Label& text;
    /// Holds the cards in flight.
    engine::SceneObject& stage;
    engine::ScrollView& row;
};

/// The parent fills the canvas. The tray leaves the bottom 400 units free for buttons.
LootTray AddLootTray(engine::SceneObject& parent, std::string name);
/// Where the tray's ribbon begins once it is in, in canvas units from the top: what stands above it, such as the
/// crate, stands clear of the tray and of its cards once they have landed.
float LootTrayTop();

/// A card, switched off, whose ItemBounceIn knows it by `name`. `build` draws it, as BuildArmourCard() does.
engine::Template LootCardTemplate(const std::string& name, const engine::Template::Builder& build);

/// These fill `root` with a card that carries a ResourcePanel.
void BuildExperienceCard(engine::SceneObject& root);
void BuildResourcesCard(engine::SceneObject& root);
void BuildGoldCard(engine::SceneObject& root);

} // namespace game::scenes

#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class ScrollView;
}

// How the result panel and the scavenger's crate hand out their cards: each rises from the crate, hovers, and drops
// into a scrolling row. Every card carries an ItemBounceIn.
namespace game {

/// Where a loot panel rests, and where its cards drop to.
inline constexpr float kLootPanelY = -420;
/// A flight is over before the next card comes.
inline constexpr float kSecondsPerLootCard = 1;

/// Slides a loot panel in from where it was parked.
void SlideInLootPanel(engine::SceneObject& panel);
/// Shows the card over the crate, as a child of `stage`, and flies it into the scroll view's content.
void FlyLootCard(engine::SceneObject& card, engine::SceneObject& stage, engine::ScrollView& row);
/// Shows the card at the end of the row at once, and scrolls to it.
void LandLootCard(engine::SceneObject& card, engine::ScrollView& row);

/// Fills the store up to its limit. A stock that was bought past the limit is never cut.
void CreditResources(int amount);

} // namespace game

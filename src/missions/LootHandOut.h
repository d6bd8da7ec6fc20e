#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class ScrollView;
}

// How the result panel and the scavenger's crate hand out their cards: each rises from the crate, hovers, and drops
// into a scrolling row. Every card carries an ItemBounceIn.
namespace game {

class GearPanel;
class WeaponPanel;

/// Where a loot panel rests, and where its cards drop to.
inline constexpr float kLootPanelY = -420;
/// A flight is over before the next card comes.
inline constexpr float kSecondsPerLootCard = 1;

struct LootFlight {
    float startY = 150;
    float hoverY = 300;
    float hoverSeconds = 0.5f;
};

/// Slides a loot panel in from where it was parked.
void SlideInLootPanel(engine::SceneObject& panel);
/// Shows the card over the crate, as a child of `stage`, and flies it into the scroll view's content.
void FlyLootCard(engine::SceneObject& card, engine::SceneObject& stage, engine::ScrollView& row,
                 const LootFlight& path = {});
/// Shows the card at the end of the row at once, and scrolls to it.
void LandLootCard(engine::SceneObject& card, engine::ScrollView& row);

/// Makes a piece of gear a plain card that takes no taps.
void ShowAsLoot(const GearPanel& card, bool isNew);
/// Shows the weapon on the card. If it is `won`, the player owns it from now on.
void HandOutWeapon(WeaponPanel& card, int weaponID, bool won);

/// Fills the store up to its limit. A stock that was bought past the limit is never cut.
void CreditResources(int amount);

} // namespace game

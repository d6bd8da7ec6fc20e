/*
 * Moves loot cards across the screen and books weapons and resources into the player's values. A
 * flight ends in LandLootCard, which can also be called alone to skip the flight.
 */
#include "missions/LootHandOut.h"

#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/effects/ItemBounceIn.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "heroes/Gear.h"
#include "heroes/WeaponPanel.h"

namespace game {

void SlideInLootPanel(engine::SceneObject& panel)
{
    constexpr float kSlideSeconds = 0.25f;
    engine::Tween(panel, kSlideSeconds).MoveLocal({0, kLootPanelY, 0});
}

void FlyLootCard(engine::SceneObject& card, engine::SceneObject& stage, engine::ScrollView& row, const LootFlight& path)
{
    constexpr float kRiseSeconds = 0.25f;
    constexpr float kHoverScale = 1.5f;
    constexpr float kDropSeconds = 0.15f;
    constexpr float kLandingScale = 0.5f;

    // The parent goes first, since the positions that follow are local to the stage.
    card.SetParent(stage);
    card.SetLocalPosition({0, path.startY, 0});
    card.SetActive(true);

    // With the default path the flight takes 0.25 + 0.5 + 0.15 = 0.9 seconds, which is within
    // kSecondsPerLootCard. A longer hover must keep to that limit.
    engine::Tween flight(card, kRiseSeconds);
    flight.MoveLocal({0, path.hoverY, 0}).Scale(kHoverScale).Easing(engine::Ease::QuadOut).Pause(path.hoverSeconds);
    flight.Then(kDropSeconds).MoveLocal({0, kLootPanelY, 0}).Scale(kLandingScale).Easing(engine::Ease::QuadIn);
    // Both are captured by reference, so the card and the row must outlive the flight.
    flight.OnComplete([&card, &row] { LandLootCard(card, row); });
}

void LandLootCard(engine::SceneObject& card, engine::ScrollView& row)
{
    auto& bounce = card.Get<ItemBounceIn>();
    bounce.newParent = row.content->Object();
    bounce.SetEnabled(true);
    card.SetActive(true);
    // The layout is renewed before the scroll position is set, so that the end of the row is
    // measured from its present content.
    engine::LayOutNow(row.Object());
    row.SetHorizontalPosition(1);
}

void ShowAsLoot(const GearPanel& card, bool isNew)
{
    card.Object().Get<engine::Button>().SetEnabled(false);
    card.tintBar->SetActive(false);
    card.newItem->SetActive(isNew);
}

void HandOutWeapon(WeaponPanel& card, int weaponID, bool won)
{
    int& stock = StockOf(weaponID);
    // Worked out before the stock is written, because stock refers to the live entry and the
    // card's new mark depends on the old value.
    const bool gained = won && (IsUpgrade(weaponID) ? stock != kOwnedWithUpgrade : stock == kNotOwned);
    card.Show(Squad().Weapon(weaponID));
    ShowAsLoot(card, gained);
    if (gained) {
        stock = StockOnceWon(weaponID);
    }
}

void CreditResources(int amount)
{
    DefaultGameValues& values = Values();
    // With a limit of 100, 80 plus 30 gives 100, while a stock of 120 stays at 120 through the
    // outer max.
    values.resources = std::max(values.resources, std::min(values.resources + amount, values.resourcesMax));
}

} // namespace game

/*
 * Opens the crate and hands out what the scavenge lists in Values() hold, one flying card at a
 * time. OpenCrate waits for the animation and then for GiveLoot, which credits each find as its
 * card is made. The way back stays shut until the last card has flown, and CloseScavenge then
 * returns to the base.
 */
#include "base/ScavengePanelScript.h"

#include "base/Base.h"
#include "base/GameGoals.h"
#include "base/ScavengeGroup.h"
#include "core/DefaultGameValues.h"
#include "core/EquipClass.h"
#include "core/Line.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "heroes/ItemPanel.h"
#include "heroes/Items.h"
#include "heroes/WeaponPanel.h"
#include "missions/LootHandOut.h"
#include "missions/ResourcePanel.h"
#include "missions/Rows.h"

namespace game {

using engine::SceneObject;

// Rows of an earlier crate are discarded first, so the list shows this loot alone. Loot without
// resources gets the general header.
void ScavengePanelScript::OnActivate()
{
    DiscardRows(lootScrollRect->content->Object());
    ShowText(*headerText, Values().scavengeResources > 0 ? Line::ScavengedHeader : Line::LootHeader, TextStyle::Title);
    OfferWayBack(false);
    SlideInLootPanel(Object());
    PlaySound(Sound::ScavengeCrate);
    StartRoutine(OpenCrate());
}

engine::Routine ScavengePanelScript::OpenCrate()
{
    constexpr float kSecondsToRattle = 2.5f;
    constexpr float kSecondsToOpen = 1;

    co_await engine::Seconds(kSecondsToRattle);
    scavengeGroupScript->scavengeCrate->Get<engine::Animator>().SetTrigger("isOpening");
    co_await engine::Seconds(kSecondsToOpen);
    co_await GiveLoot();
    OfferWayBack(true);
}

// Each Give call runs before its flight starts, so a find is credited before its card is seen.
// Leaving halfway would lose the finds still to come, which is why OpenCrate offers the way back
// only afterwards.
engine::Routine ScavengePanelScript::GiveLoot()
{
    const DefaultGameValues& values = Values();
    if (values.scavengeResources > 0) {
        co_await Fly(GiveResources());
    }
    for (const int weaponID : values.scavengeWeapon) {
        co_await Fly(GiveWeapon(weaponID));
    }
    for (const int itemID : values.scavengeEquipItem) {
        co_await Fly(GiveItem(LootType::equipitem, itemID));
    }
    for (const int itemID : values.scavengePackItem) {
        co_await Fly(GiveItem(LootType::packitem, itemID));
    }
}

engine::Routine ScavengePanelScript::Fly(engine::Ref<SceneObject> card)
{
    constexpr LootFlight kFlight{.startY = 300, .hoverY = 450, .hoverSeconds = 0.25f};
    constexpr float kSecondsPerCard = 0.75f;

    FlyLootCard(*card, *transformParent, *lootScrollRect, kFlight);
    // Spaces the cards out, as GiveLoot makes the next one only when this wait is over.
    co_await engine::Seconds(kSecondsPerCard);
}

SceneObject& ScavengePanelScript::GiveResources() const
{
    SceneObject& card = resourcesCard.Copy(transformParent);
    card.Get<ResourcePanel>().panelQty->SetText(std::to_string(Values().scavengeResources));
    CreditResources(Values().scavengeResources);
    return card;
}

SceneObject& ScavengePanelScript::GiveWeapon(int weaponID) const
{
    SceneObject& card = weaponCard.Copy(transformParent);
    HandOutWeapon(card.Get<WeaponPanel>(), weaponID, true);
    return card;
}

SceneObject& ScavengePanelScript::GiveItem(LootType type, int itemID) const
{
    constexpr int kItemsPerCard = 4;

    // A stock of 3 becomes 7. For an event reward the card is shown but the stock is left alone
    // here.
    if (!eventReward) {
        ItemStock(type).at(itemID) += kItemsPerCard;
    }
    SceneObject& card = itemCard.Copy(transformParent);
    auto& item = card.Get<ItemPanel>();
    item.Show(type, itemID, ItemRecord(type, itemID).itemQuantity);
    item.tintBar->SetActive(false);
    card.Get<engine::Button>().SetEnabled(false);
    return card;
}

void ScavengePanelScript::OfferWayBack(bool offered) const
{
    baseButton->Get<engine::Button>().SetInteractable(offered);
    baseButton->SetActive(offered);
}

// The way back is withdrawn at once, so a second press cannot run this twice.
void ScavengePanelScript::CloseScavenge()
{
    DefaultGameValues& values = Values();
    Base& base = *scavengeGroupScript->baseScript;
    OfferWayBack(false);
    PlaySound(Sound::Click);
    values.SetPlayerData();
    base.groupOpen = nullptr;
    scavengeGroupScript->ShowCrate(false);
    base.UpdateBaseStats();
    // Reads the event flag and clears it in one step, so the next crate counts as ordinary
    // scavenging. An event reward does not count towards the scavenge goal. Otherwise the goal's
    // index is the most stars among the chosen regions less one: 3 stars give 2.
    if (!std::exchange(eventReward, false)) {
        values.gameGoals->GoalCompletedPopUp(GoalTypes::scavenge, values.scavengeHighest - 1);
    }
}

} // namespace game

/*
 * Decides in battle whether an item is needed, and by whom, and then taps it out of the inventory.
 * UseItemInNeed goes through the kit in order of value and tries the first item that is loaded,
 * has a hero able to use it and answers a pressing need. Each call makes one attempt at most.
 */
#include "playtest/campaign/FieldKit.h"

#include "battle/flow/ActionManager.h"
#include "battle/units/Hero_actions.h"
#include "board/PuzzleManager.h"
#include "heroes/ItemEffects.h"
#include "playtest/Player.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {
namespace {

using namespace game;

auto CountMembers(bool (*test)(const Hero_actions&))
{
    // Slots without a hero are empty references and must be skipped before the test.
    return std::ranges::count_if(ActionManager::Instance->squadMemberScript,
                                 [test](const auto& member) { return member && test(*member); });
}

bool IsPressing(Need need)
{
    constexpr int kCrowd = 4;
    // Of which a wounded hero has less than one left.
    constexpr int kPartsOfHealth = 3;

    const auto fallen = CountMembers([](const Hero_actions& member) { return member.isDead; });
    // Multiplying avoids a rounded third: of 100 health, 33 gives 99 and counts as wounded, 34
    // gives 102 and does not.
    const auto wounded = CountMembers(
        [](const Hero_actions& member) { return !member.isDead && kPartsOfHealth * member.health < member.maxHealth; });
    switch (need) {
    case Need::TwoFallen:
        return fallen >= 2;
    case Need::Wounded:
        return wounded >= 2;
    default:
        // Overrun takes both a weakened squad and a crowd, so one fallen and one wounded hero are
        // not enough against three enemies.
        return fallen + wounded >= 2 && ActionManager::Instance->enemiesActive >= kCrowd;
    }
}

std::optional<int> UserOf(const KitItem& item)
{
    const ActionManager& battle = *ActionManager::Instance;
    for (int slot = 0; slot < kSquadSize; ++slot) {
        const auto& member = battle.squadMemberScript.at(slot);
        // A hero whose status bar is switched off is passed over, even if the item would suit him.
        // The lowest slot that fits wins.
        if (member && battle.statBars.at(slot)->IsSwitchedOn() && CanUseItem(item.type, item.id, *member)) {
            return slot;
        }
    }
    return {};
}

/// It may come to nothing: the slots of heroes who stayed above a laboratory close only as the inventory opens, and
/// meanwhile a fallen one can sink past help.
bool Use(Player& player, LootType type, std::ptrdiff_t slot, int user)
{
    constexpr float kSlideSeconds = 0.5f;

    const auto tryTap = [&player](const std::string& button) {
        const bool isOffered = player.CanTap(button);
        if (isOffered) {
            player.Tap(button);
        }
        return isOffered;
    };
    player.Tap("InventoryButton");
    player.Wait(kSlideSeconds);
    // The second tap is tried only after the first went through, so no UseButton is pressed
    // without a chosen item.
    const bool isUsed = tryTap(fmt::format("{}Slots/Slot{}", type == LootType::equipitem ? "Equip" : "Pack", slot)) &&
                        tryTap(fmt::format("UseButton{}", user));
    player.Until([] { return PuzzleManager::Instance->state != GameState::InventoryAnime; }, "the item's end");
    // When a tap was not possible the inventory can still be open, and it has to close before play
    // goes on.
    if (IsShown("CloseInventory")) {
        player.Tap("CloseInventory");
    }
    return isUsed;
}

} // namespace

bool UseItemInNeed(Player& player)
{
    for (const KitItem& item : kFieldKit) {
        const std::vector<int>& slots = Loadout(item.type);
        const auto loaded = std::ranges::find(slots, item.id);
        if (const auto user = UserOf(item); user && loaded != slots.end() && IsPressing(item.need)) {
            // The position in the loadout doubles as the number of the inventory slot. If the use
            // comes to nothing, false is returned and no other item is tried in this call.
            return Use(player, item.type, loaded - slots.begin(), *user);
        }
    }
    return false;
}

} // namespace playtest

/*
 * Loads items into the squad's slots and uses them in battle, checking the stock, the loadout and
 * the effect. Supply sets a known start with one of each item, and the number of carriers decides
 * how many slots there are. Battle tests load an item in the roster, start the mission, wait for
 * the turn and open the inventory again. After an item is used the board must still accept a turn,
 * which most of them check last.
 */
#include "PlayedGame.h"
#include "battle/flow/ActionManager.h"
#include "battle/units/Battlefield.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "heroes/Items.h"
#include "heroes/SquadButtonIcon.h"
#include "playtest/BoardPlayer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace game {
namespace {

using playtest::IsShown;
using testing::ElementsAre;
using units::ActiveEnemies;

constexpr LootType kEquip = LootType::equipitem;
constexpr LootType kPack = LootType::packitem;
constexpr int kMission = 3;

/// One of every item, and a belt and a backpack on just these heroes.
void Supply(const std::vector<int>& carriers)
{
    for (const HeroPtr& hero : Values().playerRoster) {
        // Item 0 is a real belt or backpack, so going without one has to be kNone and not zero.
        hero->equip = hero->pack = std::ranges::count(carriers, hero->rosterID) > 0 ? 0 : SquadHero::kNone;
    }
    for (const LootType type : {kEquip, kPack}) {
        std::ranges::fill(ItemStock(type), 1);
        // The loadout is emptied along with refilling the stock, so that no unit is counted twice.
        std::ranges::fill(Loadout(type), kEmptySlot);
    }
    Values().buildingUpgraded.at(kAmmoBay) = 10;
}

// Works only in a battle, once the ActionManager exists and its squad is filled.
Hero_actions& Member(int slot)
{
    return *ActionManager::Instance->squadMemberScript.at(slot);
}

float EnemyHealth()
{
    float sum = 0;
    for (const Zombie_actions* enemy : ActiveEnemies()) {
        // Health may fall below zero. Without the clamp, enemies at 30 and -50 would add up to -20
        // and hide the one that still stands.
        sum += std::max<float>(0, enemy->health);
    }
    return sum;
}

std::vector<SquadButtonIcon*> Targets()
{
    return engine::World::Current().FindAllActive<SquadButtonIcon>();
}

class Inventory : public PlayedGame {
protected:
    void OpenInRoster(const std::vector<int>& carriers)
    {
        player.StartIn("RosterScene", kMission, [carriers] { Supply(carriers); });
        player.Tap("InventoryButton");
    }

    void Load(LootType type, int id)
    {
        // The tab is tapped only where it can be, so the method also works when there is no tab to
        // switch.
        if (const char* tab = type == kEquip ? "EquipTab" : "PackTab"; player.CanTap(tab)) {
            player.Tap(tab);
        }
        TapInList(fmt::format("Item{}", id));
    }

    // Heroes 0 and 1 are the carriers, which gives two usable slots of each type. The item goes
    // into the first, and the second stays empty.
    void OpenInBattle(LootType type, int id)
    {
        OpenInRoster({0, 1});
        Load(type, id);
        player.Tap("StartButton");
        player.Until("MissionScene");
        ASSERT_TRUE(board.AwaitTurn());
        player.Tap("InventoryButton");
        player.Wait(0.5f);
    }

    void AwaitItem()
    {
        player.Until([] { return PuzzleManager::Instance->state == GameState::InventoryMenu; }, "the item's end", 30);
    }

    /// The first slot's item goes to the first target that is offered.
    void Use(LootType type)
    {
        player.Tap(type == kEquip ? "EquipSlots/Slot0" : "PackSlots/Slot0");
        ASSERT_FALSE(Targets().empty());
        player.Tap(Targets().front()->Object());
        // The slot is empty as soon as the target is tapped, before the item has played out, so
        // this is checked ahead of the wait.
        EXPECT_EQ(Loadout(type).front(), kEmptySlot);
        AwaitItem();
    }

    void ExpectTheBoardPlaysOn()
    {
        player.Tap("CloseInventory");
        EXPECT_TRUE(board.PlayTurn());
        board.AwaitTurn();
    }

    playtest::BoardPlayer board{player};
};

TEST_F(Inventory, EachCarrierGivesASlotAndNoUnitIsEverLost)
{
    OpenInRoster({1, 3});
    // Two carriers make two slots. Items 2 and 0 fill them in the order of tapping, and item 1
    // finds no room and stays in stock.
    Load(kEquip, 2);
    Load(kEquip, 0);
    Load(kEquip, 1);
    EXPECT_THAT(Loadout(kEquip), ElementsAre(2, 0, kUnusableSlot, kUnusableSlot, kUnusableSlot));
    EXPECT_THAT(ItemStock(kEquip), ElementsAre(0, 1, 0, 1, 1));
    EXPECT_FALSE(IsShown("Item2"));

    // Tapping a filled slot outside a battle returns its item to the stock, and its row comes back
    // into the list.
    player.Tap("EquipSlots/Slot0");
    EXPECT_EQ(Text("Item2/Quantity"), "x1");
    EXPECT_THAT(Text("EquipLoadout/Counter"), testing::HasSubstr("(1/2)"));

    player.Tap("CloseInventory");
    // Hero 3 loses his belt while item 0 is still loaded. Reopening cuts the slots to one and
    // returns the item, so the stock is whole again.
    Values().FindHero(3)->equip = SquadHero::kNone;
    player.Tap("InventoryButton");
    EXPECT_THAT(Loadout(kEquip), ElementsAre(kEmptySlot, kUnusableSlot, kUnusableSlot, kUnusableSlot, kUnusableSlot));
    EXPECT_THAT(ItemStock(kEquip), testing::Each(1));
}

TEST_F(Inventory, TheBaseOnlyDescribesAnItem)
{
    player.StartIn("BaseScene", kMission, [] { Supply({0}); });
    player.Tap("InventoryButton");
    Load(kPack, static_cast<int>(PackItem::Medikit));
    EXPECT_EQ(Text("Description/Name"), "MEDIKIT");
    EXPECT_THAT(ItemStock(kPack), testing::Each(1));
}

TEST_F(Inventory, ATapOnAnEmptySlotKeepsTheSelectionAndOptionsWaitForTheItem)
{
    OpenInBattle(kPack, static_cast<int>(PackItem::LuckyGum));
    // The first tap selects the gum and the second lets go of it, so no targets are left.
    player.Tap("PackSlots/Slot0");
    player.Tap("PackSlots/Slot0");
    EXPECT_TRUE(Targets().empty());

    player.Tap("PackSlots/Slot0");
    // An empty slot of the other type: the gum stays selected, and the button below still gives it
    // to member 2.
    player.Tap("EquipSlots/Slot1");
    player.Tap("UseButton2");
    EXPECT_TRUE(Member(2).useGum);
    // Asks for another menu while the gum is still in use. The inventory must stay open and refuse
    // to close until the item has ended.
    PuzzleManager::Instance->ButtonSelected(engine::World::Current().Top().AddChild("AnotherMenu"));
    EXPECT_TRUE(IsShown("Inventory"));
    EXPECT_FALSE(player.CanTap("CloseInventory"));
    AwaitItem();
    ExpectTheBoardPlaysOn();
}

TEST_F(Inventory, TheFamiliarIsOfferedNoTreatWithoutAnEnemy)
{
    OpenInBattle(kPack, static_cast<int>(PackItem::Kibbeltjes));
    for (Zombie_actions* enemy : ActiveEnemies()) {
        enemy->TakeDamage(10'000, DamagedBy::Grenade);
    }
    player.Tap("PackSlots/Slot0");
    EXPECT_TRUE(Targets().empty());
    ExpectTheBoardPlaysOn();
}

struct ItemCase {
    const char* name;
    LootType type;
    int id;
    /// Given the enemies' health before the item was used.
    bool (*worked)(float);
    // Runs once the battle is open, since it changes squad members who do not exist before. Cases
    // that need no preparation keep the empty default.
    void (*prepare)() = [] {};
};

bool Hurts(float before)
{
    return EnemyHealth() < before;
}

void NeverMiss()
{
    Member(0).accuracy = Member(0).startAccuracy = 1000;
}

// The size must match the number of rows: with fewer, the rest would be filled with cases that
// have no name and no check. Each check looks at the member whom the first offered target stands
// for, such as the wounded member 1 for the medikit.
const std::array<ItemCase, 11> kItemCases{{
    {"ApAmmo", kEquip, 0, Hurts, NeverMiss},
    {"Flashbang", kEquip, 1, [](float before) { return ActionManager::Instance->enemiesStunned && !Hurts(before); }},
    {"Grenade", kEquip, 2, Hurts},
    {"HeRound", kEquip, 3, Hurts, NeverMiss},
    {"Mortars", kEquip, 4, Hurts},
    {"Medikit", kPack, 0, [](float) { return Member(1).health == Member(1).maxHealth; }, [] { Member(1).health = 1; }},
    {"GoreSpray", kPack, 1, [](float) { return Member(3).isDisguised == 99; }},
    {"Epiboost", kPack, 2, [](float) { return !Member(1).isDead && ActionManager::Instance->squadAlive == kSquadSize; },
     [] {
         while (!Member(1).isDead) {
             Member(1).TakeDamage(10'000, DamagedBy::Bite, 0);
         }
     }},
    {"Kibbeltjes", kPack, 3, Hurts},
    {"LuckyGum", kPack, 4, [](float) { return Member(0).useGum; }},
    {"ZombieTrap", kPack, 5, [](float) { return ActionManager::Instance->CheckForExistingTrap(0, 4); }},
}};

// Inventory is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class BattleItem : public Inventory, public testing::WithParamInterface<ItemCase> {};

TEST_P(BattleItem, IsLoadedAndUsedAndTheBoardPlaysOn)
{
    const ItemCase& item = GetParam();
    OpenInBattle(item.type, item.id);
    item.prepare();
    player.Wait(1);
    // Measured after the preparation and just before use, so that only what happens from here on
    // counts as the item's effect.
    const float before = EnemyHealth();
    Use(item.type);
    player.Wait(3);
    EXPECT_TRUE(item.worked(before));
    ExpectTheBoardPlaysOn();
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, BattleItem, testing::ValuesIn(kItemCases), [](const auto& item) { return item.param.name; });

} // namespace
} // namespace game

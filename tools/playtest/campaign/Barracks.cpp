/*
 * Looks after the squad between missions by tapping through the game's own screens. Decisions are
 * read from the game's values, while changes go through hands_, so the loops read the values
 * afresh after their taps. The squad's founders are the heroes with ids below kSquadSize; others
 * in the roster serve as training partners.
 */
#include "playtest/campaign/Barracks.h"

#include "battle/units/ShootScript.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/TimeStamp.h"
#include "heroes/Gear.h"
#include "heroes/Items.h"
#include "heroes/Prices.h"
#include "missions/LootType.h"
#include "playtest/campaign/Errands.h"
#include "playtest/campaign/FieldKit.h"
#include "playtest/campaign/Hands.h"
#include "playtest/campaign/Outfit.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {
namespace {

using namespace game;

// Indexed by the weapon's type, so the order must follow that enum; the armour tabs below follow
// ArmourType likewise.
constexpr std::array kWeaponTabs{"PistolTab", "ShotgunTab", "SmgTab", "AssaultTab", "RifleTab", "HmgTab", "SpecialTab"};
constexpr std::array kArmourTabs{"HelmetTab", "VestTab", "LegsTab", "BeltTab", "BackpackTab"};

/// Copies: only taps change the heroes themselves.
std::vector<SquadHero> Founders()
{
    std::vector<SquadHero> squad;
    for (int id = 0; id < kSquadSize; ++id) {
        squad.push_back(*Values().FindHero(id));
    }
    return squad;
}

bool CanSpare(int resources)
{
    // The reserve must remain after paying: with 100 kept back, a price of 40 needs 140.
    return Values().resources >= resources + ResourcesKeptBack();
}

bool IsRankDue(const SquadHero& hero)
{
    return hero.xp >= PlayerSquad::RankBound(hero.rank, hero.classType);
}

/// The lowest in rank of those who have the experience for the next.
std::optional<SquadHero> NextToRankUp()
{
    std::vector<SquadHero> due = Founders();
    std::erase_if(due, std::not_fn(IsRankDue));
    // Among equal ranks the first wins, which is the lowest id.
    return due.empty() ? std::nullopt : std::optional(std::ranges::min(due, {}, &SquadHero::rank));
}

/// A rank costs resources, and makes the hero a point or two dearer to field.
bool CanAffordRank(const SquadHero& hero)
{
    constexpr int kCostOfARank = 2;
    return CanSpare(RankUpPrice(hero.rank)) && CostToSpare(Founders()) >= kCostOfARank;
}

bool IsPromotionDue(const SquadHero& hero)
{
    return hero.stars < std::min(hero.rank / kRanksPerStar, kMostStars) && Values().gold >= PromotionPrice(hero.stars);
}

std::optional<SquadHero> AffordablePartner()
{
    for (const HeroPtr& hero : Values().playerRoster) {
        // Ids below kSquadSize are founders, who must not be used up as partners for each other.
        if (hero->rosterID >= kSquadSize && !hero->IsCandidate() && CanSpare(TrainingPrice(hero->xp))) {
            return *hero;
        }
    }
    return {};
}

/// A soldier needs only the strength to carry his weapon; a familiar bites with it.
std::array<const char*, 5> StatsByUse(const SquadHero& hero)
{
    // With a weapon of weight 3.5, a strength of 6 puts Strength first, while 7 is enough and puts
    // it last.
    if (hero.IsFamiliar() || static_cast<float>(hero.strength) < 2 * Squad().Weapon(hero.weapon).weight) {
        return {"Strength", "Dexterity", "Health", "Accuracy", "Stamina"};
    }
    return {"Dexterity", "Health", "Accuracy", "Stamina", "Strength"};
}

} // namespace

bool IsAnyRankDue()
{
    return NextToRankUp().has_value();
}

std::chrono::minutes TimeToRecover()
{
    std::chrono::minutes longest{0};
    for (const SquadHero& hero : Founders()) {
        // Rounded up, so that waiting this long does not fall short: 61 seconds left count as 2
        // minutes. Stamps in the past cannot bring the result below zero.
        longest = std::max(longest, std::chrono::ceil<std::chrono::minutes>(FromStamp(hero.medBay) - Now()));
    }
    return longest;
}

void Barracks::Muster()
{
    for (const SquadHero& hero : Founders()) {
        if (!hero.IsInSquad()) {
            hands_.Tap({fmt::format("Slots/Slot{}", hero.rosterID), fmt::format("Hero{}/AddButton", hero.rosterID)});
        }
    }
}

void Barracks::Advance()
{
    // Looks again after each rank, since the tap changes both ranks and resources. It stops at the
    // first hero who cannot be afforded, even if others are due.
    for (auto hero = NextToRankUp(); hero && CanAffordRank(*hero); hero = NextToRankUp()) {
        RankUp(*hero);
    }
    // The heroes are copies, but gold is read live, so each promotion is checked against what the
    // earlier ones left. A hero gains at most one star per call.
    for (const SquadHero& hero : Founders()) {
        if (IsPromotionDue(hero)) {
            Edit(hero);
            hands_.Tap({"PromoteButton", "PromoteCostButton", "CloseEditor"});
        }
    }
    // Training stops as soon as someone is due for a rank. The founder with the least experience
    // is the one trained.
    for (auto partner = AffordablePartner(); partner && !IsAnyRankDue(); partner = AffordablePartner()) {
        Train(std::ranges::min(Founders(), {}, &SquadHero::xp), *partner);
    }
}

void Barracks::Edit(const SquadHero& hero)
{
    hands_.Tap(fmt::format("Hero{}/EditButton", hero.rosterID));
}

void Barracks::RankUp(const SquadHero& hero)
{
    Edit(hero);
    hands_.Tap("RankUpButton");
    // Points go into the first stat until its plus is no longer offered, then into the next, so
    // the order decides where they end up. It is settled once, from the hero as he was before the
    // rank.
    for (const char* stat : StatsByUse(hero)) {
        for (const std::string plus = fmt::format("{}/Plus", stat); Hands::IsOffered(plus);) {
            hands_.Tap(plus);
        }
    }
    hands_.Tap("ConfirmRankUp");
    // The reminder interrupts the confirmation, which has to be tapped again after it is
    // dismissed.
    if (IsShown("ReminderPopUp")) {
        hands_.Tap({"OkButton", "ConfirmRankUp"});
    }
    hands_.Tap("CloseEditor");
}

void Barracks::Train(const SquadHero& hero, const SquadHero& partner)
{
    Edit(hero);
    hands_.Tap({"TrainButton", fmt::format("Partner{}/AddButton", partner.rosterID), "ConfirmTraining", "CloseEditor"});
}

void Barracks::Equip(bool pistolsOnly)
{
    for (const SquadHero& planned : PlanOutfit(Founders(), pistolsOnly)) {
        // Looks up the live hero, to compare the plan with what he wears now.
        Wear(*Values().FindHero(planned.rosterID), planned);
    }
}

void Barracks::Wear(SquadHero now, SquadHero planned)
{
    const auto take = [&](const char* view, const char* tab, const std::string& row) {
        // The editor opens at the first difference and stays open for the rest; a hero who already
        // matches the plan is never opened.
        if (!IsShown("CloseEditor")) {
            Edit(now);
        }
        hands_.TapIfOffered(view);
        hands_.TapIfOffered(tab);
        hands_.Tap(row);
    };
    if (planned.weapon != now.weapon) {
        const auto type = static_cast<std::size_t>(Squad().Weapon(planned.weapon).weaponType);
        take("WeaponsTab", kWeaponTabs.at(type), fmt::format("Weapon{}", planned.weapon));
    }
    for (const ArmourType slot : kArmourTypes) {
        if (const int piece = WornPiece(planned, slot); piece != WornPiece(now, slot)) {
            take("ArmourTab", kArmourTabs.at(static_cast<std::size_t>(slot)), fmt::format("Armour{}", piece));
        }
    }
    hands_.TapIfOffered("CloseEditor");
}

void Barracks::LoadItems()
{
    hands_.Tap("InventoryButton");
    for (const KitItem& item : kFieldKit) {
        // Checked again before each tap, because the last one may have filled a slot. With 3 to be
        // carried and 1 loaded, two more are taken if stock and slots allow. Earlier items in
        // kFieldKit get the slots first.
        const auto isWanted = [&item] {
            return ItemStock(item.type).at(item.id) > 0 && LoadedSlots(item.type) < UsableSlots(item.type) &&
                   std::ranges::count(Loadout(item.type), item.id) < item.carried;
        };
        while (isWanted()) {
            hands_.TapIfOffered(item.type == LootType::equipitem ? "EquipTab" : "PackTab");
            hands_.Tap(fmt::format("Item{}", item.id));
        }
    }
    hands_.Tap("CloseInventory");
}

} // namespace playtest

/*
 * Describes the way to each screen as data: the picture's name, the scene to start in, the mission
 * the save has come to, a script of steps separated by semicolons, and a function that adjusts the
 * game. The small functions at the top are those adjustments; Player::StartIn runs them after the
 * save is prepared and before the scene loads, so they override what PrepareSave has set. One
 * function for each area builds its routes, mostly through a local helper that fills in the shared
 * prefix, scene and mission, and ScreenRoutes joins the lists.
 */
#include "playtest/ScreenRoutes.h"

#include "core/Campaign.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/TimeStamp.h"
#include "heroes/Items.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {
namespace {

using game::SquadHero;
using game::Values;

/// Far enough for good gear and several provinces.
constexpr int kMidway = 30;

// The hero with roster id 0, looked up anew at each call, since each route runs in a game of its
// own. The hero must exist, as the result is dereferenced unchecked.
SquadHero& Gunner()
{
    return *Values().FindHero(0);
}

// Fixed amounts, so that the pictures show the same figures each time and the routes that buy
// something can pay for it. The energy replaces the full bar that PrepareSave leaves.
void BeRich()
{
    Values().gold = 500;
    Values().resources = 4000;
    Values().energy = 20;
}

// Replaces the levels of all buildings at once, including the ammo bay level that was worked out
// for the squad.
void BuildEverything()
{
    Values().buildingUpgraded = {6, 30, 30};
}

// PrepareSave sets these to 1 so that no lesson covers the screen; 0 brings them back for the
// routes that are to show one.
void ForgetLessons()
{
    std::ranges::fill(Values().eventPopUps, 0);
}

void StockItems()
{
    for (const game::HeroPtr& hero : Values().playerRoster) {
        // Takes the place of the belts and packs that the squad was given with its other gear.
        hero->equip = hero->pack = 0;
    }
    // Three of each item in stock, but none put into a slot. That is why the route
    // "squad-nothing-loaded" can use this as it is.
    std::ranges::fill(Values().eiQty, 3);
    std::ranges::fill(Values().piQty, 3);
    Values().buildingUpgraded.at(game::kAmmoBay) = 10;
}

void LoadItems()
{
    StockItems();
    for (int slot = 0; slot < 3; ++slot) {
        // Slot 0 holds item 0, slot 1 item 1 and slot 2 item 2, for both kinds of item.
        Values().eiSlots.at(slot) = Values().piSlots.at(slot) = slot;
    }
}

void LoadTraps()
{
    StockItems();
    // The trap goes into the first pack slot, which is the one that the trap routes tap.
    Values().piSlots.front() = static_cast<int>(game::PackItem::ZombieTrap);
}

// Writes rank and experience directly, past RankUp, so the two can be set at odds with each other
// on purpose.
void SetRank(int rank, int xp)
{
    Gunner().rank = rank;
    Gunner().xp = xp;
}

void EarnRank()
{
    // Rank 1 with the experience that completes rank 3: the bounds of ranks 1, 2 and 3 are all
    // met, so rising is still to be done and the button for it has something to offer.
    SetRank(1, game::PlayerSquad::RankBound(3, Gunner().classType));
}

void EarnPromotion()
{
    // Rank 10 with just the experience that completes rank 9, so the hero has only now come to
    // this rank and no further rise is due. With the stars back at 0, the promotion is what
    // remains to be taken.
    SetRank(10, game::PlayerSquad::RankBound(9, Gunner().classType));
    Gunner().stars = 0;
}

// Both fields change together, so that a hero outside the squad does not still claim a slot in it.
void Bench(SquadHero& hero)
{
    hero.inSquad = SquadHero::kInRoster;
    hero.squadMember = SquadHero::kNone;
}

// Puts heroes 1 and 2 on the bench and the gunner back to rank 1 without experience, so that the
// training screen has a beginner to train and others outside the squad.
void BenchPartners()
{
    SetRank(1, 0);
    Bench(*Values().FindHero(1));
    Bench(*Values().FindHero(2));
}

void WoundGunner()
{
    Bench(Gunner());
    // The stamp lies an hour ahead of the game's own clock, far longer than the route takes, so
    // the hero is still recovering when the picture is taken.
    Gunner().medBay = game::ToStamp(game::Now() + std::chrono::hours(1));
}

// Undoes the armour and weapons that PrepareSave handed out. The lost battle uses this at mission
// 150, where the squad keeps its ranks but fights with the default weapon.
void DisarmSquad()
{
    for (const game::HeroPtr& hero : Values().playerRoster) {
        hero->head = hero->body = hero->legs = 0;
        hero->weapon = game::kDefaultWeapon;
    }
}

void RunBonuses()
{
    Values().bonusActive = {1, 0, 1};
    Values().dailyBonusState = game::ActiveState::active;
    // Stamped with the present, so that the daily bonus counts as started just now.
    Values().dailyBonusLastUpdate = game::NowStamp();
}

void SwitchTutorialOn()
{
    Values().gameTutorials = 1;
    // Back to the first step, for a prepared save on which PrepareSave has switched the tutorial
    // off.
    Values().currentTutorial = 0;
}

bool IsOfferedAtFirstStart(std::string_view language)
{
    return language == "en" || language == "ru";
}

/// A first start offers only English and Russian. The other languages see the tutorial by switching it on again.
std::vector<ScreenRoute> FirstStart(std::string_view language)
{
    // English is confirmed without a tap on a language; Russian has to be tapped first. Both wait
    // for the confirm button, since these routes begin at the splash.
    const std::string choose = language == "ru" ? "until ConfirmLanguage; tap Russian" : "until ConfirmLanguage";
    return {
        {"start-splash"},
        {"start-language", "", 1, choose},
        IsOfferedAtFirstStart(language) ? ScreenRoute{"start-tutorial", "", 1, choose + "; tap ConfirmLanguage"}
                                        : ScreenRoute{"start-tutorial", "BaseScene", 1, "", SwitchTutorialOn},
    };
}

/// Each step of the tutorial that points at something, reached by following the hand from a first start. The other
/// languages have only the first step: a prepared save has a squad of its own, which the later steps do not expect.
std::vector<ScreenRoute> Tutorial(std::string_view language)
{
    // An empty list simply adds nothing when the lists are joined.
    if (!IsOfferedAtFirstStart(language)) {
        return {};
    }
    // Each step's taps, and the name of its picture.
    const std::vector<std::pair<const char*, const char*>> kSteps{
        {"name", "tap TutorialPointer; until ProfileScene"},
        {"uniform", "tap TutorialPointer; type Ada; key return"},
        {"leave-profile", "tap TutorialPointer"},
        {"recruit", "tap TutorialPointer; until BaseScene"},
        {"missions", "tap TutorialPointer; tap AddButton; tap ConfirmRecruits"},
        {"mission", "tap MapButton; until MapScene"},
        {"slot", "tap TutorialHand; until RosterScene"},
        {"add-hero", "tap Slots/Slot0"},
        {"edit-hero", "tap Hero0/AddButton"},
        {"armour", "tap Hero0/EditButton"},
        {"belts", "tap ArmourTab"},
        {"wear-belt", "tap BeltTab"},
        {"close-editor", "tap BeltList/Content/Armour0"},
        {"start", "tap CloseEditor"},
    };
    std::vector<ScreenRoute> routes;
    // Builds on "start-tutorial", which has to stay the last entry of FirstStart. Its script ends
    // with the language confirmed.
    ScreenRoute route = FirstStart(language).back();
    for (const auto& [name, taps] : kSteps) {
        route.name = std::string("tutorial-") + name;
        // The script grows from step to step and is never reset: the route "tutorial-uniform"
        // first does the taps of "tutorial-name" and then its own. Each picture therefore plays
        // the tutorial from the start, and a change to one step affects all later ones.
        route.script += fmt::format("; {}; wait 1", taps);
        routes.push_back(route);
    }
    return routes;
}

std::vector<ScreenRoute> Base()
{
    // Routes made by this helper get plenty of gold and resources unless they name another
    // adjustment. Those written out in braces below get none unless they name one, and can choose
    // their own mission.
    const auto route = [](const std::string& name, std::string script, std::function<void()> adjust = BeRich) {
        return ScreenRoute{"base-" + name, "BaseScene", kMidway, std::move(script), std::move(adjust)};
    };
    return {
        route("camp", ""),
        route("tents", "tap TentButton"),
        route("med-bay", "tap MedBayButton"),
        route("ammo-bay", "tap AmmoBayButton"),
        route("recruits", "tap RecruitButton"),
        route("scavenge", "tap ScavengeButton; tap Region1"),
        route("scavenge-loot", "tap ScavengeButton; tap Region1; tap BuyScavenge; until CloseScavenge"),
        route("inventory", "tap InventoryButton", StockItems),
        route("options", "tap OptionsButton"),
        route("gold", "tap GoldButton"),
        route("resources", "tap ResourcesButton"),
        route("energy", "tap EnergyButton"),
        route("daily-bonus", "tap DailyBonusButton"),
        route("goal-reached",
              "tap ScavengeButton; tap Region1; tap BuyScavenge; until CloseScavenge; tap CloseScavenge"),
        {"base-grown", "BaseScene", game::kLastMission, "", BuildEverything},
        {"base-grown-med-bay", "BaseScene", game::kLastMission, "tap MedBayButton", BuildEverything},
        {"base-grown-scavenge", "BaseScene", game::kLastMission, "tap ScavengeButton; tap Region3; tap Region15"},
        {"base-grown-loot", "BaseScene", game::kLastMission,
         "tap ScavengeButton; tap Region3; tap Region20; tap BuyScavenge; until CloseScavenge", BeRich},
        {"base-grown-recruits", "BaseScene", game::kLastMission, "tap RecruitButton; tap AddButton"},
        {"base-greeting", "BaseScene", 2, "", ForgetLessons},
    };
}

std::vector<ScreenRoute> Shop()
{
    // The shop is reached through the gold pop-up, so these routes break together if that way
    // changes. The semicolon before the script stays even if the script is empty.
    const auto route = [](const std::string& name, const std::string& script) {
        return ScreenRoute{"shop-" + name, "BaseScene", kMidway,
                           "tap GoldButton; tap GoldPopUp/Window/Buttons/ShopButton;" + script, BeRich};
    };
    return {
        route("gold", ""),
        route("video", "tap WatchButton"),
        route("featured", "tap FeaturedOffers"),
        route("resources", "tap ResourcesOffers"),
        route("energy", "tap EnergyOffers"),
        route("equipment", "tap EquipmentOffers"),
        route("pack", "tap PackOffers"),
        route("about", "tap EquipmentOffers; tap InfoButton"),
        route("purchase", "tap EquipmentOffers; tap BuyButton"),
    };
}

std::vector<ScreenRoute> Profile()
{
    // Takes no adjustment; the route for combat goals is written out in full because it needs one.
    const auto route = [](const std::string& name, std::string script) {
        return ScreenRoute{"profile-" + name, "ProfileScene", kMidway, std::move(script)};
    };
    return {
        route("career", ""),
        route("goals", "tap GoalsTab"),
        route("goals-base", "tap GoalsTab; tap BaseGoals"),
        route("goals-heroes", "tap GoalsTab; tap HeroGoals"),
        {"profile-goals-combat", "ProfileScene", kMidway, "tap GoalsTab; tap CombatGoals",
         [] { Values().enemyKills = 125; }},
        route("goals-provinces", "tap GoalsTab; tap ProvinceGoals"),
        route("goals-islands", "tap GoalsTab; tap IslandGoals"),
    };
}

std::vector<ScreenRoute> Missions()
{
    // Most routes here that tap the start button spoil one condition each: a bay at level 1 for
    // gear chosen to suit a bigger one, no energy, an island for a squad that was not limited to
    // pistols, or items in stock with empty slots. The adjustment comes after the squad is
    // equipped, so the gear does not adapt to it.
    const auto route = [](const std::string& name, std::string script, std::function<void()> adjust = {}) {
        return ScreenRoute{"squad-" + name, "RosterScene", kMidway, std::move(script), std::move(adjust)};
    };
    return {
        {"map-province", "MapScene", kMidway},
        {"map-country", "MapScene", 70, "wait 1; wheel -30"},
        route("briefing", ""),
        route("heroes", "tap EditSquadButton"),
        route("order", "tap EditSquadButton; tap SortDropdown"),
        route("too-costly", "tap StartButton", [] { Values().buildingUpgraded.at(game::kAmmoBay) = 1; }),
        route("no-energy", "tap StartButton", [] { Values().energy = 0; }),
        route("pistols-only", "tap StartButton", [] { Values().currentMission = game::kFirstIsland; }),
        route("nothing-loaded", "tap StartButton", StockItems),
        route("boosts", "", RunBonuses),
    };
}

std::vector<ScreenRoute> Heroes()
{
    // Opens the editor of the hero in the first slot and then goes on from there. The wait lets
    // the list come up before its button is tapped. The familiar stands in the fifth slot, so its
    // route spells out the whole way.
    const auto route = [](const std::string& name, const std::string& script, std::function<void()> adjust = {}) {
        return ScreenRoute{"hero-" + name, "RosterScene", kMidway,
                           "tap Slots/Slot0; wait 1; tap Hero0/EditButton;" + script, std::move(adjust)};
    };
    return {
        route("stats", ""),
        route("weapons", "tap WeaponsTab"),
        route("armour", "tap ArmourTab"),
        route("belts", "tap ArmourTab; tap BeltTab"),
        route("rank-up", "tap RankUpButton", EarnRank),
        route("points-left", "tap RankUpButton; tap ConfirmRankUp", EarnRank),
        route("training", "tap TrainButton", BenchPartners),
        route("promotion", "tap PromoteButton", EarnPromotion),
        {"hero-med-bay", "RosterScene", 1, "tap Slots/Slot0; wait 1; tap Hero0/EditButton; tap MedBayButton",
         WoundGunner},
        {"hero-recovering", "RosterScene", 1, "tap Slots/Slot0; wait 1; tap Hero0/EditButton", WoundGunner},
        {"hero-familiar", "RosterScene", kMidway, "tap Slots/Slot4; wait 1; tap Hero4/EditButton"},
    };
}

std::vector<ScreenRoute> Battles()
{
    // The 12 seconds go before the script, so that it begins once the battle is under way. Routes
    // with other scenes or missions bring their own waits.
    const auto route = [](const std::string& name, const std::string& script, std::function<void()> adjust = {}) {
        return ScreenRoute{"battle-" + name, "MissionScene", kMidway, "wait 12;" + script, std::move(adjust)};
    };
    // Battles with an ending are played by the script's "autoplay" until the button or panel of
    // the result appears. "victory-campaign" asks for the mission after the last one, which
    // PrepareSave reads as a campaign that is won.
    return {
        {"battle-lesson", "MissionScene", 1, "wait 9", [] { Values().gameTutorials = 1; }},
        route("board", ""),
        route("skill-card", "tap StatBar0"),
        route("accuracy", "tap StatBar0; tap SkillCard/Stats/Accuracy"),
        route("options", "tap OptionsButton"),
        route("inventory", "tap InventoryButton; wait 1; tap EquipSlots/Slot0", LoadItems),
        route("trap-cells", "tap InventoryButton; wait 1; tap PackSlots/Slot0", LoadTraps),
        route("trap-set", "tap InventoryButton; wait 1; tap PackSlots/Slot0; wait 1; tap use_button; wait 6",
              LoadTraps),
        route("won", "autoplay; until ContinueButton"),
        {"battle-lost", "MissionScene", 150, "autoplay; until ContinueButton", DisarmSquad},
        {"bonus-intro", "DailyBonusScene", kMidway, "until IntroPopUp", ForgetLessons},
        {"bonus-board", "DailyBonusScene", kMidway, "tap GotItButton; wait 3"},
        {"bonus-tank", "DailyBonusScene", kMidway, "tap GotItButton; wait 3; tap BonusBar0/Tank"},
        {"bonus-result", "DailyBonusScene", kMidway, "autoplay; until EndPanel"},
        {"victory-country", "WinGameScene", 100, "until EndMenu"},
        {"victory-campaign", "WinGameScene", game::kLastMission + 1, "until EndMenu"},
    };
}

} // namespace

std::vector<ScreenRoute> ScreenRoutes(std::string_view language)
{
    // The language changes only the first start and the tutorial; the areas after them have the
    // same routes in each language.
    std::vector<ScreenRoute> routes = FirstStart(language);
    std::ranges::move(Tutorial(language), std::back_inserter(routes));
    // The list holds pointers to functions, which must all have the same signature. An area that
    // needs the language has to be added separately, as the tutorial is.
    for (const auto area : {Base, Shop, Profile, Missions, Heroes, Battles}) {
        std::ranges::move(area(), std::back_inserter(routes));
    }
    return routes;
}

} // namespace playtest

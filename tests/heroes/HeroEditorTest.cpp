/*
 * Plays the hero editor through its visible controls and checks the result in the game's values,
 * on the model and in the shown texts. A typical test passes Open a function that sets up heroes
 * and stocks, taps its way through tabs and lists, and reads the heroes back through Hero. Restart
 * follows where a change must have been stored. A second, parameterized fixture opens the editor
 * in two languages and measures the fitted size of its texts.
 */
#include "PlayedGame.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/ShootScript.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/TimeStamp.h"
#include "core/storage/RosterDbHeroScript.h"
#include "core/storage/StatsDbScript.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Strings.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picking.h"
#include "engine/ui/TextField.h"
#include "heroes/ArmourPanel.h"
#include "heroes/EditHero.h"
#include "heroes/Gear.h"
#include "heroes/WeaponPanel.h"
#include "missions/SquadSetup.h"
#include "scenes/kit/Theme.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace game {
namespace {

using playtest::IsShown;
using playtest::Player;
using testing::HasSubstr;

// The first three numbers serve both as roster IDs and as kinds of hero: kRecon is passed to
// FindHero as an ID, but to CreateNewHero and RankBound as the kind.
constexpr int kGunner = 0;
constexpr int kRecon = 1;
constexpr int kFamiliar = 4;
constexpr int kFirstSpare = 50;

// The ID must be in the roster, since the result of FindHero is dereferenced unchecked and is null
// for a hero who has gone. The reference reaches the live hero, so tests also write through it.
SquadHero& Hero(int rosterID = kGunner)
{
    return *Values().FindHero(rosterID);
}

// The spare is of the kRecon kind and sits in the roster, outside the squad. The experience is set
// before the hero goes to the roster database; what a caller changes through the returned
// reference comes after that.
SquadHero& AddSpare(int rosterID, int xp)
{
    const HeroPtr hero = Squad().CreateNewHero(kRecon, 0, rosterID, true, 1, SquadHero::kInRoster);
    hero->xp = xp;
    Values().rosterdbHeroScript->AddRosterData({hero});
    return *hero;
}

void OwnEverything()
{
    // Weapons are filled with the upgraded state because the gear test also takes an upgraded
    // weapon, which has its own row.
    std::ranges::fill(Values().weaponsQty, kOwnedWithUpgrade);
    for (const ArmourType slot : kArmourTypes) {
        std::ranges::fill(Values().ArmourQty(slot), 1);
    }
}

class HeroEditor : public PlayedGame {
protected:
    // The adjust function is handed to StartIn, so its changes are in place before the editor is
    // opened. The way in leads through the first squad slot even for a hero on the bench; Edit
    // then picks the hero by roster ID.
    void Open(int rosterID, const std::function<void()>& adjust = {})
    {
        player.StartIn("RosterScene", 2, adjust);
        player.Tap("Slots/Slot0");
        Edit(rosterID);
    }

    void Edit(int rosterID) { TapInList(fmt::format("Hero{}/EditButton", rosterID)); }

    void Rename(const std::string& name)
    {
        player.Tap("HeroName");
        player.Type(name);
        player.Press("return");
    }

    void Restart()
    {
        RestartToBase();
        player.Wait(1);
    }

    // Checks for descending order. Equal neighbours pass, and where the key is a pair its second
    // part decides between equal first parts. The option number is the entry's place in the
    // dropdown, and the same number can mean another key in the other list: 2 is stars for armour
    // but range for weapons.
    template <class Row, class Key>
    void ExpectSortedBy(int option, const engine::SceneObject& list, Key key)
    {
        player.Tap("SortOrder");
        player.Tap(fmt::format("Option{}", option));
        // The row's type is deduced, so Get needs the word template before it to be parsed as a
        // member template.
        EXPECT_TRUE(std::ranges::is_sorted(list.Children(), std::greater(),
                                           [key](const auto* row) { return key(row->template Get<Row>()); }))
            << "order " << option;
    }

    // Names go in ascending order, unlike the other options, and are compared with CompareNames
    // instead of by their bytes. Rows are read as GearPanel, so one check serves armour and
    // weapons alike.
    void ExpectSortedByName(const engine::SceneObject& list)
    {
        player.Tap("SortOrder");
        player.Tap("Option0");
        EXPECT_TRUE(std::ranges::is_sorted(
            list.Children(), [](const auto& a, const auto& b) { return engine::CompareNames(a, b) < 0; },
            [](const engine::SceneObject* row) { return row->Get<GearPanel>().panelName->Text(); }));
    }

    // Looked up anew on each call, and usable only while a scene with a SquadSetup is running.
    static EditHero& Editor() { return SquadSetup::Instance->editHero->Get<EditHero>(); }
};

TEST_F(HeroEditor, NewGearShowsOnTheModelAndSurvivesARestart)
{
    Open(kGunner, OwnEverything);
    player.Tap("ArmourTab");
    // Indexed by the value of ArmourType, so the order must follow that enum. The helmets are in
    // view when the armour tab opens, which is why the loop does not tap their tab.
    const std::array tabs{"HelmetTab", "VestTab", "LegsTab", "BeltTab", "BackpackTab"};
    for (const ArmourType slot : kArmourTypes) {
        if (slot != ArmourType::head) {
            player.Tap(tabs.at(static_cast<std::size_t>(slot)));
        }
        const int before = WornPiece(Hero(), slot);
        // Picks a piece that is not the worn one, because tapping the worn piece would take it
        // off: 1 becomes 2, and anything else, nothing included, becomes 1.
        const int piece = before == 1 ? 2 : 1;
        TapInList(fmt::format("Armour{}", piece));
        const auto isOnModel = [&](int id) {
            // An ID below zero means that nothing was worn in this slot, so there is no piece to
            // look for on the model.
            return id >= 0 && Editor().editHeroModel->FindChild(Squad().ArmourList(slot).at(id).Name())->IsActive();
        };
        EXPECT_EQ(WornPiece(Hero(), slot), piece);
        EXPECT_TRUE(isOnModel(piece));
        EXPECT_FALSE(isOnModel(before));
        EXPECT_EQ(Values().ArmourQty(slot).at(piece), kOwned);
    }
    player.Tap("WeaponsTab");
    // Upgraded weapons follow the base ones in the numbering, each kBaseWeaponCount above its own
    // base.
    const int upgrade = Hero().weapon + kBaseWeaponCount;
    TapInList(fmt::format("Weapon{}", upgrade));
    player.Step();
    EXPECT_EQ(Editor().editHeroModel->FindInChildren<ShootScript>()->weaponID, upgrade);

    // A copy, so that the gear from before the restart is still there to compare with. The weapon
    // is compared with the tapped ID instead, which also proves that the tap was taken.
    const SquadHero dressed = Hero();
    Restart();
    EXPECT_EQ(std::tie(Hero().head, Hero().body, Hero().legs, Hero().equip, Hero().pack, Hero().weapon),
              std::tie(dressed.head, dressed.body, dressed.legs, dressed.equip, dressed.pack, upgrade));
}

TEST_F(HeroEditor, TheWornBeltComesOffAndLeavesNoTextBehind)
{
    Open(kGunner, [] {
        OwnEverything();
        Hero().equip = 0;
    });
    player.Tap("ArmourTab");
    player.Tap("BeltTab");
    // Without this check the empty text at the end would prove nothing, since it might have been
    // empty from the start.
    EXPECT_NE(Text("Details/Effects"), "");
    // Belt 0 is the one being worn, so this tap takes it off instead of putting it on.
    TapInList("Armour0");
    EXPECT_EQ(Hero().equip, SquadHero::kNone);
    EXPECT_EQ(Text("Details/Header"), "BELTS");
    EXPECT_EQ(Text("Details/Effects"), "");
}

TEST_F(HeroEditor, BothListsSortEveryWayAndReopenOnTheCarriedWeapon)
{
    Open(kGunner);
    player.Tap("ArmourTab");
    const engine::SceneObject& helmets = *Editor().armourList;
    ExpectSortedByName(helmets);
    ExpectSortedBy<ArmourPanel>(1, helmets, [](auto& row) { return std::pair(row.armourDef, row.starType); });
    ExpectSortedBy<ArmourPanel>(2, helmets, [](auto& row) { return std::pair(row.starType, row.rarity); });

    player.Tap("WeaponsTab");
    const engine::SceneObject& weapons = *Editor().weaponList;
    ExpectSortedByName(weapons);
    ExpectSortedBy<WeaponPanel>(1, weapons, [](auto& row) { return row.weaponWeight; });
    ExpectSortedBy<WeaponPanel>(2, weapons, [](auto& row) { return std::pair(row.weaponRange, row.SortDamage()); });
    ExpectSortedBy<WeaponPanel>(3, weapons, [](auto& row) { return std::pair(row.bulletBurst, row.bulletDmg); });
    ExpectSortedBy<WeaponPanel>(4, weapons, [](auto& row) { return row.SortDamage(); });
    ExpectSortedBy<WeaponPanel>(5, weapons, [](auto& row) { return std::pair(row.starType, row.rarity); });

    // The last sort may have moved the carried weapon far down the list. Coming back to the tab
    // has to bring its row to where it can be tapped.
    player.Tap("StatsTab");
    player.Tap("WeaponsTab");
    EXPECT_TRUE(player.CanTap(fmt::format("Weapon{}", Hero().weapon)));

    Restart();
    player.Tap("MapButton");
    player.Tap("Mission2");
    player.Tap("EditSquadButton");
    Edit(kGunner);
    player.Tap("WeaponsTab");
    // The order chosen before the restart is not carried over: the dropdown starts without a
    // choice.
    EXPECT_EQ(Player::Shown("SortOrder").Get<engine::Dropdown>().Value(), engine::Dropdown::kNoChoice);
}

TEST_F(HeroEditor, TheCarriedWeaponSetsItsSightAgainstItsWeight)
{
    Open(kGunner, [] {
        // The other extras are switched off, so the red dot alone is set against the weight of 30.
        // Strength 20 cannot carry it, 35 leaves a net loss of 6, and at 99 a gain of 5 remains.
        auto& weapon = Squad().heroWeapons.at(Hero().weapon).Get<ShootScript>();
        weapon.weight = 30;
        weapon.redDot = true;
        weapon.laser = weapon.silencer = weapon.criticalShot = false;
    });
    for (const auto& [strength, effects] : {std::pair(35, "-6 accuracy"), {20, "Too heavy"}, {99, "+5 accuracy"}}) {
        Hero().strength = strength;
        player.Tap("WeaponsTab");
        EXPECT_THAT(Text("Details/Effects"), HasSubstr(effects));
        // Strength is changed behind the editor's back, so each round leaves the tab and the next
        // one opens it again to get a fresh text.
        player.Tap("StatsTab");
    }
    // Browsing another category leaves the carried weapon's effects in view.
    player.Tap("WeaponsTab");
    player.Tap("HmgTab");
    EXPECT_THAT(Text("Details/Effects"), HasSubstr("+5 accuracy"));
}

TEST_F(HeroEditor, AWeaponThatIsNotOwnedCannotBeTakenHoweverHeavy)
{
    // With strength 1 weight would rule out weapons if it counted here. The comparison runs both
    // ways: owned rows must stay usable, and the others must not become so.
    Open(kGunner, [] { Hero().strength = 1; });
    player.Tap("WeaponsTab");
    for (const engine::SceneObject* row : Editor().weaponList->Children()) {
        const int id = row->Get<WeaponPanel>().weaponID;
        EXPECT_EQ(row->Get<engine::Control>().IsInteractable(), OwnsWeapon(id)) << "weapon " << id;
    }
    EXPECT_FALSE(IsShown("RifleTab"));
    EXPECT_TRUE(IsShown("HmgTab"));
}

TEST_F(HeroEditor, TheExperienceBarOffersTrainingUntilItIsFull)
{
    Open(kGunner, [] {
        Hero().rank = 1;
        Hero().xp = 150;
        Hero().stamina = 40;
        Hero().skill = 0;
        Hero(kRecon).rank = 3;
        Hero(kRecon).xp = 1100;
    });
    // The gunner's 150 points fill half of the bar for rank 1. The recon's 1100 are 100 more than
    // rank 3 needs, so the bar stops at 100% while the needed amount goes on to -100, and training
    // gives way to ranking up.
    EXPECT_EQ(Text("Gauge/Percent"), "50%");
    EXPECT_EQ(Player::Shown("Gauge/Percent").LocalPosition().x, -8.5f);
    EXPECT_THAT(Text("Text/Skill"), HasSubstr("30%"));
    EXPECT_TRUE(player.CanTap("TrainButton"));
    EXPECT_FALSE(player.CanTap("RankUpButton"));

    // The editor is hidden without being closed, and then opened on someone else.
    SquadSetup::Instance->ShowSquadRoster();
    Edit(kRecon);
    EXPECT_EQ(Text("Gauge/Percent"), "100%");
    EXPECT_THAT(Text("Gauge/Needed"), HasSubstr("-100"));
    EXPECT_FALSE(player.CanTap("TrainButton"));
    EXPECT_TRUE(player.CanTap("RankUpButton"));
}

TEST_F(HeroEditor, RankUpKeepsToTheCapsAndRemindsOnceOfUnspentPoints)
{
    Open(kGunner, [] {
        Hero().rank = 1;
        Hero().xp = 300;
        Hero().health = 2;
        Values().resources = 200;
    });
    player.Tap("RankUpButton");
    player.Tap("Health/Plus");
    player.Tap("Health/Plus");
    // Health went from 2 to 4 and stops there although points are left, as the reminder below
    // shows, so it is the cap that blocks the button and not a lack of points.
    EXPECT_FALSE(player.CanTap("Health/Plus"));
    // Taken before confirming, to compare the promised power with the one the hero really gets.
    const std::string previewedPower = Text("Preview/Power/Value");

    player.Tap("ConfirmRankUp");
    player.Tap("ReminderPopUp/Window/CloseButton");
    EXPECT_EQ(Hero().rank, 1);
    // The first attempt brought up the reminder and left the rank at 1; the second goes through
    // with the points still unspent.
    player.Tap("ConfirmRankUp");
    EXPECT_EQ(Text("Career/Power/Value"), previewedPower);

    Restart();
    // The rank costs the whole 200 resources, but the experience stays at 300: it is a threshold
    // and is not spent.
    EXPECT_EQ(std::tuple(Hero().rank, Hero().health, Hero().xp, Values().resources), std::tuple(2, 4.0f, 300, 0));
}

TEST_F(HeroEditor, RankingUpABenchedHeroLeavesTheSquadTotalsAlone)
{
    Open(kFirstSpare, [] {
        AddSpare(kFirstSpare, 300);
        // One less than the 200 that the gunner's step from rank 1 costs in the test above.
        Values().resources = 199;
    });
    const std::string power = SquadSetup::Instance->squadPowerText->Text();
    player.Tap("RankUpButton");
    player.Tap("Stamina/Plus");
    // The preview changes the spare's stamina, but a hero on the bench does not count towards the
    // squad's power.
    EXPECT_EQ(SquadSetup::Instance->squadPowerText->Text(), power);

    player.Tap("ConfirmRankUp");
    EXPECT_TRUE(IsShown("ResourcesPopUp"));
    EXPECT_EQ(Hero(kFirstSpare).rank, 1);
}

TEST_F(HeroEditor, TrainingConsumesThePartnersAndIsStoredAtOnce)
{
    Open(kGunner, [] {
        Hero().rank = 2;
        Hero().xp = 400;
        AddSpare(kFirstSpare, 200);
        AddSpare(kFirstSpare + 1, 1);
        AddSpare(kFirstSpare + 2, 0).stars = 1;
        Values().resources = 150;
    });
    player.Tap("TrainButton");
    EXPECT_FALSE(player.CanTap("ConfirmTraining"));
    // Partner 1 serves in the squad and partner 52 has a star, so neither is offered for training.
    EXPECT_FALSE(IsShown("Partner1/AddButton"));
    EXPECT_FALSE(IsShown("Partner52/AddButton"));

    TapInList("Partner50/AddButton");
    // 400 and 200 points make 600, which is not yet enough for a rank. The single point of the
    // second partner makes 601 and tips it over.
    EXPECT_EQ(Text("Rank/Gain"), "+0");
    EXPECT_FALSE(IsShown("RankUpButton"));
    TapInList("Partner51/AddButton");
    EXPECT_EQ(Text("Rank/Gain"), "+1");
    player.Tap("ConfirmTraining");
    EXPECT_EQ(Values().resources, 50);
    EXPECT_FALSE(Values().FindHero(kFirstSpare));

    // The lists are fetched from storage again, so these checks see what was written and not what
    // is in memory. No restart comes before them, which shows that training stores its result at
    // once.
    Values().rosterdbHeroScript->FetchRosterData();
    const auto& stored = Values().rosterdbHeroScript->rosterDatabaseList;
    EXPECT_EQ(stored.size(), Values().playerRoster.size());
    EXPECT_EQ(std::ranges::find(stored, kGunner, &SquadHero::rosterID)->xp, 601);
    Values().statsdbScript->FetchStatsData();
    EXPECT_EQ(Values().statsdbScript->statsDatabaseList.at(0).p4, Values().resources);
}

TEST_F(HeroEditor, PromotionNeedsTenRanksAStarAndTheGold)
{
    Open(kGunner, [] {
        Hero().rank = 45;
        // The bound of the rank below is the experience with which a rank begins, so rank and
        // experience agree.
        Hero().xp = PlayerSquad::RankBound(44, kGunner);
        Hero().stars = 3;
        Values().gold = 9;
    });
    player.Tap("PromoteButton");
    player.Tap("PromoteCostButton");
    EXPECT_TRUE(IsShown("GoldPopUp"));
    EXPECT_EQ(Hero().stars, 3);

    Values().gold = 10;
    player.Tap("GoldPopUp/Window/CloseButton");
    player.Tap("PromoteButton");
    player.Tap("PromoteCostButton");
    EXPECT_EQ(std::pair(Hero().stars, Values().gold), std::pair(4, 0));
    // At ten ranks a star, rank 45 is enough for the fourth but not for the fifth, which has to
    // wait for rank 50. The lock therefore closes straight after the promotion.
    EXPECT_EQ(Editor().promoteUnlockTxt->Text(), "LV 50");
    EXPECT_TRUE(Editor().promoteLock->IsSwitchedOn());
}

TEST_F(HeroEditor, AHeroInTheMedBayCanOnlyBeRevived)
{
    Open(kFirstSpare, [] {
        SquadHero& hero = AddSpare(kFirstSpare, PlayerSquad::RankBound(9, kRecon));
        hero.rank = 10;
        // A stamp in the future keeps the hero in the med bay. Reviving empties it again and takes
        // 2 of the 5 gold.
        hero.medBay = ToStamp(Now() + std::chrono::hours(1));
        Values().gold = 5;
    });
    for (const char* hidden : {"WeaponsTab", "TrainButton", "AddHeroButton"}) {
        EXPECT_FALSE(IsShown(hidden)) << hidden;
    }
    EXPECT_FALSE(Editor().editHeroModel->IsActive());

    player.Tap("MedBayButton");
    player.Tap("ReviveButton");
    EXPECT_EQ(Values().gold, 3);
    EXPECT_EQ(Hero(kFirstSpare).medBay, "");
    EXPECT_TRUE(Editor().editHeroModel->IsActive());
    EXPECT_TRUE(IsShown("AddHeroButton"));
}

TEST_F(HeroEditor, NamesAreCapitalsAndSevenOfThemAreCheats)
{
    // Energy starts at zero so that the refill by the first cheat can be seen.
    Open(kGunner, [] { Values().energy = 0; });
    Rename("ada");
    EXPECT_EQ(Hero().heroName, "ADA");
    // A stray tap on the field, then another tab, or nothing typed: the name stays.
    player.Tap("HeroName");
    player.Tap("ArmourTab");
    Rename("");
    EXPECT_EQ(Hero().heroName, "ADA");
    EXPECT_EQ(Editor().editHeroName->Text(), "ADA");
    Rename("kormeth");
    EXPECT_EQ(Values().energy, Values().energyMax);
    // Keeping a name is no new naming.
    Values().energy = 0;
    Rename("");
    EXPECT_EQ(Values().energy, 0);
    // This cheat gives every weapon with its upgrade and the next one sets them back to plainly
    // owned, so neither check can pass on what the other left behind.
    Rename("palsunk");
    EXPECT_THAT(Values().weaponsQty, testing::Each(kOwnedWithUpgrade));
    Rename("palsunt");
    EXPECT_THAT(Values().weaponsQty, testing::Each(kOwned));
    // The missions run downwards, from 239 to 99, which shows that a cheat sets the mission
    // reached and does not merely raise it.
    for (const auto& [name, mission] :
         {std::pair("nolqaby", 239), {"gespiro", 170}, {"tumward", 135}, {"brixole", 99}}) {
        Rename(name);
        EXPECT_EQ(Values().missionReached, mission);
    }
    Restart();
    EXPECT_EQ(Hero().heroName, "BRIXOLE");
    EXPECT_EQ(Values().provinceReached, 6);
}

TEST_F(HeroEditor, ASpunFamiliarTurnsBack)
{
    Open(kFamiliar);
    EXPECT_FALSE(IsShown("WeaponsTab"));
    EXPECT_FALSE(IsShown("ArmourTab"));

    const engine::SceneObject& model = *Editor().editHeroModel;
    // The angle away from the resting pose, in which the model is turned by 180 degrees about the
    // upright axis.
    const auto turn = [&model] { return engine::AngleBetween(model.LocalRotation(), engine::Euler(0, 180, 0)); };
    // The model's position moved up by one unit, then turned into a screen pixel where the drag
    // can take hold.
    const engine::Vec2 grip = Player::PixelOf(model.Position() + engine::kUp);
    player.Drag(grip, grip + engine::Vec2(150, 0));
    EXPECT_GT(turn(), 10);
    player.Wait(4);
    EXPECT_LT(turn(), 0.1f);
}

/// The size that each shown text of the editor keeps once it has shrunk to its box, in canvas units, by its path.
std::vector<std::pair<std::string, float>> FittedTextSizes()
{
    std::vector<std::pair<std::string, float>> sizes;
    for (engine::Label* label : SquadSetup::Instance->editHero->FindAllInChildren<engine::Label>()) {
        const engine::SceneObject& object = label->Object();
        // Texts that cannot be seen are left out, as their size does not matter to a reader.
        if (!object.IsActive() || label->Text().empty() || label->Alpha() == 0) {
            continue;
        }
        const engine::Rect box = label->GetRect().LocalBounds();
        // Canvas units per local unit, taken from the height of the box on screen. If a box 40
        // units high covers 80 canvas units, the scale is 2 and a text fitted at size 20 counts as
        // 40.
        const float scale = engine::ViewportBoundsOf(object).Size().y * engine::Screen::kCanvasHeight / box.Size().y;
        sizes.emplace_back(object.Path(), engine::TextLayout(label->Text(), label->Style(), box).FontSize() * scale);
    }
    return sizes;
}

// The parameter is the language. The tests make their own Player because the language has to be
// given when it is constructed.
class HeroEditorText : public testing::TestWithParam<const char*> {
protected:
    static void ExpectTheBodySize(const std::string& where)
    {
        constexpr float kRounding = 0.5f;
        for (const auto& [path, size] : FittedTextSizes()) {
            EXPECT_GE(size, kit::kBodyTextSize - kRounding) << where << ": " << path;
        }
    }
};

TEST_P(HeroEditorText, EveryTextKeepsTheBodySizeForEveryClass)
{
    constexpr int kClasses = 5;

    Player player({.language = GetParam()});
    player.StartIn("RosterScene", 30);
    for (int slot = 0; slot < kClasses; ++slot) {
        player.Tap(fmt::format("Slots/Slot{}", slot));
        player.Wait(1);
        player.Tap(fmt::format("Hero{}/EditButton", slot));
        // A familiar carries no weapon, so its editor has no weapons' tab.
        for (const char* tab : {"StatsTab", "WeaponsTab", "ArmourTab"}) {
            // The editor opens on the stats, so that tab is measured without a tap. Comparing with
            // a string_view compares the characters; two plain pointers would compare addresses.
            if (tab != std::string_view("StatsTab")) {
                if (!player.CanTap(tab)) {
                    continue;
                }
                player.Tap(tab);
            }
            player.Wait(1);
            ExpectTheBodySize(fmt::format("hero {}, {}", slot, tab));
        }
        player.Tap("CloseEditor");
    }
}

TEST_P(HeroEditorText, RankingUpAndTrainingKeepTheBodySize)
{
    // Each call makes a Player of its own, which is gone when the call ends, so the second view
    // starts from a new game and not from what the first one changed.
    const auto open = [](std::string_view view, const std::function<void()>& adjust) {
        Player player({.language = GetParam()});
        player.StartIn("RosterScene", 30, adjust);
        player.Tap("Slots/Slot0");
        player.Wait(1);
        player.Tap("Hero0/EditButton");
        player.Tap(view);
        player.Wait(1);
        ExpectTheBodySize(std::string(view));
    };
    open("RankUpButton", [] {
        Hero().rank = 1;
        Hero().xp = PlayerSquad::RankBound(3, kGunner);
    });
    open("TrainButton", [] {
        Hero().rank = 1;
        Hero().xp = 0;
        // Members of the squad are not offered as partners. These two are taken out of it, by both
        // fields, so that the training view has rows to measure.
        for (const int partner : {kRecon, 2}) {
            Hero(partner).inSquad = SquadHero::kInRoster;
            Hero(partner).squadMember = SquadHero::kNone;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, HeroEditorText, testing::Values("en", "ru"));

} // namespace
} // namespace game

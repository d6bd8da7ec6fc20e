/*
 * Fills the squad slots and the roster at the start of the game and builds new heroes on request.
 * On activation it checks the save file, fetches the stored heroes and either restores them or, if
 * the roster is empty, issues one hero of each class. Stored and new heroes both end in
 * CreateExistingHero, which appends them to the shared playerRoster. New ones first pass through
 * IssuedHero, which settles gear, height, experience and stats. The remaining methods look things
 * up in the catalogues, work out experience bounds and convert times.
 */
#include "core/PlayerSquad.h"

#include "battle/units/ShootScript.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/SharedInstance.h"
#include "core/TimeStamp.h"
#include "core/storage/RosterDbHeroScript.h"
#include "core/storage/SaveFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Strings.h"
#include "heroes/ArmourScript.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <ranges>

namespace game {

namespace {

constexpr std::array kCallSigns{"Raven",    "Kingpin",   "Reaper",  "Shaman",   "Slayer",  "Barracuda", "Riptide",
                                "Thrasher", "Hellhound", "Icepick", "Hannibal", "Gladius", "Spectre",   "Panther",
                                "Mako",     "Warpin",    "Havoc",   "Carnage",  "Anvil",   "Whiplash",  "Frostbite",
                                "Tempest",  "Hawk",      "Eagle",   "Maverick", "Bugbear", "Wilddog",   "Skull",
                                "Crusher",  "Dragon",    "Thunder", "Snake"};

// Picks at random among the ids whose stock equals kOwned. The stock list must be at least as long
// as the catalogue, or at() throws.
int DrawOwned(const std::vector<int>& stock, std::size_t catalogueSize)
{
    std::vector<int> owned;
    for (std::size_t id = 0; id < catalogueSize; ++id) {
        if (stock.at(id) == kOwned) {
            owned.push_back(static_cast<int>(id));
        }
    }
    return engine::RandomItem(owned);
}

/// The bounds of a model's height factor.
struct Build {
    float shortest;
    float tallest;
};

constexpr Build kUsualBuild{1.0f, 1.025f};
constexpr Build kTallBuild{1.0125f, 1.05f};

/// In whole hundredths.
float DrawHeight(Build build)
{
    // A draw of 1.0375 becomes 103.75, rounds to 104 and gives 1.04.
    return engine::Round(engine::RandomFloat(build.shortest, build.tallest) * 100) * 0.01f;
}

// Reads rank and classType, so both must be set before the call.
void DrawExperienceAndStats(SquadHero& hero)
{
    const auto draw = [&hero](const auto& caps) {
        const int cap = caps.at(hero.classType);
        // A single draw is multiplied by the ranks above the first, so a hero of rank 1 has
        // exactly the cap. With a cap of 10, rank 3 and a draw of 4, the stat is 10 + 2 * 4 = 18.
        return cap + (hero.rank - 1) * engine::RandomInt(0, cap + 1);
    };
    hero.xp = PlayerSquad::CreateRandomXP(hero.rank, hero.classType);
    hero.health = static_cast<float>(draw(Constants::healthCaps));
    hero.stamina = static_cast<float>(draw(Constants::staminaCaps));
    hero.accuracy = draw(Constants::accuracyCaps);
    hero.dexterity = draw(Constants::dexterityCaps);
    hero.strength = draw(Constants::strengthCaps);
}

std::string DefaultName(const SquadHero& hero, LanguageType language)
{
    return language == LanguageType::en ? engine::UpperCase(hero.className)
                                        : Constants::classNames.at(static_cast<int>(language)).at(hero.classType);
}

// Tries each language, because the name may have been given while another one was set. A chosen
// name that happens to match one of them counts as a default name too.
bool HasDefaultName(const SquadHero& hero)
{
    return std::ranges::any_of(std::views::iota(0, kLanguageCount), [&hero](int language) {
        return hero.heroName == DefaultName(hero, static_cast<LanguageType>(language));
    });
}

} // namespace

void PlayerSquad::OnCreate()
{
    BecomeSharedInstance(*this);
}

void PlayerSquad::OnActivate()
{
    for (int slot = 0; slot < kSquadSize; ++slot) {
        const int gear = slot == kSquadSize - 1 ? SquadHero::kNone : 0;
        playerSquad.push_back(
            std::make_shared<SquadHero>(SquadHero{.head = gear, .body = gear, .legs = gear, .uniform = gear}));
    }

    CheckSaveFile();
    RosterDbHeroScript& table = *Values().rosterdbHeroScript;
    table.FetchRosterData();
    // Meaningful only after the fetch above, since it tells whether that read found rows.
    if (dataExists) {
        std::ranges::for_each(table.rosterDatabaseList, [this](const SquadHero& hero) { Restore(hero); });
        return;
    }
    // The first save point of a new game writes it.
    if (Values().playerRoster.empty()) {
        CreateStartingRoster();
    }
}

// Takes the hero by value, so the repairs reach the roster but not the fetched list.
void PlayerSquad::Restore(SquadHero stored) const
{
    if (stored.className.empty()) {
        stored.className = _heroClass.at(stored.classType).className;
    }
    // The game was closed in mid-battle, so no results will ever come to clear this.
    if (stored.medBay == SquadHero::kDiedAbove) {
        stored.medBay.clear();
        stored.MarkChanged();
    }
    CreateExistingHero(std::move(stored));
}

void PlayerSquad::CreateStartingRoster()
{
    for (int heroClass = 0; heroClass < kHeroClassCount; ++heroClass) {
        // The loop number serves as class, roster id and, below, squad place, so each class gets
        // one hero.
        SquadHero hero = IssuedHero(heroClass, heroClass, 1);
        if (hero.IsFamiliar()) {
            hero.uniform = 0;
            engine::LogInfo(">TALL:{}", engine::FloatText(hero.tall));
        }
        // The tutorial has the player add the gunner.
        hero.inSquad = hero.Class() == ClassType::gunner ? SquadHero::kInRoster : SquadHero::kInSquad;
        hero.squadMember = heroClass;
        CreateExistingHero(std::move(hero));
    }
}

HeroPtr PlayerSquad::CreateNewHero(int heroClass, int familiarType, int rosterID, bool isDefault, int rank, int inSquad)
{
    SquadHero hero = IssuedHero(heroClass, rosterID, rank);
    hero.inSquad = inSquad;
    // Replaces the English name from IssuedHero: a default hero is named after its class in the
    // current language, another one gets a call sign, which may repeat.
    hero.heroName = isDefault ? DefaultName(hero, Values().Language()) : std::string(engine::RandomItem(kCallSigns));
    if (hero.IsFamiliar()) {
        hero.prefabNum = familiarType;
        if (hero.IsCandidate()) {
            hero.MarkChanged();
        }
    } else if (!isDefault) {
        // Overwrites the standard gear from IssuedHero. Default heroes keep it, and familiars keep
        // kNone.
        DrawGear(hero);
    }
    return CreateExistingHero(std::move(hero));
}

// The returned pointer shares the hero with the roster, so a change made through it is seen there
// as well.
HeroPtr PlayerSquad::CreateExistingHero(SquadHero hero)
{
    return Values().playerRoster.emplace_back(std::make_shared<SquadHero>(std::move(hero)));
}

void PlayerSquad::TranslateDefaultNames()
{
    for (const HeroPtr& hero : Values().playerRoster) {
        const std::string name = DefaultName(*hero, Values().Language());
        // The first test keeps heroes whose name is already right from being marked as changed.
        if (hero->heroName != name && HasDefaultName(*hero)) {
            hero->heroName = name;
            hero->MarkChanged();
        }
    }
}

SquadHero PlayerSquad::IssuedHero(int heroClass, int rosterID, int rank)
{
    const std::string& className = _heroClass.at(heroClass).className;
    SquadHero hero{.classType = heroClass,
                   .heroName = engine::UpperCase(className),
                   .className = className,
                   .rank = rank,
                   .rosterID = rosterID};
    if (hero.IsFamiliar()) {
        hero.head = hero.body = hero.legs = hero.weapon = hero.uniform = SquadHero::kNone;
        hero.tall = DrawHeight(kUsualBuild);
    } else {
        hero.head = kDefaultHead;
        hero.body = kDefaultBody;
        hero.legs = kDefaultLegs;
        hero.weapon = kDefaultWeapon;
        DrawUniform(hero);
    }
    // Comes after class and rank are filled in, because both the experience and the stats are
    // drawn from them.
    DrawExperienceAndStats(hero);
    return hero;
}

// Deals uniforms like cards from a pack: each one drawn leaves the list, so none repeats until all
// kUniformsPerSet are gone and the list is refilled. The list outlives the call, so the rule holds
// from one hero to the next.
void PlayerSquad::DrawUniform(SquadHero& hero)
{
    if (skinList_.empty()) {
        skinList_.resize(kUniformsPerSet);
        std::iota(skinList_.begin(), skinList_.end(), 0);
    }
    const int place = engine::RandomIndex(skinList_);
    hero.uniform = skinList_.at(place);
    hero.tall = DrawHeight(place % 2 == 1 ? kTallBuild : kUsualBuild);
    skinList_.erase(skinList_.begin() + place);
}

void PlayerSquad::DrawGear(SquadHero& hero) const
{
    const DefaultGameValues& values = Values();
    hero.head = DrawOwned(values.headsQty, heroHeads.size());
    hero.body = DrawOwned(values.bodiesQty, heroBodies.size());
    hero.legs = DrawOwned(values.legsQty, heroLegs.size());

    std::vector<int> weapons;
    for (const engine::Template& weapon : _heroClass.at(hero.classType).weapon) {
        // The remainder turns an upgraded weapon into its base weapon: 85 % 61 = 24, and 24 stays
        // 24. A class that lists both forms enters the same id twice, which doubles its chance.
        const int baseID = weapon.Get<ShootScript>().weaponID % kBaseWeaponCount;
        if (values.weaponsQty.at(baseID) < kNotOwned) {
            weapons.push_back(baseID);
        }
    }
    hero.weapon = engine::RandomItem(weapons);
}

// Sums the steps from rank to rank. The first two steps are equal, and later ones grow by one,
// two, three times the base and so on. With a base of 100 and a multiplier of 2, the steps are
// 200, 200, 300 and 500, so the bounds of ranks 1 to 4 are 200, 400, 700 and 1200.
int PlayerSquad::RankBound(int rank, int heroClass)
{
    const int base = Constants::classBaseXP.at(heroClass);
    int step = Constants::heroBaseMultiplier * base;
    int bound = 0;
    for (int reached = 0; reached < rank; ++reached) {
        step += std::max(reached - 1, 0) * base;
        bound += step;
    }
    return bound;
}

int PlayerSquad::CreateRandomXP(int rank, int heroClass)
{
    // Ranks below 1 are treated as rank 1, which keeps the lower bound at 0.
    rank = std::max(rank, 1);
    return engine::RandomInt(RankBound(rank - 1, heroClass), RankBound(rank, heroClass));
}

const ShootScript& PlayerSquad::Weapon(int id) const
{
    return heroWeapons.at(id).Get<ShootScript>();
}

const std::vector<engine::Template>& PlayerSquad::ArmourList(ArmourType slot) const
{
    // The order must match the values of ArmourType, which index this array. A value beyond it
    // makes at() throw.
    return *std::array{&heroHeads, &heroBodies, &heroLegs, &heroEquip, &heroPack}.at(static_cast<std::size_t>(slot));
}

const ArmourScript& PlayerSquad::Armour(ArmourType slot, int id) const
{
    return ArmourList(slot).at(id).Get<ArmourScript>();
}

const engine::Material& PlayerSquad::SkinOf(const SquadHero& hero) const
{
    // With 8 uniforms to a set, fatigues 2 and uniform 3 give skin 2 * 8 + 3 = 19.
    return hero.IsFamiliar() ? familiarSkins.at(hero.prefabNum)
                             : heroSkins.at(hero.fatigues * kUniformsPerSet + hero.uniform);
}

const engine::Sprite& PlayerSquad::FaceOf(const SquadHero& hero) const
{
    return hero.IsFamiliar() ? familiarSprites.at(hero.prefabNum) : humanSprites.at(hero.uniform);
}

engine::Instant PlayerSquad::UnixTimeStampToDateTime(double seconds)
{
    return engine::Instant(std::chrono::round<engine::Instant::duration>(std::chrono::duration<double>(seconds)));
}

// Gives elapsed time, not a point in time, so it does not undo UnixTimeStampToDateTime. A date in
// the future gives a negative number.
double PlayerSquad::ConvertToTimestamp(engine::Instant date)
{
    return std::chrono::duration<double>(Now() - date).count();
}

} // namespace game

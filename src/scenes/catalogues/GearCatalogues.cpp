/*
 * Reads weapons, armour and carried items from YAML into lists in which an entry's place is its
 * id. ReadWeapon and ReadArmour check one entry against its own limits; the functions that call
 * them then check rules over the whole list, such as unique keys and the spread of stars. The
 * lists live in function-local statics, so a file is read at the first request and a failed read
 * is tried again at the next.
 */
#include "core/Constants.h"
#include "core/PlayerSquad.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/catalogues/Reading.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

namespace game::scenes {

namespace {

using engine::Yaml;

/// The most that gear of each star type can have.
constexpr std::array kStarsOfType{6, 4, 6, 4};
// Must follow the order of ArmourType, because ReadArmour indexes it by the enumerator. The words
// name both the lists in the file and the folders of the models.
constexpr std::array kSlotNames{"head", "body", "legs", "equip", "pack"};
/// By slot: the rules name pieces up to these ids.
constexpr std::array<std::size_t, 5> kLeastPieces{39, 8, 1, 1, 1};
// A word's place becomes the ClassType, so the order must match that enum. The familiar is not
// listed and cannot be a bonus.
constexpr std::array kSoldierClassNames{"gunner", "recon", "sniper", "medic"};

using Stars = std::set<std::pair<int, int>>;

WeaponRecord ReadWeapon(const Yaml& entry, int id, const Yaml& types)
{
    entry.AllowOnly({"id", "name", "model", "type", "rarity", "damage", "burst", "weight", "range", "is", "rate",
                     "velocity", "ammo", "shot", "tail"});
    WeaponRecord weapon;
    // A range of one value: the written id must equal the entry's place, so an entry inserted or
    // removed in the middle is noticed.
    weapon.id = Between(id, id, entry["id"]);
    weapon.name = entry.Get<std::string>("name");
    weapon.model = entry.Get<std::string>("model");
    weapon.type = OneOf<WeaponType>(kWeaponTypeNames, entry["type"]);
    // lower_bound finds the first bound that is not below the id, so an id equal to a bound still
    // belongs to that star type. This must come before the rarity, whose limit depends on it: type
    // 1 allows 1 to 4 stars, type 2 allows 1 to 6.
    weapon.starType = static_cast<int>(std::ranges::lower_bound(Constants::weaponAllocation, id) -
                                       Constants::weaponAllocation.begin());
    weapon.rarity = Between(1, kStarsOfType.at(weapon.starType), entry["rarity"]);
    weapon.damage = Between(1.0f, 1000.0f, entry["damage"]);
    weapon.burst = Between(1, 20, entry["burst"]);
    weapon.weight = Between(0.1f, 50.0f, entry["weight"]);
    weapon.range = Between(1, 10, entry["range"]);

    const Yaml& type = types[entry.Get<std::string>("type")];
    // The entry's own value wins; otherwise the value shared by its weapon type is used.
    const auto own = [&](std::string_view key) { return entry.Has(key) ? entry[key] : type[key]; };
    weapon.rateOfFire = Between(10.0f, 2000.0f, own("rate"));
    weapon.velocity = Between(100.0f, 10000.0f, own("velocity"));
    // There must be ammo for at least one burst: with a burst of 3, a value of 2 is refused.
    weapon.maxAmmo = Between(weapon.burst, 1000, own("ammo"));
    weapon.shot = own("shot").As<std::string>();
    weapon.tail = own("tail").As<std::string>();
    ReadFlags(entry, {{"shotgun", &weapon.shotgun},
                      {"singleshot", &weapon.singleshot},
                      {"flamethrower", &weapon.flamethrower},
                      {"antiviral", &weapon.antiviral},
                      {"silencer", &weapon.silencer},
                      {"redDot", &weapon.redDot},
                      {"laser", &weapon.laser},
                      {"criticalShot", &weapon.criticalShot}});

    // The list is two halves of kBaseWeaponCount. The rules below hold for the same places in
    // both, so the id is reduced to its place within its half.
    const int baseID = id % kBaseWeaponCount;
    Require(weapon.antiviral == (baseID >= kBaseWeaponCount - 2), entry,
            "the last two of each half, and only they, are antiviral");
    Require(baseID != kDefaultWeapon || weapon.type == WeaponType::pistol, entry, "a recruit's weapon is a pistol");
    return weapon;
}

std::vector<WeaponRecord> ReadWeapons()
{
    const Yaml file = Yaml::Load("catalogues/weapons.yaml");
    std::vector<WeaponRecord> weapons;
    Stars findable;
    for (const Yaml& entry : Exactly(std::size_t{2} * kBaseWeaponCount, file["weapons"])) {
        // The id is worked out before the list grows, so the first weapon gets 0. The reference is
        // good until the next emplace_back.
        const WeaponRecord& weapon =
            weapons.emplace_back(ReadWeapon(entry, static_cast<int>(weapons.size()), file["types"]));
        // Scavenging never finds weapon 0.
        if (weapon.id > 0) {
            findable.emplace(weapon.starType, weapon.rarity);
        }
    }
    // The set drops duplicates, so its size is the number of different pairs of star type and
    // rarity.
    Require(findable.size() == Constants::regionStarRarity.size(), file["weapons"],
            "every province needs a weapon with its stars");
    return weapons;
}

ArmourRecord ReadArmour(const Yaml& entry, int id, ArmourType slot)
{
    if (slot == ArmourType::head) {
        entry.AllowOnly({"id", "name", "key", "stars", "defense", "accuracy", "scream", "gas", "stomp", "classBonus"});
    } else {
        entry.AllowOnly({"id", "name", "key", "stars", "defense", "accuracy"});
    }
    // A missing key means 0. Slots other than the head may not have these keys, so their values
    // stay 0.
    const auto percent = [&entry](std::string_view key) {
        return entry.Has(key) ? Between(0.0f, 100.0f, entry[key]) : 0;
    };
    ArmourRecord armour;
    armour.id = Between(id, id, entry["id"]);
    armour.type = slot;
    armour.name = entry.Get<std::string>("name");
    armour.key = entry.Get<std::string>("key");
    armour.model = fmt::format("armour/{}/{}", kSlotNames.at(static_cast<std::size_t>(slot)), armour.key);
    const std::vector<Yaml>& stars = Exactly(2, entry["stars"]);
    armour.starType = Between(0, static_cast<int>(kStarsOfType.size()) - 1, stars.front());
    // Stars are a pair, type and then rarity: [1, 4] passes, but [1, 5] does not, because type 1
    // has at most 4.
    armour.rarity = Between(1, kStarsOfType.at(armour.starType), stars.back());
    armour.defense = Between(0, 100, entry["defense"]);
    armour.accAdjustment = Between(-100, 100, entry["accuracy"]);
    armour.scream = percent("scream");
    armour.gas = percent("gas");
    armour.stomp = percent("stomp");
    if (entry.Has("classBonus")) {
        armour.classBonus = OneOf<ClassType>(kSoldierClassNames, entry["classBonus"]);
    }
    return armour;
}

std::vector<std::vector<ArmourRecord>> ReadAllArmour()
{
    const Yaml file = Yaml::Load("catalogues/armour.yaml");
    std::vector<std::vector<ArmourRecord>> slots;
    // Shared by all slots, so a piece for the head and a pack cannot have the same key either.
    std::set<std::string> keys;
    Stars findable;
    for (const ArmourType slot : kArmourTypes) {
        // Until emplace_back below, the size of `slots` is the index of the slot being read.
        // ArmourCatalogue later indexes by enumerator, so kArmourTypes must run in enumerator
        // order.
        const Yaml& list = file[kSlotNames.at(slots.size())];
        Require(list.Items().size() >= kLeastPieces.at(slots.size()), list, "there are too few pieces");
        std::vector<ArmourRecord>& pieces = slots.emplace_back();
        for (const Yaml& entry : list.Items()) {
            const ArmourRecord& piece = pieces.emplace_back(ReadArmour(entry, static_cast<int>(pieces.size()), slot));
            Require(keys.insert(piece.key).second, entry, "another piece has this key");
            findable.emplace(piece.starType, piece.rarity);
        }
    }
    Require(findable.size() == Constants::regionStarRarity.size(), file, "every province needs a piece with its stars");
    return slots;
}

std::vector<EquipClass> ReadItems(std::string_view list, std::size_t count, LootType type)
{
    const Yaml file = Yaml::Load("catalogues/items.yaml");
    std::vector<EquipClass> items;
    for (const Yaml& entry : Exactly(count, file[list])) {
        entry.AllowOnly({"name", "icon", "rarity", "quantity"});
        items.push_back({entry.Get<std::string>("name"), static_cast<int>(items.size()), type,
                         engine::Sprite(entry.Get<std::string>("icon")), Between(1, kMostStars, entry["rarity"]),
                         Between(1, 99, entry["quantity"])});
    }
    Require(std::ranges::count(items, 1, &EquipClass::rarity) > 0, file[list], "one item must be of rarity 1");
    return items;
}

} // namespace

const std::vector<WeaponRecord>& WeaponCatalogue()
{
    static const auto weapons = ReadWeapons();
    return weapons;
}

const std::vector<ArmourRecord>& ArmourCatalogue(ArmourType slot)
{
    static const auto slots = ReadAllArmour();
    return slots.at(static_cast<std::size_t>(slot));
}

const std::vector<EquipClass>& EquipItemCatalogue()
{
    // The expected count is that of the titles, so an item added to the file needs a title as
    // well.
    static const auto items = ReadItems("equipment", Constants::equipTitle.at(0).size(), LootType::equipitem);
    return items;
}

const std::vector<PackClass>& PackItemCatalogue()
{
    static const auto items = ReadItems("pack", Constants::packTitle.at(0).size(), LootType::packitem);
    return items;
}

} // namespace game::scenes

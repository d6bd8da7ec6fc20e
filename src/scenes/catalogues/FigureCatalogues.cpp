/*
 * Reads the hero classes, familiars and enemies from two YAML files into records whose place in
 * the list is their enumerator or kind. A reader asks for an exact number of entries and takes the
 * list's current size as the next type; for classes and enemies, Name then confirms that the entry
 * belongs there. The public functions keep the finished lists in function-local statics: the first
 * call reads and checks the file, later calls return the same list, and a reader that throws is
 * run again at the next call.
 */
#include "core/Constants.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/catalogues/Reading.h"

#include <algorithm>
#include <array>

namespace game::scenes {

namespace {

using engine::Yaml;

// Ties the file's order to the enum: with two entries swapped, this fails instead of giving one
// type the other's values.
std::string Name(const Yaml& entry, std::string_view expected)
{
    Require(entry.Get<std::string>("name") == expected, entry, fmt::format("this is the place of {}", expected));
    return std::string(expected);
}

std::vector<ClassRecord> ReadClasses()
{
    const Yaml file = Yaml::Load("catalogues/heroes.yaml");
    std::vector<ClassRecord> classes;
    for (const Yaml& entry : Exactly(kHeroClassCount, file["classes"])) {
        entry.AllowOnly({"name", "color", "weapons"});
        const auto type = static_cast<ClassType>(classes.size());
        ClassRecord record{type, Name(entry, NameOf(type)), entry.Get<engine::Color>("color")};
        for (const Yaml& weapon : entry["weapons"].Items()) {
            record.weapons.push_back(OneOf<WeaponType>(kWeaponTypeNames, weapon));
        }
        // Must stand before the move below, which empties the record's list. The familiar is
        // exempt and may list no pistol.
        Require(type == ClassType::familiar || std::ranges::count(record.weapons, WeaponType::pistol) > 0, entry,
                "every soldier must be able to carry a pistol");
        classes.push_back(std::move(record));
    }
    return classes;
}

std::vector<FamiliarRecord> ReadFamiliars()
{
    const Yaml file = Yaml::Load("catalogues/heroes.yaml");
    std::vector<FamiliarRecord> familiars;
    // One entry for each base health, so a kind is also a valid index into familiarBaseHealth.
    for (const Yaml& entry : Exactly(Constants::familiarBaseHealth.size(), file["familiars"])) {
        entry.AllowOnly({"name", "model", "front"});
        familiars.push_back({static_cast<int>(familiars.size()), entry.Get<std::string>("name"),
                             entry.Get<std::string>("model"), entry.Get<float>("front")});
    }
    return familiars;
}

EnemyRecord ReadEnemy(const Yaml& entry, EnemyClassName type)
{
    entry.AllowOnly({"name", "looks", "gaits", "aim", "size", "front", "trapX", "speed", "is"});
    EnemyRecord enemy{type, Name(entry, NameOf(type))};
    enemy.models.push_back("enemies/" + enemy.className);
    if (entry.Has("looks")) {
        for (const std::string& look : entry["looks"].AsList<std::string>()) {
            enemy.models.push_back("enemies/" + look);
        }
    }
    // Enumerators below zombieBoar share the zombie controllers and are told apart by gait; from
    // zombieBoar on, an enemy has one controller, named after its class.
    if (type < EnemyClassName::zombieBoar) {
        for (const std::string& gait : entry["gaits"].AsList<std::string>()) {
            enemy.controllers.push_back("Zombie_anim_" + gait);
        }
        Require(!enemy.controllers.empty(), entry, "a zombie needs a gait");
    } else {
        enemy.controllers.push_back(enemy.className);
    }
    enemy.aimPosGroup = Between(0, static_cast<int>(Constants::enemy_aimPos.size()) - 1, entry["aim"]);
    enemy.size = entry.Get<engine::Vec3>("size");
    enemy.frontY = entry.Get<float>("front");
    // Without an entry the record's own defaults stay: trapX 0 and speed 1.
    enemy.trapX = entry.Get("trapX", enemy.trapX);
    enemy.walkSpeed = entry.Get("speed", enemy.walkSpeed);
    ReadFlags(entry, {{"exploder", &enemy.isExploder},
                      {"stomper", &enemy.isStomper},
                      {"screamer", &enemy.isScreamer},
                      {"spitter", &enemy.isSpitter},
                      {"gasser", &enemy.isGasser},
                      {"charger", &enemy.isCharger},
                      {"hitsAfterCharge", &enemy.hitsAfterCharge}});

    Require(enemy.walkSpeed > 0, entry, "an enemy that cannot walk never ends its turn");
    // The class name's own model counts too, so one extra look makes two models and is refused,
    // while none or two extra pass.
    Require(type != EnemyClassName::zombiePolice || enemy.models.size() != 2, entry,
            "the police have one look, or at least three");
    // Exploding, gas and charging are not counted: a spitter may also be a gasser, but not a
    // stomper.
    Require(std::ranges::count(std::array{enemy.isStomper, enemy.isScreamer, enemy.isSpitter}, true) <= 1, entry,
            "an enemy has only one attack from afar");
    return enemy;
}

std::vector<EnemyRecord> ReadEnemies()
{
    const Yaml file = Yaml::Load("catalogues/enemies.yaml");
    std::vector<EnemyRecord> enemies;
    for (const Yaml& entry : Exactly(kEnemyClassCount, file)) {
        enemies.push_back(ReadEnemy(entry, static_cast<EnemyClassName>(enemies.size())));
    }
    return enemies;
}

} // namespace

const std::vector<ClassRecord>& ClassCatalogue()
{
    static const auto classes = ReadClasses();
    return classes;
}

const std::vector<FamiliarRecord>& FamiliarCatalogue()
{
    static const auto familiars = ReadFamiliars();
    return familiars;
}

const std::vector<EnemyRecord>& EnemyCatalogue()
{
    static const auto enemies = ReadEnemies();
    return enemies;
}

} // namespace game::scenes

#pragma once

#include "base/GoalClass.h"
#include "core/ClassType.h"
#include "core/EnemyClassName.h"
#include "core/EquipClass.h"
#include "core/GameLocations.h"
#include "engine/scene/Math.h"
#include "heroes/ArmourType.h"
#include "heroes/WeaponType.h"

#include <string>
#include <vector>

// The files of "assets/catalogues" as plain records. Each is read and checked once; a bad entry throws an AssetError.
// Saves hold the ids, which are the places in these lists, so a catalogue may grow but is never reordered.
namespace game::scenes {

struct WeaponRecord {
    int id = 0;
    std::string name;
    std::string model;
    /// The clip of its shot. Automatic fire is a loop, and ends with `tail`.
    std::string shot;
    std::string tail;
    WeaponType type = WeaponType::none;
    int rarity = 1;
    int starType = 0;
    float damage = 0;
    int burst = 1;
    float weight = 0;
    int range = 1;
    float rateOfFire = 0;
    float velocity = 0;
    int maxAmmo = 0;
    bool shotgun = false;
    bool singleshot = false;
    bool flamethrower = false;
    bool antiviral = false;
    bool silencer = false;
    bool redDot = false;
    bool laser = false;
    bool criticalShot = false;
};

struct ArmourRecord {
    int id = 0;
    ArmourType type = ArmourType::head;
    std::string name;
    /// The name of its template and of its object on a soldier; no two pieces share one.
    std::string key;
    /// "armour/", the slot and the key.
    std::string model;
    int starType = 0;
    int rarity = 1;
    int defense = 0;
    int accAdjustment = 0;
    float scream = 0;
    float gas = 0;
    float stomp = 0;
    ClassType classBonus = ClassType::none;
};

struct ClassRecord {
    ClassType type = ClassType::none;
    std::string className;
    engine::Color color;
    std::vector<WeaponType> weapons;
};

struct FamiliarRecord {
    int kind = 0;
    std::string name;
    std::string model;
    /// From its middle to its nose.
    float frontY = 0;
};

struct EnemyRecord {
    EnemyClassName type{};
    std::string className;
    /// One for each look; the first is "enemies/" and the class name.
    std::vector<std::string> models;
    /// The names of its animation controllers.
    std::vector<std::string> controllers;
    int aimPosGroup = 0;
    /// The box that shots must touch: width, height and length.
    engine::Vec3 size{1};
    float frontY = 0;
    float trapX = 0;
    /// Only the bosses take their speed from here.
    float walkSpeed = 1;
    bool isExploder = false;
    bool isStomper = false;
    bool isScreamer = false;
    bool isSpitter = false;
    bool isGasser = false;
    bool isCharger = false;
    bool hitsAfterCharge = false;
};

/// A province on the campaign map and on the scavenging chart, in the map's units: x east, y north.
struct ProvincePlace {
    /// Of its shape's picture, which has `size`.
    engine::Vec2 centre;
    engine::Vec2 size;
    /// Where its name and lock stand.
    engine::Vec2 heart;
    /// One for each of its missions, in playing order; the last is its bunker.
    std::vector<engine::Vec2> missions;
};

struct MapPlaces {
    std::vector<ProvincePlace> provinces;
    /// One for each island mission, in order.
    std::vector<engine::Vec2> islands;
};

struct NewGameRecord {
    int gold = 0;
    int resources = 0;
    float energy = 0;
    int baseXP = 1;
    int belt = 0;
};

/// Reads every catalogue and the English text tables before anything else is loaded or saved. A damaged or missing
/// file throws a FatalError that names its file, line and reason.
void ReadAllCatalogues();

const NewGameRecord& NewGame();
const std::vector<WeaponRecord>& WeaponCatalogue();
const std::vector<ArmourRecord>& ArmourCatalogue(ArmourType slot);
const std::vector<EquipClass>& EquipItemCatalogue();
const std::vector<PackClass>& PackItemCatalogue();
const std::vector<ClassRecord>& ClassCatalogue();
const std::vector<FamiliarRecord>& FamiliarCatalogue();
const std::vector<EnemyRecord>& EnemyCatalogue();
const std::vector<GameLocations>& LocationCatalogue();
const std::vector<GoalClass>& GoalCatalogue();
const MapPlaces& MapCatalogue();

} // namespace game::scenes

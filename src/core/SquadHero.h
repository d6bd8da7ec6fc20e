#pragma once

#include "core/ClassType.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

/// Of a hero, and of a piece of gear.
inline constexpr int kMostStars = 6;
/// A hero may be promoted once for every so many ranks.
inline constexpr int kRanksPerStar = 10;
/// What each rank gives to share out among the stats, and the most that a stat can reach.
inline constexpr int kPointsPerRank = 5;
inline constexpr int kHighestStat = 99;
inline constexpr int kSquadSize = 5;

/// One hero, as the roster holds and the Heroes table stores it. A new record is an empty squad slot.
struct SquadHero {
    /// The values of `inSquad`.
    static constexpr int kInSquad = 0;
    static constexpr int kInRoster = -1;
    static constexpr int kCandidate = -9;
    /// No slot, class, id or piece of gear.
    static constexpr int kNone = -1;
    /// The `medBay` of a hero who fell above ground, until the mission's results deal with it.
    static constexpr std::string_view kDiedAbove = "diedAbove";

    int inSquad = kInRoster;
    /// The squad slot.
    int squadMember = kNone;
    int classType = kNone;
    std::string heroName;
    std::string className;
    /// The hero's model, while a battle or the victory scene shows it.
    engine::Ref<engine::SceneObject> prefab;
    /// A familiar's kind; 0 for humans.
    int prefabNum = 0;
    int head = 0;
    int body = 0;
    int legs = 0;
    int equip = kNone;
    int pack = kNone;
    int weapon = 0;
    int xp = 0;
    int rank = 0;
    float health = 0;
    float stamina = 0;
    int accuracy = 0;
    int dexterity = 0;
    int strength = 0;
    /// The model's height factor.
    float tall = 0;
    /// 1 while the record has changes that are not stored yet.
    int willpower = 0;
    int skill = 0;
    int uniform = 0;
    /// The sums over the armour worn, as of the last PlayerSquad::GetAccuracy and GetDexterity.
    int armourAcc = 0;
    int armourDex = 0;
    /// Empty while fit; kDiedAbove; or the time stamp at which the hero leaves the med bay.
    std::string medBay;
    int rosterID = kNone;
    int missions = 0;
    int stars = 0;
    /// The set of uniforms.
    int fatigues = 0;

    ClassType Class() const { return static_cast<ClassType>(classType); }
    bool IsFamiliar() const { return Class() == ClassType::familiar; }
    bool IsInSquad() const { return inSquad >= kInSquad; }
    bool IsCandidate() const { return inSquad == kCandidate; }
    void MarkChanged() { willpower = 1; }
    void MarkStored() { willpower = 0; }
    bool HasChanged() const { return willpower == 1; }

    bool operator==(const SquadHero&) const = default;
};

/// The roster, the batches for the database and the screens all share one record of each hero. So do the squad slots
/// while the roster scene is open; elsewhere a slot has a copy of its own, which the battle may write to.
using HeroPtr = std::shared_ptr<SquadHero>;

} // namespace game

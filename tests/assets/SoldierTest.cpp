#include "battle/units/ShootScript.h"
#include "core/PlayerSquad.h"
#include "core/StartedGame.h"
#include "engine/animation/Animator.h"
#include "engine/render/Measure.h"
#include "engine/render/Model.h"
#include "heroes/Gear.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/catalogues/Reading.h"
#include "scenes/templates/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace game::scenes {
namespace {

using Soldier = StartedGame;

struct Load {
    int triangles = 0;
    std::string names;

    auto operator<=>(const Load&) const = default;
};

TEST_F(Soldier, HeCanWearEveryPieceAndTheHeaviestOutfitAndWeaponKeepToHisBudget)
{
    constexpr int kTriangleBudget = 1500;

    Load weapon;
    for (const WeaponRecord& record : WeaponCatalogue()) {
        engine::SceneObject model(record.name);
        engine::BuildModel(model, record.model);
        weapon = std::max(weapon, Load{engine::TriangleCount(model), record.model});
    }

    engine::SceneObject soldier("soldier");
    engine::BuildModel(soldier, "heroes/soldier");
    for (const engine::Material& uniform : Squad().heroSkins) {
        engine::PaintModel(soldier, uniform);
        Load mix{engine::TriangleCount(soldier) + weapon.triangles, weapon.names};
        for (const ArmourType slot : kArmourTypes) {
            Load heaviest;
            for (const ArmourRecord& armour : ArmourCatalogue(slot)) {
                const engine::Ref<engine::SceneObject> piece = soldier.FindChild(armour.key);
                ASSERT_TRUE(piece) << armour.key;
                heaviest = std::max(heaviest, Load{engine::TriangleCount(*piece), armour.key});
            }
            mix.triangles += heaviest.triangles;
            mix.names += ", " + heaviest.names;
        }
        EXPECT_LE(mix.triangles, kTriangleBudget) << uniform.Name() << " with " << mix.names;
    }
}

/// Where a soldier's gun is in one frame of a clip, in his own space.
struct Hold {
    engine::Vec3 muzzle;
    /// The way that a shot leaves it.
    engine::Vec3 barrel;
};

class Stance {
public:
    /// Where these bones lie in a frame of a clip, in the soldier's own space.
    std::map<std::string, engine::Vec3> Bones(std::string_view clip, float seconds,
                                              const std::vector<std::string>& names) const
    {
        soldier_.Get<engine::Animator>().ShowPose(clip, seconds);
        std::map<std::string, engine::Vec3> bones;
        for (const std::string& name : names) {
            bones[name] = soldier_.ToLocal(soldier_.FindDescendant(name)->Position());
        }
        return bones;
    }

    explicit Stance(int weaponId)
        : soldier_(SoldierTemplate().Copy()),
          weapon_(Squad().heroWeapons.at(weaponId).Copy(soldier_.FindDescendant("WeaponContainer")).Get<ShootScript>())
    {
        soldier_.Get<engine::Animator>().SetController(weapon_.animeController);
    }

    Hold In(std::string_view clip, float seconds) const
    {
        constexpr engine::Vec3 kAlongBarrel{-1, 0, 0};

        soldier_.Get<engine::Animator>().ShowPose(clip, seconds);
        const engine::Quat unturn = glm::inverse(soldier_.Rotation());
        return {soldier_.ToLocal(weapon_.tracerSpawnPoint->Position()),
                unturn * weapon_.Object().Rotation() * kAlongBarrel};
    }

private:
    engine::SceneObject& soldier_;
    const ShootScript& weapon_;
};

float DegreesBetween(engine::Vec3 a, engine::Vec3 b)
{
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

float DegreesAside(engine::Vec3 barrel)
{
    return std::abs(glm::degrees(std::atan2(barrel.x, barrel.z)));
}

/// Whether a shot from there flies ahead: lifted a little, but not turned aside.
void ExpectAhead(const Hold& hold, const std::string& what)
{
    constexpr float kMostAside = 0.5f;
    constexpr float kMostLift = 4;

    EXPECT_LT(DegreesAside(hold.barrel), kMostAside) << what;
    EXPECT_LT(DegreesBetween(hold.barrel, engine::kForward), kMostLift) << what;
    EXPECT_GE(hold.barrel.y, 0) << what;
}

// Shots fly where the barrel points, so an aimed or firing gun points ahead, however it is canted. Between shots it is
// lowered, and a stranger tells the one who fires from those who wait by how far it has come up.
TEST_F(Soldier, EveryTypeOfGunPointsAheadToFireAndIsPlainlyLowerBetweenShots)
{
    constexpr float kLowered = 0.3f;
    constexpr float kDippedDegrees = 20;

    std::map<WeaponType, const WeaponRecord*> oneOfEachType;
    for (const WeaponRecord& record : WeaponCatalogue()) {
        oneOfEachType.try_emplace(record.type, &record);
    }
    ASSERT_EQ(oneOfEachType.size(), kWeaponTypeNames.size());

    for (const auto& [type, record] : oneOfEachType) {
        const Stance stance(record->id);
        const std::string& name = record->name;
        for (const float seconds : {0.0f, 0.6f, 1.2f}) {
            const Hold aimed = stance.In("aim", seconds);
            ExpectAhead(aimed, fmt::format("{} aiming at {} s", name, seconds));
            const Hold held = stance.In("idle", seconds);
            EXPECT_GT(aimed.muzzle.y - held.muzzle.y, kLowered) << name << " at " << seconds;
            EXPECT_GT(DegreesBetween(held.barrel, {held.barrel.x, 0, held.barrel.z}), kDippedDegrees) << name;
            EXPECT_LT(held.barrel.y, 0) << name;
        }
        for (const float seconds : {0.0f, 0.03f, 0.06f, 0.09f}) {
            ExpectAhead(stance.In("fire", seconds), fmt::format("{} firing at {} s", name, seconds));
        }
    }
}

// From the left shoulder the whole figure is the mirror image of the one at the right, hands and feet included: each
// hand holds the grip that the other held, and the shot flies straight ahead just the same.
TEST_F(Soldier, FromTheLeftShoulderEveryTypeIsTheMirrorImageOfItsAim)
{
    constexpr float kSame = 0.01f;
    const std::vector<std::string> kBones{"head",  "handL", "handR",  "forearmL", "forearmR",
                                          "footL", "footR", "weapon", "gripR"};

    std::map<WeaponType, const WeaponRecord*> oneOfEachType;
    for (const WeaponRecord& record : WeaponCatalogue()) {
        oneOfEachType.try_emplace(record.type, &record);
    }
    const auto otherSide = [](std::string name) {
        if (name.ends_with('L') || name.ends_with('R')) {
            name.back() = name.back() == 'L' ? 'R' : 'L';
        }
        return name;
    };
    for (const auto& [type, record] : oneOfEachType) {
        const Stance stance(record->id);
        for (const auto& [right, left] : {std::pair("aim", "aimLeft"), {"fire", "fireLeft"}}) {
            const float seconds = 0.05f;
            const auto atTheRight = stance.Bones(right, seconds, kBones);
            const auto atTheLeft = stance.Bones(left, seconds, kBones);
            for (const std::string& bone : kBones) {
                const std::string mirror = bone.starts_with("grip") ? bone : otherSide(bone);
                const engine::Vec3 expected = atTheRight.at(mirror) * engine::Vec3(-1, 1, 1);
                EXPECT_LT(glm::distance(atTheLeft.at(bone), expected), kSame)
                    << record->name << " " << left << " " << bone;
            }
            ExpectAhead(stance.In(left, seconds), fmt::format("{} in {}", record->name, left));
        }
    }
}

} // namespace
} // namespace game::scenes

/*
 * Gives each kind of scenery its variant, its turn and its distance from the centre line.
 * ApplyKindRule picks one rule for a copy; the rule works on the object directly and leaves the
 * distance, and where needed y, z and sways, in the Copy for Place to use afterwards. Many
 * distances grow with sceneSide_, so that wider screens spread the scenery out. Rules with a light
 * place it before they turn the copy, so that it is carried round with the prop.
 */
#include "battle/flow/PropPlacer.h"

#include "battle/flow/SceneSetter.h"
#include "core/DefaultGameValues.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <array>

// The figures in this file are the composition of the roadside: distances in field units and turns in degrees.
namespace game {
namespace {

using engine::RandomFloat;
using engine::RandomInt;
using engine::SceneObject;
using enum ScenePropName;

/// The light of a lamp or a fire hangs this far above and beside it.
constexpr float kLightReach = 10;
constexpr int kNoVariant = -1;
/// How far from the middle of a town panel the corners of its crossing lie.
constexpr int kStreetCorner = 8;
/// A prop that is turned at least this far shows its back, and its light changes sides.
constexpr int kTurnedAway = 170;

// The variants that have rules of their own, by their places in assets/catalogues/props.yaml.
namespace sign {
// The order carries rules: the first eight may stand at a crossing, and those from kStop to
// kGlobeLamp face the traffic. The numbers skipped belong to variants without a rule by name.
enum Variant {
    kHydrant,
    kPostBox,
    kStop,
    kStreetName = 6,
    kParking,
    kFirstOffCrossing,
    kGlobeLamp = 10,
    kBins,
    kPlanter,
    kBurningDrum,
    kLanternPost = 15,
    kTwinLamp,
    kNoodleCart,
    kCount
};
}
namespace pole {
/// The last two are only among the highway's poles, whose first four are others than a town's.
enum Variant { kTrafficLight, kLamp, kPower, kBanner, kTransformer, kSnapped, kWooden, kWindPump };
} // namespace pole
namespace gear {
// The first two number variants of military_green_combo and the last two those of
// military_tan_combo, which is why 8 can stand for two things.
enum Variant { kSandbagNest = 4, kJeep = 8, kFirstInLab = 8, kChemicals = 10 };
}
namespace wood {
enum Variant { kCampfire, kPrayerFlags, kStack = 4, kCookingFire, kBonfire };
}

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::ranges::find(values, value) != values.end();
}

void ShowVariant(const SceneObject& prop, int variant)
{
    if (variant != kNoVariant) {
        prop.Child(variant).SetActive(true);
    }
}

void Turn(SceneObject& prop, int yaw)
{
    prop.Turn({0, yaw, 0});
}

int About(int yaw, int slack = 10)
{
    // The upper end is exclusive: About(180) gives 170 to 189, which just reaches kTurnedAway at
    // its lowest, and About(0) gives -10 to 9.
    return yaw + RandomInt(-slack, slack);
}

/// Stands the prop with its own x along the field; at a yaw of 0 its own z points left.
void StandAlongRoad(SceneObject& prop, int yaw)
{
    prop.SetLocalEuler({yaw, -90, 90});
}

void Grow(SceneObject& prop, float amount)
{
    prop.SetLocalScale(prop.LocalScale() + amount);
}

/// Crates, grass and firewood lie close by the lanes and vary a little in size. Returns their distance.
float StrewNearby(SceneObject& prop)
{
    Grow(prop, RandomFloat(-1, 1) * 0.1f);
    return RandomFloat(5, 6);
}

void Fence(SceneObject& fence, const PropStats& entry)
{
    ShowAnyVariant(fence);
    // A layout rotation of 180 reverses the fence. On the right it gives a yaw of 0 and any other
    // rotation gives 180; on the left it is the other way round.
    StandAlongRoad(fence, (entry.propXPos > 0) == (entry.propRot == 180) ? 0 : 180);
}

void Container(SceneObject& container, int side)
{
    constexpr int kSquareVariant = 3;

    const int yaw = side < 0 ? 0 : 180;
    const bool square = ShowAnyVariant(container) == kSquareVariant;
    // The square variant stands exactly, and opposite to the others: on the left it is at 180,
    // while the rest lie between -8 and 7.
    container.SetLocalEuler({0, 0, square ? 180 - yaw : About(yaw, 8)});
}

/// A highway's signs turn like the street's that have their places.
int SignYaw(int variant, int side)
{
    using namespace sign;
    if (side == -1 && IsOneOf(variant, {kStreetName, kParking, kGlobeLamp})) {
        return About(180);
    }
    if (IsOneOf(variant, {kHydrant, kPostBox, kBins, kPlanter})) {
        return AnyYaw();
    }
    const bool facesTraffic = variant >= kStop && variant <= kGlobeLamp;
    return facesTraffic || Coin() ? About(0) : About(180);
}

void LightFire(SceneObject& light, const SceneObject& fire, bool onRight)
{
    light.SetPosition(fire.Position() + engine::Vec3(onRight ? kLightReach : -kLightReach, 0, -kLightReach));
    light.SetActive(true);
}

} // namespace

void PropPlacer::ApplyKindRule(Copy& copy)
{
    const PropStats& entry = copy.entry;
    switch (entry.propName) {
    case street_signs_combo:
        return StreetSign(copy);
    case highway_signs_combo:
        return HighwaySign(copy);
    case street_poles_combo:
        return Pole(copy, RandomInt(0, pole::kWooden));
    case highway_poles_combo:
        return Pole(copy, HighwayPoleVariant());
    case military_tan_combo:
    case military_green_combo:
        return MilitaryGear(copy);
    case barriers_combo:
        return Barrier(copy);
    case aloe_vera:
    case bush:
    case lettuce:
    case plant_1:
    case plant_2:
    case plant_3:
    case plants_combo:
        // In the middle the distance is multiplied by a side of 0, so only the turn that Plain
        // makes has an effect.
        return copy.side == 0 ? Plain(copy) : Vegetation(copy);
    case stone_a:
        return Stone(copy, 5.75f);
    case stone_b:
        return Stone(copy, 5.25f);
    case tree_1:
    case tree_2:
        return Tree(copy, 6, entry.propRot - 90);
    case tree_3:
        copy.sways = true;
        return Tree(copy, 5.75f, entry.propRot);
    case tree_4_dual_bent:
    case tree_4_dual_straight:
    case tree_4_single_bent:
    case tree_4_single_straight:
        return Tree(copy, 5.5f, entry.propRot);
    case waves:
        return Surf(copy);
    case woodpile_combo:
        return Woodpile(copy);
    case campfire_combo:
        return Campfire(copy);
    default:
        // Neither touches the copy when it returns false, so the next rule starts from a fresh
        // one.
        if (!Roadside(copy) && !Standing(copy)) {
            Plain(copy);
        }
    }
}

/// Rails, fences and parked things, which line the road.
bool PropPlacer::Roadside(Copy& copy) const
{
    SceneObject& prop = copy.object;
    const ScenePropName kind = copy.entry.propName;
    if (kind >= guard_rail_left_broken && kind <= guard_rail_straight) {
        copy.distance = 7;
        StandAlongRoad(prop, copy.side > 0 ? 180 : 0);
    } else if (kind == wood_fence_combo || kind == fence_wood_combo) {
        copy.distance = 3.5f + 0.2f * sceneSide_;
        Fence(prop, copy.entry);
    } else if (kind == fence_concrete_combo) {
        copy.distance = 4.25f + 0.1f * sceneSide_;
        Fence(prop, copy.entry);
    } else if (kind == fence_metal_combo) {
        copy.distance = 4.65f + 0.1f * sceneSide_;
        ShowAnyVariant(prop);
        StandAlongRoad(prop, Coin() ? 180 : 0);
    } else if (kind == container_combo) {
        // The far end grows with the screen: at the smallest side distance, 7.5, it is 7.025, so
        // containers there stand almost in line, and at 11.5 it is 8.025.
        copy.distance = RandomFloat(7, 5.15f + 0.25f * sceneSide_);
        Container(prop, copy.side);
    } else if (kind == vehicles) {
        copy.distance = 4.75f;
        ShowAnyVariant(prop);
        prop.SetLocalEuler({About(copy.side == -1 ? 0 : -180, 5), 90, 90});
    } else if (kind == tractor) {
        copy.distance = 5.85f;
        StandAlongRoad(prop, About(Coin() ? -90 : 90, 5));
    } else {
        return false;
    }
    return true;
}

/// Buildings, heaps and rocks, which only turn on the spot.
bool PropPlacer::Standing(Copy& copy) const
{
    SceneObject& prop = copy.object;
    const PropStats& entry = copy.entry;
    switch (entry.propName) {
    case military_signs_combo:
        copy.distance = 5;
        ShowAnyVariant(prop);
        return true;
    case stone_dual:
    case stone_triple:
        // At a side distance of 7.5 both ends are 6.65, so the stones do not vary; at 11.5 the far
        // end is 8.65.
        copy.distance = RandomFloat(6.65f, 2.9f + 0.5f * sceneSide_);
        Turn(prop, entry.propRot);
        return true;
    case crate_wood_combo:
        copy.distance = StrewNearby(prop);
        copy.y += entry.propAmount > 1 ? static_cast<float>(RandomInt(-5, 5)) : 0;
        ShowAnyVariant(prop);
        Turn(prop, AnyYaw());
        return true;
    case crate_stack:
        copy.distance = StrewNearby(prop);
        Turn(prop, Coin() ? RandomInt(-170, 190) : About(0));
        return true;
    case grass:
        copy.distance = StrewNearby(prop);
        ShowAnyVariant(prop);
        Turn(prop, AnyYaw());
        return true;
    case building_combo:
        copy.distance = 13.75f + RandomFloat(0, 0.25f);
        AssembleBuilding(prop);
        Turn(prop, entry.propRot);
        return true;
    case military_structures_combo:
        copy.distance = 9.25f + 0.1f * sceneSide_;
        ShowAnyVariant(prop);
        // Draws -90 or -180 on the left, and 0 or 90 on the right.
        Turn(prop, copy.side < 0 ? -90 - 90 * RandomInt(0, 2) : 90 * RandomInt(0, 2));
        return true;
    case watertanks_combo:
        copy.distance = 6 + 0.1f * sceneSide_;
        ShowAnyVariant(prop);
        Turn(prop, 90 * RandomInt(0, 4));
        return true;
    default:
        return false;
    }
}

void PropPlacer::Plain(Copy& copy) const
{
    copy.distance = 1.25f + 0.5f * sceneSide_;
    Turn(copy.object, copy.entry.propRot);
}

/// Only the first eight variants stand at the crossing in the middle of a panel. Now and then a place stays empty.
void PropPlacer::StreetSign(Copy& copy)
{
    using namespace sign;
    constexpr int kCrossingReach = 5;

    const bool atCrossing = std::abs(copy.entry.propYPos) <= kCrossingReach;
    const int drawn =
        atCrossing ? RandomInt(0, kFirstOffCrossing + 2) : RandomInt(Coin() ? kHydrant : kFirstOffCrossing, kCount + 1);
    // At the crossing the draw is 0 to 9, and 8 and 9 leave the place empty. Elsewhere the coin
    // makes it 0 to 18 or 8 to 18, and only 18 leaves it empty; variants from 8 on therefore come
    // up more often there.
    const int variant = drawn < (atCrossing ? kFirstOffCrossing : kCount) ? drawn : kNoVariant;
    const int yaw = SignYaw(variant, copy.side);

    copy.distance = RandomFloat(4.5f, 4.5f + 0.1f * sceneSide_);
    ShowVariant(copy.object, variant);
    if (IsOneOf(variant, {kGlobeLamp, kBurningDrum, kLanternPost, kTwinLamp, kNoodleCart})) {
        // A burning drum keeps its distance only from other drums, while the lamps share one
        // record with those of the highway signs.
        LightLamp(copy, variant, variant == kBurningDrum ? fires_ : flies_, yaw);
    }
    Turn(copy.object, yaw);
}

void PropPlacer::HighwaySign(Copy& copy)
{
    constexpr int kLamp = 8;

    copy.distance = 5.1f;
    const int variant = ShowAnyVariant(copy.object);
    // SignYaw would count the lamp's 8 among the signs that face the traffic and never turn it
    // round, so the lamp has a coin of its own.
    const int yaw = variant == kLamp ? About(Coin() ? 0 : 180) : SignYaw(variant, copy.side);
    if (variant == kLamp) {
        LightLamp(copy, variant, flies_, yaw);
    }
    Turn(copy.object, yaw);
}

void PropPlacer::LightLamp(const Copy& copy, int variant, LastLights& last, int yaw) const
{
    // The caller turns the prop after this, and the light goes round with it. A prop turned by
    // about 180 therefore starts with the opposite offset.
    StartSpacedEffect(copy, variant, last, {0, yaw < kTurnedAway ? -kLightReach : kLightReach, -kLightReach});
}

int PropPlacer::HighwayPoleVariant() const
{
    using namespace pole;
    constexpr int kFloodlight = 1;
    constexpr int kLoudspeaker = 3;

    switch (location_) {
    case LocationTypeName::highway:
        // The upper ends are exclusive: 0 to 3 on a highway, 4 to 7 on a farm, and 0 to 5 by
        // default, where the wooden pole and the wind pump never appear.
        return RandomInt(0, kTransformer);
    case LocationTypeName::industry:
    case LocationTypeName::barracks:
        return std::array{kFloodlight, kLoudspeaker, kNoVariant}.at(RandomInt(0, 3));
    case LocationTypeName::farm:
        return RandomInt(kTransformer, kWindPump + 1);
    default:
        return RandomInt(0, kWooden);
    }
}

/// In a town traffic lights are for the corners of the crossing, and the damaged poles throw sparks.
void PropPlacer::Pole(Copy& copy, int variant)
{
    const bool inTown = location_ == LocationTypeName::town;
    // Has to come before the yaw, which depends on the variant. Away from y 8 and -8 a drawn
    // traffic light becomes a power pole, which then takes two of the six draws.
    if (inTown && variant == pole::kTrafficLight && std::abs(copy.entry.propYPos) != kStreetCorner) {
        variant = pole::kPower;
    }
    const int yaw = PoleYaw(copy, variant);

    copy.distance = location_ == LocationTypeName::highway ? 8 : 5;
    ShowVariant(copy.object, variant);
    if (inTown && IsOneOf(variant, {pole::kTransformer, pole::kSnapped})) {
        // A damaged pole beside the road has a yaw of 90 on the left and -90 on the right, so the
        // sign tells the side.
        StartSpacedEffect(copy, variant, sparks_, {yaw > 0 ? kLightReach : -kLightReach, 0, -kLightReach});
    }
    Turn(copy.object, yaw);
}

int PropPlacer::PoleYaw(const Copy& copy, int variant) const
{
    const int towardRoad = copy.side > 0 ? -90 : 90;
    if (location_ != LocationTypeName::town) {
        return towardRoad;
    }
    const bool isWhole = variant < pole::kTransformer;
    // At the far corners whole poles turn to -90, except a banner on the right; at the near ones
    // they turn to 90, except a banner on the left.
    if (isWhole && copy.entry.propYPos == kStreetCorner) {
        return copy.side > 0 && variant == pole::kBanner ? 90 : -90;
    }
    if (isWhole && copy.entry.propYPos == -kStreetCorner) {
        return copy.side < 0 && variant == pole::kBanner ? -90 : 90;
    }
    return isWhole || copy.side == 0 ? 90 * RandomInt(-3, 1) : towardRoad;
}

/// Indoors, and where it belongs to a marking on the ground, gear stands square and faces the road.
void PropPlacer::MilitaryGear(Copy& copy) const
{
    constexpr int kGroundWithJeepMarking = 1;
    constexpr int kGroundWithStoreMarking = 2;

    const bool inLab = location_ == LocationTypeName::lab;
    bool square = inLab;
    int variant = 0;
    if (copy.entry.propName == military_green_combo) {
        const int drawn = RandomInt(0, gear::kJeep + 1);
        // The jeep is the last of nine draws. On ground without its marking it becomes a sandbag
        // nest, which then takes two of the nine.
        variant = drawn == gear::kJeep && sceneNumber_ != kGroundWithJeepMarking ? gear::kSandbagNest : drawn;
        square = square || variant == gear::kJeep;
    } else if (!inLab && copy.side < 0 && sceneNumber_ == kGroundWithStoreMarking) {
        variant = gear::kChemicals;
        square = true;
    } else {
        variant = RandomInt(0, inLab ? gear::kChemicals + 1 : gear::kFirstInLab);
    }
    // Outdoors the far end is 4.5 at a side distance of 7.5, which leaves no spread, and 4.9 at
    // 11.5.
    copy.distance = inLab ? RandomFloat(4.75f, 5.25f) : RandomFloat(4.5f, 3.75f + 0.1f * sceneSide_);
    ShowVariant(copy.object, variant);
    StandAlongRoad(copy.object, square ? (copy.side > 0 ? 0 : 180) : About(Coin() ? 180 : 0));
}

void PropPlacer::Barrier(Copy& copy) const
{
    constexpr int kLastBlocks = 1;
    constexpr int kBarracksOnly = 5;
    constexpr int kVariants = 6;

    const int drawn = RandomInt(0, kVariants + 1);
    // Of the seven draws 6 means an empty place. Outside the barracks 5 falls back to 0, which
    // then comes up twice as often as the others.
    const int variant = drawn == kBarracksOnly && location_ != LocationTypeName::barracks ? 0 : drawn;
    copy.distance = 5.1f;
    ShowVariant(copy.object, variant < kVariants ? variant : kNoVariant);
    const int yaw = Coin() ? 180 : 0;
    Turn(copy.object, variant <= kLastBlocks ? About(yaw, 5) : yaw);
}

/// Several plants spread out around their place, and a large bed along the whole panel.
void PropPlacer::Vegetation(Copy& copy) const
{
    constexpr int kMostInSmallBed = 5;

    const bool isBed = copy.entry.propName == plants_combo;
    if (isBed) {
        ShowAnyVariant(copy.object);
    }
    copy.distance = RandomFloat(3.4f, 5) + 0.2f * sceneSide_;
    Grow(copy.object, RandomFloat(1, 5) * 0.15f);
    if (isBed && copy.entry.propAmount > kMostInSmallBed) {
        // Replaces the layout's y, whereas smaller groups are only shifted around it.
        copy.y = RandomFloat(-15, 15);
    } else if (copy.entry.propAmount > 1) {
        copy.y += RandomFloat(-5, 5);
    }
    Turn(copy.object, AnyYaw());
}

void PropPlacer::Tree(Copy& copy, float nearest, int yaw) const
{
    // With playertesting set, trees stand at a fixed distance. Otherwise they may be up to 0.375
    // farther out at a side distance of 7.5.
    copy.distance = Values().playertesting ? nearest : RandomFloat(nearest, nearest + 0.05f * sceneSide_);
    copy.object.SetLocalEuler({yaw, 90, -90});
}

/// A stone's scale stands for its radius.
void PropPlacer::Stone(Copy& copy, float nearest) const
{
    const float radius = copy.object.LocalScale().x + RandomFloat(-0.1f, 0);
    // Adding the radius makes a stone's inner edge, rather than its centre, keep clear of the
    // lanes. The variation in the radius only moves the stone; its scale stays as it is.
    copy.distance = radius + RandomFloat(nearest, 3.375f + 0.25f * sceneSide_);
    Turn(copy.object, copy.entry.propRot);
}

/// The sea takes the place of a cliff. Its foam is made for the right shore.
void PropPlacer::Surf(Copy& copy)
{
    if (copy.side != 0) {
        panel_.SetCliff(copy.side, false);
    }
    copy.distance = sceneSide_ + 1;
    // Up is -z, so this lifts the surf just above the ground.
    copy.z = -0.1f;
    Turn(copy.object, copy.entry.propRot);
    if (copy.side < 0) {
        // Has to follow the turn: it takes the field's right, which is landward on the left shore,
        // into the copy's own frame. For a copy rotated half round about its y axis the result is
        // -1, so the foam starts with a velocity of -1 and a force of 1 draws it back.
        const float ashore = (glm::inverse(copy.object.LocalRotation()) * engine::kRight).x;
        engine::ParticleSettings& foam = copy.object.Get<engine::ParticleSystem>().settings;
        foam.velocity.x = ashore;
        foam.force.x = -ashore;
    }
    shoreSide_ = copy.side;
}

void PropPlacer::Woodpile(Copy& copy) const
{
    using namespace wood;
    int variant = RandomInt(0, kBonfire + 1);
    // Draws 0 and 1 are treated alike: on a mountain both become the prayer flags, elsewhere both
    // the campfire, so that variant takes two of the seven draws.
    if (variant <= kPrayerFlags) {
        copy.sways = location_ == LocationTypeName::mountain;
        variant = copy.sways ? kPrayerFlags : kCampfire;
    }
    const bool burns = IsOneOf(variant, {kCampfire, kCookingFire, kBonfire});
    const int yaw = burns ? About(Coin() ? 90 : -90) : AnyYaw();

    copy.distance = StrewNearby(copy.object);
    ShowVariant(copy.object, variant);
    const SceneObject& pile = copy.object.Child(variant);
    if (variant == kStack) {
        ShowAnyVariant(pile);
    } else if (burns) {
        // Comes before the turn, so that the light goes round with the pile. Unlike a lamp's, this
        // light is switched on however near the last one is.
        LightFire(StartEffect(pile), pile, yaw >= 0);
    }
    Turn(copy.object, yaw);
}

void PropPlacer::Campfire(Copy& copy) const
{
    const int yaw = AnyYaw();
    copy.distance = StrewNearby(copy.object);
    // The index returned is that of the child just switched on, so the effect starts in the fire
    // that shows.
    const SceneObject& fire = copy.object.Child(ShowAnyVariant(copy.object));
    LightFire(StartEffect(fire), fire, yaw >= kTurnedAway);
    Turn(copy.object, yaw);
}

} // namespace game

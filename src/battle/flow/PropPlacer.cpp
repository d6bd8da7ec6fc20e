/*
 * Turns one layout entry into one standing prop. Place makes the copy, lets ApplyKindRule fill in
 * its Copy record, works out the position from that and hands the prop to one of the panel's three
 * groups. The placer remembers the last lights and the shore side between calls, so the order of
 * the entries affects the result. The free functions draw random turns and variants for the kind
 * rules as well.
 */
#include "battle/flow/PropPlacer.h"

#include "battle/flow/MissionProps.h"
#include "battle/flow/SceneSetter.h"
#include "core/DefaultGameValues.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace game {
namespace {

using engine::RandomFloat;
using engine::SceneObject;
using enum ScenePropName;

bool IsTreeOrBed(ScenePropName kind)
{
    return kind >= tree_1 && kind <= plants_combo;
}

/// What the sea has washed up lies any way round.
bool IsFlotsam(ScenePropName kind, LocationTypeName location)
{
    return (location == LocationTypeName::beach || location == LocationTypeName::island) &&
           (kind == military_tan_combo || kind == highway_signs_combo || kind == military_green_combo ||
            kind == crate_wood_combo);
}

/// Among the lanes plants stay small near the centre line, and all but the lowest keep out of the enemies' rows.
engine::Vec2 ScatterAmongLanes(SceneObject& prop, ScenePropName kind, float y)
{
    constexpr float kScatter = 5;

    const float x = RandomFloat(-kScatter, kScatter);
    const float out = std::abs(x);
    if (kind == grass) {
        ShowAnyVariant(prop);
        const float width = RandomFloat(0.75f, 1.25f);
        const float height = RandomFloat(0.325f, 0.75f);
        // At the centre line this adds -0.05 to 0, so even the lowest grass keeps a height of
        // about 0.275; 5 units out it adds 0.45 to 0.75.
        prop.SetLocalScale(engine::Vec3(width, height, width) + RandomFloat(out - 0.5f, 1.5f * out) * 0.1f);
    } else if (kind == plants_combo) {
        ShowAnyVariant(prop);
        prop.SetLocalScale(prop.LocalScale() + RandomFloat(out - 2, 2 * out) * 0.1f);
    }
    prop.Turn({0, AnyYaw(), 0});

    if (kind == aloe_vera || kind == lettuce) {
        return {x, y + RandomFloat(-kScatter, kScatter)};
    }
    const bool beyondTheRows = Coin();
    // The layout's y is dropped for these kinds, and the stretch from -1 to 6 stays clear.
    return {x, beyondTheRows ? RandomFloat(6, 18) : RandomFloat(-16, -1)};
}

} // namespace

int AnyYaw()
{
    // The upper bound is exclusive, so this gives -180 to 179, each direction once.
    return engine::RandomInt(-180, 180);
}

// Switches no other child off, so a single variant shows only if the template has them all off.
// The prop needs at least one child.
int ShowAnyVariant(const SceneObject& prop)
{
    const int variant = engine::RandomInt(0, prop.ChildCount());
    prop.Child(variant).SetActive(true);
    return variant;
}

void AssembleBuilding(const SceneObject& building)
{
    constexpr std::array kCommonGroups{1, 2, 3, 4};
    constexpr std::array kPairedGroups{5, 6};
    constexpr int kSingleGroup = 7;
    constexpr int kFirstExtra = 2;

    for (const int group : kCommonGroups) {
        ShowAnyVariant(building.Child(group));
    }
    // Either the pair shows or the single group; each of the pair may have an extra all the same.
    const bool paired = Coin();
    if (!paired) {
        ShowAnyVariant(building.Child(kSingleGroup));
    }
    for (const int group : kPairedGroups) {
        const SceneObject& parts = building.Child(group);
        if (paired) {
            // Children 0 and 1 are the alternatives for the part itself; those from 2 on are the
            // extras, which have a coin of their own.
            parts.Child(engine::RandomInt(0, kFirstExtra)).SetActive(true);
        }
        if (Coin()) {
            parts.Child(engine::RandomInt(kFirstExtra, parts.ChildCount())).SetActive(true);
        }
    }
}

PropPlacer::PropPlacer(SceneSetter& panel, const MissionProps& catalogue, LocationTypeName location, int sceneNumber)
    : panel_(panel),
      catalogue_(catalogue),
      location_(location),
      sceneNumber_(sceneNumber),
      sceneSide_(SideDistance(engine::Camera::Main()->Aspect()))
{
}

float PropPlacer::SideDistance(float aspect)
{
    struct Step {
        float belowAspect;
        float distance;
    };
    constexpr std::array<Step, 3> kSteps{{{0.56f, 7.5f}, {0.625f, 8.5f}, {0.75f, 9.75f}}};
    constexpr float kOnWidestScreens = 11.5f;

    // Finds the first step whose limit lies above the aspect, so a limit itself belongs to the
    // next step: 0.5 gives 7.5, 0.5625 gives 8.5, and 0.75 gives 11.5.
    const auto step = std::ranges::upper_bound(kSteps, aspect, {}, &Step::belowAspect);
    return step == kSteps.end() ? kOnWidestScreens : step->distance;
}

void PropPlacer::Place(const PropStats& entry)
{
    const int side = entry.propXPos;
    if (IsTreeOrBed(entry.propName) && ((side < 0 && panel_.leftWall) || (side > 0 && panel_.rightWall))) {
        return;
    }
    SceneObject& prop = catalogue_.sceneProps.at(static_cast<int>(entry.propName)).Copy();
    Copy copy{prop, entry, side, static_cast<float>(entry.propYPos)};
    // Sets the distance and may change y, z and sways, so it has to run before they are read
    // below.
    ApplyKindRule(copy);

    engine::Vec2 place{copy.distance * static_cast<float>(side), copy.y};
    if (side == 0 && location_ != LocationTypeName::highway) {
        place = ScatterAmongLanes(prop, entry.propName, copy.y);
    }
    if (IsFlotsam(entry.propName, location_)) {
        prop.Turn(engine::Vec3{AnyYaw(), AnyYaw(), AnyYaw()});
    }
    prop.SetLocalPosition({place, copy.z});
    prop.SetParent(side == 0 ? panel_.middleProps : copy.sways ? panel_.swayProps : panel_.sideProps);
}

SceneObject& PropPlacer::StartEffect(const SceneObject& variant) const
{
    SceneObject& group = variant.Child(0);
    group.SetActive(Values().gameWeather == 1);
    // The group is recorded whether or not it shows.
    panel_.animatedProps.emplace_back(group);
    return group.Child(0);
}

void PropPlacer::StartSpacedEffect(const Copy& copy, int variant, LastLights& last, engine::Vec3 offset) const
{
    constexpr float kSpacing = 4;

    const SceneObject& shown = copy.object.Child(variant);
    SceneObject& light = StartEffect(shown);
    float& lastY = copy.side < 0 ? last.front() : last.back();
    // The records start at 100, so the first light along a side passes. After a light at y 8, one
    // at 5 is only 3 away and is not lit, while one at -8 is. Only the last one lit on the same
    // side counts, and props in the middle get none.
    if (copy.side != 0 && std::abs(lastY - copy.y) > kSpacing) {
        light.SetPosition(shown.Position() + offset);
        light.SetActive(true);
        lastY = copy.y;
    }
}

} // namespace game

/*
 * Dresses one panel of the battlefield on its first frame, from the mission's layout and a number
 * of random rolls. OnFirstFrame runs the steps in a fixed order: ground, walls, boss prop and
 * crate, scattered props, sun, merging, hiding. The wall flags set early on are shared state that
 * AimSun reads later, and the shore side found while placing props is handed on to it. The boss
 * prop and the crate are also recorded in Battle(), where other battle code can reach them.
 */
#include "battle/flow/SceneSetter.h"

#include "battle/flow/ActionManager.h"
#include "battle/flow/Field.h"
#include "battle/flow/MissionProps.h"
#include "battle/flow/PropPlacer.h"
#include "battle/units/Battlefield.h"
#include "core/DefaultGameValues.h"
#include "core/GameLocations.h"
#include "engine/platform/Random.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace game {
namespace {

using engine::RandomFloat;
using engine::RandomInt;
using engine::SceneObject;
using units::Battle;

LocationTypeName LocationType()
{
    return Battle().missionDetails->locationType;
}

/// With an odd number of waves the last one is fought in the middle of the last panel, else at its near end.
bool EndsMidPanel()
{
    return Battle().WaveCount() % 2 == 1;
}

// Gives the height on the panel for the crate and the base from which the boss prop is set back.
// With 3 waves the crate is at 4 and a generator at 4 + 2 = 6; with 4 waves they are at -22 and
// -20. A sanctuary uses 4 whatever the wave count.
float CrateY()
{
    constexpr float kMidPanel = 4;
    constexpr float kNearEnd = -22;
    return EndsMidPanel() || LocationType() == LocationTypeName::sanctuary ? kMidPanel : kNearEnd;
}

/// How far behind the crate a boss prop stands.
float Setback(BossPropName kind)
{
    using enum BossPropName;
    switch (kind) {
    case campsite_combo:
    case sandbags:
        return 1;
    case barrier_closed_combo:
    case bunker:
    case generator:
    case guard_post:
    case anti_vehicle:
    case empty_1:
    case tractor:
        return 2;
    case antenna_station:
        return EndsMidPanel() ? 3 : 2;
    case barrels_combo:
    case vehicles:
        return 3;
    case watertanks_combo:
        return EndsMidPanel() ? 5 : 4;
    case building_combo:
        return 12;
    default:
        // Kinds not named above stand on the crate's own spot.
        return 0;
    }
}

/// A wreck stands across the road, or lies on its side a little further on. The last variant never tips over.
void PoseWreck(SceneObject& wreck)
{
    const int variant = ShowAnyVariant(wreck);
    // Child indices start at 0, so ChildCount() - 1 is the last variant.
    const bool tipped = Coin() && variant != wreck.ChildCount() - 1;
    wreck.SetLocalEuler(tipped ? engine::Vec3(0, 0, RandomInt(-20, 20)) : engine::Vec3(90, 0, 0));
    // The shift is added to the position PlaceBossProp has already set, so that must come first.
    // With 4 waves a wreck starts at -22 + 3 = -19, and a tipped one ends at -17.
    wreck.SetLocalPosition(wreck.LocalPosition() + (tipped ? engine::Vec3(0, 2, 0) : engine::Vec3(-0.5f, 0, 0)));
}

/// In percent, for each side.
int CliffChance()
{
    // RaiseWalls rolls once per side, so at 25 percent both cliffs rise on about one mountain
    // panel in sixteen. Sanctuary panels after the first also come here and get 0.
    switch (LocationType()) {
    case LocationTypeName::mountain:
        return 25;
    case LocationTypeName::beach:
    case LocationTypeName::jungle:
        return 5;
    default:
        return 0;
    }
}

/// The scenery option spares weak machines.
int CopiesOf(const PropStats& entry)
{
    constexpr int kMostAtLow = 2;
    constexpr int kMostAtMedium = 4;

    const float scenery = Values().gameScenery;
    // An amount of 6 becomes 2 at scenery 0, 4 at scenery 1 and stays 6 otherwise. An amount of 1
    // is never raised, since the limit is only an upper bound.
    return std::min(entry.propAmount, scenery == 0 ? kMostAtLow : scenery == 1 ? kMostAtMedium : entry.propAmount);
}

// Matches by material name and leaves an empty material alone. The second test is an else, because
// otherwise a material just traded would be traded straight back.
void TradePlaces(engine::Material& material, const std::array<engine::Material, 2>& pair)
{
    if (material && material.Name() == pair.front().Name()) {
        material = pair.back();
    } else if (material && material.Name() == pair.back().Name()) {
        material = pair.front();
    }
}

} // namespace

void SceneSetter::OnFirstFrame()
{
    const LocationStats& layout = *Battle().missionDetails;
    const SceneStats& record = layout.locationScene.at(backGroundPanel);
    const bool isFirst = backGroundPanel == 0;
    // With three scenes only panel 2 can hold the boss. A layout with a single scene makes panel 0
    // both the first and the last.
    const bool holdsBoss =
        backGroundPanel == std::ssize(layout.locationScene) - 1 && layout.bossProp != BossPropName::none;
    const bool inSanctuary = layout.locationType == LocationTypeName::sanctuary;

    DressGround(record);
    // Must run before PlaceProps and AimSun, which depend on which sides are walled.
    RaiseWalls();
    if (holdsBoss) {
        PlaceBossProp();
    }
    // A sanctuary gets its crate on the first panel, even without a boss prop; elsewhere it goes
    // with the boss prop. A bunker comes with a crate only in the laboratory.
    if ((inSanctuary ? isFirst : holdsBoss) && (Values().inLab || layout.bossProp != BossPropName::bunker)) {
        PlaceAmmoCrate();
    }
    const int shoreSide = PlaceProps(record);
    if (isFirst) {
        // All panels share one light, so only the first aims it, using its own walls and shore.
        AimSun(shoreSide);
    }
    // Merging takes what the holders contain at this moment, so props added to them later would
    // stay out of the merged meshes.
    MergeMeshes();
    middleProps->SetActive(Values().gameScenery != 0);
    // Comes last, so that a later panel is completely dressed before it is hidden.
    Panel().SetActive(isFirst);
}

// Variant 1 is the unshifted one: 0 gives -0.334, 1 gives 0 and 2 gives 0.334.
float SceneSetter::GroundOffset(int sceneNumber)
{
    constexpr float kVariantWidth = 0.334f;
    return static_cast<float>(sceneNumber) * kVariantWidth - kVariantWidth;
}

void SceneSetter::DressGround(const SceneStats& record) const
{
    auto& ground = Object().Get<engine::MeshRenderer>();
    ground.SetMaterial(Battle().Location().locationMaterial);
    ground.textureOffset.x = GroundOffset(record.sceneNumber);
    Object().SetLocalScale({field::kPanelLength, field::kPanelLength, 1});
    Object().Turn({0, 0, record.sceneRotation});
}

void SceneSetter::RaiseWalls()
{
    if (LocationType() == LocationTypeName::lab) {
        Panel().Child(kLabWalls).SetActive(true);
        // The laboratory's walls are one object and not the two cliffs, so SetCliff is bypassed
        // and both flags are set by hand.
        leftWall = rightWall = true;
    } else if (LocationType() == LocationTypeName::sanctuary && backGroundPanel == 0) {
        RaiseSanctuary();
    } else if (!Values().playertesting) {
        SetCliff(-1, Chance(CliffChance()));
        SetCliff(1, Chance(CliffChance()));
    }
}

/// The two cliffs close in to a gorge.
void SceneSetter::RaiseSanctuary()
{
    // Both cliffs get the same scale, but only the right one is given a new turn. Each is put in
    // place before SetCliff shows it.
    constexpr engine::Vec3 kScale{450, 425, 600};
    constexpr engine::Vec3 kLeftPlace{-5, -6, -2.5f};
    constexpr engine::Vec3 kRightPlace{5, -14, -1.55f};
    constexpr engine::Vec3 kRightTurn{180, 50, 0};

    SceneObject& left = Panel().Child(kLeftCliff);
    left.SetLocalPosition(kLeftPlace);
    left.SetLocalScale(kScale);
    SetCliff(-1, true);

    SceneObject& right = Panel().Child(kRightCliff);
    right.SetLocalPosition(kRightPlace);
    right.SetLocalEuler(kRightTurn);
    right.SetLocalScale(kScale);
    SetCliff(1, true);
}

// Keeps the cliff object and its flag in step, so a cliff should be switched through here and not
// on the child directly. A side of 0 counts as right.
void SceneSetter::SetCliff(int side, bool raised)
{
    Panel().Child(side < 0 ? kLeftCliff : kRightCliff).SetActive(raised);
    (side < 0 ? leftWall : rightWall) = raised;
}

void SceneSetter::PlaceBossProp() const
{
    using enum BossPropName;
    const BossPropName kind = Battle().missionDetails->bossProp;
    // The enum value is the index into bossProps, so the two must stay in the same order. The copy
    // hangs under the panel and is shown and hidden with it.
    SceneObject& prop = Battle().missionPropsScript->bossProps.at(static_cast<int>(kind)).Copy(Panel());
    Battle().bossProp = prop;
    // Set before the switch, because the wreck and the tractor add their own shifts to it.
    prop.SetLocalPosition({0, CrateY() + Setback(kind), 0});

    switch (kind) {
    case bunker:
        WearCountryColors(prop);
        break;
    case building_combo:
        prop.SetLocalEuler({Coin() ? 90 : 0, -90, 90});
        AssembleBuilding(prop);
        break;
    case vehicles:
        PoseWreck(prop);
        break;
    case tractor:
        prop.SetLocalEuler({-180, -90, 90});
        // With an odd number of waves the tractor ends at (-0.5, 6, -0.25).
        prop.SetLocalPosition(prop.LocalPosition() + engine::Vec3(-0.5f, 0, -0.25f));
        break;
    case barrier_closed_combo:
    case campsite_combo:
    case watertanks_combo:
        ShowAnyVariant(prop);
        break;
    default:
        break;
    }
}

void SceneSetter::PlaceAmmoCrate() const
{
    SceneObject& crate =
        Battle().missionPropsScript->sceneProps.at(static_cast<int>(ScenePropName::ammo_crate)).Copy(Panel());
    // Uses the same height as PlaceBossProp, without the setback, which keeps the crate in front
    // of the boss prop.
    crate.SetLocalPosition({0, CrateY(), 0});
    Battle().ammoCrate = crate;
}

int SceneSetter::PlaceProps(const SceneStats& record)
{
    // One placer serves the whole panel, and its shore side is read only after the last prop is
    // placed.
    PropPlacer placer(*this, *Battle().missionPropsScript, LocationType(), record.sceneNumber);
    // The entry is a copy, so cutting its amount leaves the mission's layout untouched.
    for (PropStats entry : record.sceneProps) {
        entry.propAmount = CopiesOf(entry);
        for (int copy = 0; copy < entry.propAmount; ++copy) {
            placer.Place(entry);
        }
    }
    return placer.ShoreSide();
}

/// Outdoors shadows fall toward the sea or a cliff, if there is such a side.
void SceneSetter::AimSun(int shoreSide) const
{
    engine::Light& sun = *Battle().sceneLight;
    if (LocationType() == LocationTypeName::lab) {
        sun.Object().SetLocalEuler(engine::Vec3{RandomFloat(-20, -10), RandomFloat(-10, 10), 0});
    } else if (LocationType() == LocationTypeName::sanctuary) {
        sun.Object().SetLocalEuler({100, 0, 0});
        sun.intensity = 1;
    } else {
        // The shore wins, then the left wall, then the right; with none of them a coin decides.
        // Two walls therefore give -1, and a right wall alone gives 1, a turn of 15 to 25.
        const int side = shoreSide != 0 ? shoreSide : leftWall ? -1 : rightWall || Coin() ? 1 : -1;
        sun.Object().SetLocalEuler({0, static_cast<float>(side) * RandomFloat(15, 25), 0});
    }
}

void SceneSetter::MergeMeshes() const
{
    // Without this combiner neither the side props nor the middle props are merged.
    if (meshcombiner) {
        engine::CombineStillMeshes(std::array{sideProps}, *meshcombiner);
        // Colors are traded on the merged result, after its materials are in place.
        WearCountryColors(*meshcombiner);
        // These stay under their holder, which the scenery option switches in the middle of a battle.
        engine::CombineStillMeshes(std::array{middleProps}, middleProps->AddChild("Merged"));
    }
    if (swaycombiner) {
        engine::CombineStillMeshes(std::array{swayProps}, *swaycombiner);
    }
}

void SceneSetter::WearCountryColors(const SceneObject& object) const
{
    // Countries with an even number trade. Running this twice on one object would undo the trade,
    // so each object must pass through once.
    if (Values().currentCountryNum % 2 == 1) {
        return;
    }
    for (engine::MeshRenderer* renderer : object.FindAllInChildren<engine::MeshRenderer>()) {
        for (engine::Material& material : renderer->materials) {
            TradePlaces(material, armyMaterial);
            TradePlaces(material, bunkerDoorMaterial);
        }
    }
}

} // namespace game

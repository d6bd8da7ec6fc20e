/*
 * Builds the battle's ground, light and holders under a root, and stores references to them in the
 * ActionManager. AddBattlefield takes the generated mission's layout, whose location type chooses
 * the surroundings and the ground's material. One panel per scene is set out along the field's y
 * axis, switched off, with bare aprons hung from the first and the last. SquadMemberOnCanvas works
 * from the same field position and tilt, so its answer follows when those constants change.
 */
#include "scenes/mission/Battlefield.h"

#include "battle/flow/ActionManager.h"
#include "battle/flow/Field.h"
#include "battle/flow/MissionProps.h"
#include "battle/flow/SceneSetter.h"
#include "battle/units/DummyPos.h"
#include "battle/units/Hero_actions.h"
#include "core/DefaultGameValues.h"
#include "core/GameLocations.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "missions/GameMissions.h"
#include "scenes/catalogues/PropCatalogue.h"
#include "scenes/kit/Staging.h"
#include "scenes/templates/FigureParts.h"

#include <algorithm>

namespace game::scenes {
namespace {

using engine::SceneObject;
using engine::Vec3;

/// The squad's feet show just above the stat bars.
constexpr Vec3 kFieldPosition{0, 4.5f, 10};
constexpr Vec3 kFieldTilt{50, 0, 0};
constexpr float kFirstPanelY = 14;
/// The sun stands behind the camera, so that it lights the enemies' faces.
constexpr Vec3 kSunSlant{-28, 0, 0};

/// It shows the middle one of the three variants that a ground's picture holds side by side.
engine::MeshRenderer& AddGround(SceneObject& parent)
{
    auto& ground =
        parent.AddChild("Ground").Add<engine::MeshRenderer>(engine::Mesh::Plane({{1.0f / 3, 0}, {2.0f / 3, 1}}));
    ground.castsShadow = false;
    return ground;
}

// The holder itself stays unturned and only the model within it is stood up. Without a model's
// name the holder is empty, so callers can still switch it off.
SceneObject& AddUpright(SceneObject& parent, std::string name, const std::string& model, float yaw = 0)
{
    SceneObject& holder = parent.AddChild(std::move(name));
    if (!model.empty()) {
        SceneObject& shape = engine::AddModel(holder, model);
        shape.SetLocalEuler(kUpright);
        shape.Turn({0, yaw, 0});
    }
    return holder;
}

/// Fills the far sides of a panel, except where the sea lies.
void AddVerges(SceneObject& panel, const SceneStats& record, const Surroundings& surroundings)
{
    for (const float side : {-1.0f, 1.0f}) {
        // Waves at an x of -3 make the left side a shore, since -3 * -1 is above 0, and the right
        // side still gets its verge. Waves at 0 count for neither.
        const bool isShore = std::ranges::any_of(record.sceneProps, [side](const auto& row) {
            return row.propName == ScenePropName::waves && static_cast<float>(row.propXPos) * side > 0;
        });
        if (!isShore) {
            AddUpright(panel, "Verge", surroundings.verge, side < 0 ? 180 : 0);
        }
    }
}

SceneObject& AddPanel(SceneObject& parent, int index, const SceneStats& record, const Surroundings& surroundings)
{
    const float y = kFirstPanelY + field::kPanelLength * static_cast<float>(index);
    SceneObject& panel = parent.AddChild("Panel" + std::to_string(index), {0, y, 0});
    auto& setter = AddGround(panel).Object().Add<SceneSetter>();
    AddUpright(panel, "LabWalls", surroundings.walls).SetActive(false);
    AddUpright(panel, "LeftCliff", surroundings.cliff, 180).SetActive(false);
    AddUpright(panel, "RightCliff", surroundings.cliff).SetActive(false);
    AddVerges(panel, record, surroundings);

    setter.backGroundPanel = index;
    setter.sideProps = panel.AddChild("SideProps");
    setter.middleProps = panel.AddChild("MiddleProps");
    setter.swayProps = panel.AddChild("SwayProps");
    setter.meshcombiner = panel.AddChild("MergedProps");
    setter.swaycombiner = panel.AddChild("MergedSwayProps");
    setter.armyMaterial = {engine::Material("army/green"), engine::Material("army/tan")};
    setter.bunkerDoorMaterial = {engine::Material("army/doorGreen"), engine::Material("army/doorTan")};
    panel.SetActive(false);
    return panel;
}

/// Bare ground that carries a panel on, for the run-in before the first and the camera's flight after the last.
SceneObject& AddApron(SceneObject& panel, float direction, const SceneStats& neighbour,
                      const engine::Material& material)
{
    // Direction is -1 for the side before the panel and 1 for the side after it. As the panel's
    // child, the apron goes wherever its panel goes.
    SceneObject& apron = panel.AddChild("Apron", {0, direction * field::kPanelLength, 0});
    engine::MeshRenderer& ground = AddGround(apron);
    // An apron has no SceneSetter, so its material, its share of the picture, its size and its
    // turn are set here, to match the neighbouring scene.
    ground.SetMaterial(material);
    ground.textureOffset.x = SceneSetter::GroundOffset(neighbour.sceneNumber);
    ground.Object().SetLocalScale({field::kPanelLength, field::kPanelLength, 1});
    ground.Object().Turn({0, 0, neighbour.sceneRotation});
    return apron;
}

// Needs at least one scene, and gameLocations filled beforehand. With three scenes and a panel
// length of L, the panels stand at 14, 14 + L and 14 + 2L, and the aprons at 14 - L and 14 + 3L.
void AddPanels(SceneObject& parent, ActionManager& battle, const LocationStats& layout,
               const Surroundings& surroundings)
{
    const int count = static_cast<int>(layout.locationScene.size());
    for (int index = 0; index < count; ++index) {
        battle.sceneBoards.emplace_back(AddPanel(parent, index, layout.locationScene.at(index), surroundings));
    }
    const engine::Material& ground = battle.gameLocations.at(static_cast<int>(layout.locationType)).locationMaterial;
    AddApron(*battle.sceneBoards.front(), -1, layout.locationScene.front(), ground);
    SceneObject& beyond = AddApron(*battle.sceneBoards.back(), 1, layout.locationScene.back(), ground);
    AddVerges(beyond, layout.locationScene.back(), surroundings);
}

void AddLightAndAir(SceneObject& field, ActionManager& battle, const Surroundings& surroundings)
{
    constexpr float kInkWidth = 3.6f;

    auto& atmosphere = field.Add<engine::Atmosphere>();
    // Copies only the Air part of the atmosphere. The fields below are set after it, so that the
    // copy can't overwrite them.
    static_cast<engine::Air&>(atmosphere) = surroundings.air;
    // The field lies in its own x-y plane, so height above it runs along negative z.
    atmosphere.up = -engine::kForward;
    atmosphere.inkWidth = kInkWidth;

    SceneObject& sky = field.AddChild("Sky");
    // The sky hangs from the tilted field and both turn about x, so 50 and -28 leave it 22 degrees
    // from the root.
    sky.SetLocalEuler(kSunSlant);
    battle.sceneLight = battle.mainLight = sky.AddChild("Sun").Add<engine::Light>();
    battle.sceneLight->color = surroundings.sun;

    battle.flyingSpores = field.AddChild("Spores");
    battle.flyingSpores->SetLocalEuler(kUpright);
    engine::AddEffect(*battle.flyingSpores, "scenery/spores");
    battle.flyingSpores->SetActive(false);
}

} // namespace

void AddBattlefield(SceneObject& root, ActionManager& battle)
{
    // This copy of the pointer keeps the layout alive while the scene is built from it.
    const std::shared_ptr<const LocationStats> layout = Values().gameMissions->missionDetails;
    if (!layout) {
        throw std::logic_error("no mission has been generated");
    }
    const PropCatalogue& catalogue = Props();
    const Surroundings& surroundings = catalogue.surroundings.at(static_cast<int>(layout->locationType));

    SceneObject& field = root.AddChild("Field", kFieldPosition);
    field.SetLocalEuler(kFieldTilt);
    AddLightAndAir(field, battle, surroundings);
    battle.actionArea = field.AddChild("Squad");

    // What hangs here moves as one when this object moves; the squad is the field's own child and
    // stays put.
    SceneObject& sliding = field.AddChild("Sliding");
    battle.PropsPoolHolder = sliding;
    battle.EnemyHolder = sliding.AddChild("Enemies");
    battle.ActionPoolHolder = sliding.AddChild("Actions");
    battle.DeadSquadHolder = sliding.AddChild("Fallen");
    battle.dummyPos = sliding.AddChild("Marker");
    battle.dummyPos->Add<DummyPos>();

    battle.missionPropsScript = field.Add<MissionProps>();
    battle.missionPropsScript->sceneProps = catalogue.sceneProps;
    battle.missionPropsScript->bossProps = catalogue.bossProps;
    AddPanels(sliding, battle, *layout, surroundings);
}

// Gives the offset from the middle of the view, for a camera that looks straight along z with the
// member in front of it.
engine::Vec2 SquadMemberOnCanvas(int lane, const SceneObject& camera)
{
    constexpr float kChestHeight = 1.2f;

    const Vec3 chest{field::LaneX(static_cast<float>(lane)), Hero_actions::kLineY, -kChestHeight};
    // The tilt carries the chest's 1.2 of height about 0.92 up and 0.77 towards the camera.
    const Vec3 seen = kFieldPosition + engine::Euler(kFieldTilt) * chest - camera.Position();
    // Twice the depth halves the offset.
    return engine::Vec2(seen) * kit::FocalLength(camera.Get<engine::Camera>()) / seen.z;
}

} // namespace game::scenes

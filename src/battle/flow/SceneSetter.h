#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <vector>

namespace game {

struct SceneStats;

/// Sits on the ground of one panel of the battlefield, and dresses that panel from the mission's layout on its first
/// frame: ground, cliffs, scenery, and on the last panel the boss prop and the ammo crate. Every panel but the first
/// then hides until a wave change shows it.
class SceneSetter : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    /// The first children of a panel.
    enum PanelChild { kGround, kLabWalls, kLeftCliff, kRightCliff };
    enum BunkerChild { kBunkerBody, kBunkerDoor };

    int backGroundPanel = 0;
    ObjectRef sideProps;
    /// Hidden at the lowest scenery setting.
    ObjectRef middleProps;
    ObjectRef swayProps;
    /// The objects that receive the merged meshes of the still and of the swaying props, if there are any.
    ObjectRef meshcombiner;
    ObjectRef swaycombiner;
    /// The two of each pair trade places in the second and the fourth country.
    std::array<engine::Material, 2> armyMaterial;
    std::array<engine::Material, 2> bunkerDoorMaterial;

    /// No trees or plants stand on a walled side.
    bool leftWall = false;
    bool rightWall = false;
    /// Lamps, fires and insects, which the camera-effects option switches.
    std::vector<ObjectRef> animatedProps;

    /// How far the ground's texture is shifted for one of its variants.
    static float GroundOffset(int sceneNumber);
    /// Raises or removes the cliff on the left (negative) or on the right.
    void SetCliff(int side, bool raised);

private:
    void OnFirstFrame() override;
    engine::SceneObject& Panel() const { return *Object().Parent(); }
    void DressGround(const SceneStats& record) const;
    void RaiseWalls();
    void RaiseSanctuary();
    void PlaceBossProp() const;
    void PlaceAmmoCrate() const;
    /// Returns the side of the shore, or 0.
    int PlaceProps(const SceneStats& record);
    void AimSun(int shoreSide) const;
    void MergeMeshes() const;
    void WearCountryColors(const engine::SceneObject& object) const;
};

} // namespace game

#include "scenes/base/Camp.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Showcase.h"
#include "scenes/kit/Staging.h"

namespace game::scenes {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

/// Canvas units for each world unit at that distance in front of the camera.
float CanvasScale(const SceneObject& camera, float distance)
{
    return kit::FocalLength(camera.Get<engine::Camera>()) / distance;
}

SceneObject& AddCamera(SceneObject& root)
{
    SceneObject& camera = root.AddChild("Camera", {0, 26.4f, -37.7f});
    camera.SetLocalEuler({35, 0, 0});
    camera.Add<engine::Camera>().fieldOfView = 36;
    return camera;
}

void AddDaylight(SceneObject& site)
{
    auto& air = site.Add<engine::Atmosphere>();
    air.horizon = Color::FromHex(0x8fdcec);
    air.hazeStart = 60;
    air.hazeEnd = 130;
    air.shadowStart = 30;
    air.shadowEnd = 76;

    SceneObject& sun = site.AddChild("Sun");
    sun.SetLocalEuler({52, 34, 0});
    sun.Add<engine::Light>();
}

/// The building's first child is always there; the others are what it grows by.
CampBuilding AddBuilding(SceneObject& site, const SceneObject& camera, std::string_view model)
{
    SceneObject& plot = engine::AddModel(site, model);
    CampBuilding building{.model = plot.Child(0)};
    for (int child = 1; child < plot.ChildCount(); ++child) {
        building.extensions.emplace_back(plot.Child(child));
    }
    const Vec3 seen = camera.ToLocal(building.model->Position() + engine::kUp);
    building.onCanvas = Vec2(seen) * CanvasScale(camera, seen.z);
    return building;
}

} // namespace

Camp AddCamp(SceneObject& root)
{
    SceneObject& camera = AddCamera(root);
    SceneObject& site = engine::AddModel(root, "camp/site");
    site.Add<engine::Animator>(engine::AnimatorController("camp/site"));
    AddDaylight(site);
    return {.camera = camera,
            .tent = AddBuilding(site, camera, "camp/plots/tents"),
            .medBay = AddBuilding(site, camera, "camp/plots/medBays"),
            .ammoBay = AddBuilding(site, camera, "camp/plots/ammoBays")};
}

SceneObject& AddScavengeCrate(SceneObject& camera, Vec2 foot, int sortOrder)
{
    constexpr float kDistance = 16;
    constexpr float kCanvasUnitsPerUnit = 290;

    const float scale = CanvasScale(camera, kDistance);
    SceneObject& crate = camera.AddChild("ScavengeCrate", Vec3(foot / scale, kDistance));
    crate.SetActive(false);
    crate.SetLocalRotation(engine::Euler(-20, 0, 0) * engine::Euler(0, 202, 0));
    crate.SetLocalScale(Vec3(kCanvasUnitsPerUnit / scale));
    engine::BuildModel(crate, "camp/crate");
    crate.Add<engine::Animator>(engine::AnimatorController("camp/crate"));

    const int order = kit::JustOver(sortOrder);
    crate.Add<engine::Showcase>(order);
    for (auto* shine : crate.FindAllInChildren<engine::ParticleSystem>()) {
        shine->order = order + 1;
    }
    return crate;
}

} // namespace game::scenes

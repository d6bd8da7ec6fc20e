#include "scenes/base/Camp.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Showcase.h"
#include "engine/scene/World.h"
#include "scenes/kit/Staging.h"

#include <cmath>

namespace game::scenes {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

/// The portrait framing; the landscape one sees 0.55 as many canvas units a world unit, over a lower canvas.
constexpr float kPitch = 35;
constexpr float kFieldOfView = 36;
constexpr float kLandscapePitch = 30.5f;
constexpr float kLandscapeFieldOfView = 28;

/// Canvas units for each world unit at that distance in front of the camera.
float CanvasScale(const SceneObject& camera, float distance)
{
    return kit::FocalLength(camera.Get<engine::Camera>()) / distance;
}

/// The same over the canvas of now, which may be a landscape one.
float FocalLengthNow(const SceneObject& camera)
{
    const float height = engine::Service<engine::Screen>().CanvasHeight();
    return height / 2 / std::tan(glm::radians(camera.Get<engine::Camera>().fieldOfView / 2));
}

SceneObject& AddCamera(SceneObject& root)
{
    SceneObject& camera = root.AddChild("Camera", {0, 26.4f, -37.7f});
    camera.SetLocalEuler({kPitch, 0, 0});
    camera.Add<engine::Camera>().fieldOfView = kFieldOfView;
    return camera;
}

/// The top of the building, where its sign is measured from.
Vec3 SignPoint(const CampBuilding& building)
{
    return building.model->Position() + engine::kUp;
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
    const Vec3 seen = camera.ToLocal(SignPoint(building));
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

void FrameCamp(SceneObject& camera, bool landscape)
{
    camera.SetLocalEuler({landscape ? kLandscapePitch : kPitch, 0, 0});
    if (!landscape) {
        camera.Get<engine::Camera>().fieldOfView = kFieldOfView;
        return;
    }
    // A window closer to square has a taller canvas, over which the camera sees more, so that the camp keeps its size
    // in canvas units beside the columns of buttons.
    const float taller = engine::Service<engine::Screen>().CanvasHeight() / engine::Screen::kLandscapeHeight;
    const float halfView = std::atan(std::tan(glm::radians(kLandscapeFieldOfView / 2)) * taller);
    camera.Get<engine::Camera>().fieldOfView = glm::degrees(2 * halfView);
}

Vec2 SignSpot(const SceneObject& camera, const CampBuilding& building)
{
    const Vec3 seen = camera.ToLocal(SignPoint(building));
    return Vec2(seen) * FocalLengthNow(camera) / seen.z;
}

void StandFigure(const HangingFigure& figure, bool landscape, Vec2 feet, float height)
{
    SceneObject& holder = *figure.holder;
    if (!landscape) {
        holder.SetLocalPosition(figure.builtAt);
        return;
    }
    // The figure is as high in the world as the portrait framing made it, and stands `depth` in front of its holder
    // with its feet above it: moving the holder along the view sets its size on the canvas, and across it its feet.
    const float builtFocal = engine::Screen::kCanvasHeight / 2 / std::tan(glm::radians(kFieldOfView / 2));
    const float unitsPerCanvasUnit = figure.depth / builtFocal;
    const float focal = FocalLengthNow(*holder.Parent());
    const float distance = figure.height * unitsPerCanvasUnit * focal / height;
    holder.SetLocalPosition({feet.x * distance / focal, feet.y * distance / focal - figure.feet.y * unitsPerCanvasUnit,
                             distance - figure.depth});
}

} // namespace game::scenes

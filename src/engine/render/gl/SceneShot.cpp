/*
 * Gathers view, air and lights into one Shot, and measures how much of the picture subjects fill.
 * SceneShot starts from the studio values of ShowcaseShot and replaces what the stage provides, so
 * a scene without an atmosphere or a sun keeps the studio's. Window, matrix and air must be in
 * place before the sun and lamps are added, because those steps read them.
 */
#include "engine/render/gl/SceneShot.h"

#include "engine/platform/Screen.h"
#include "engine/render/Stage.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine::gl {
namespace {

/// The wind repeats after this long, which keeps its clock exact in a float.
constexpr double kWindPeriod = 400 * glm::pi<double>();

void AddSun(Shot& shot, const Light& sun, const Camera& camera, const Rect& reach)
{
    shot.toSun = -sun.Object().Forward();
    shot.sunLight = SunLightOf(sun);
    // At level 0 the sun still lights, but no points are listed for shadows.
    if (QualityLevel() == 0) {
        return;
    }
    // The eight corners of the slice of view between the two shadow distances. A window corner at
    // 0.5 in a reach from 0.5 to 1 lies at 0.75 of the viewport.
    for (const float distance : {shot.air.shadowStart, shot.air.shadowEnd}) {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            shot.shadowed.push_back(camera.ViewportToWorld(reach.At(shot.window.At(corner)), distance));
        }
    }
}

/// Only the lamps that matter most are lit.
void AddLamps(Shot& shot, std::vector<const Light*> lamps)
{
    constexpr float kLampShare = 0.5f;
    const Frustum frustum(shot.worldToClip, shot.window);
    std::erase_if(lamps, [&](const Light* lamp) {
        const Vec3 place = lamp->Object().Position();
        return lamp->intensity <= 0 || lamp->range <= 0 || !frustum.Touches({place - lamp->range, place + lamp->range});
    });
    // Intensity 2 and range 10 at distance 4 score 4, ahead of intensity 3 and range 10 at
    // distance 9, which score 3. The added 1 keeps the divisor above zero at the eye.
    std::ranges::stable_sort(lamps, std::greater(), [&](const Light* lamp) {
        return lamp->intensity * lamp->range / (1 + glm::distance(lamp->Object().Position(), shot.eye));
    });
    // Without the minimum, a short list would be padded with null pointers.
    lamps.resize(std::min(lamps.size(), Shot::kMaxLamps));
    for (const Light* lamp : lamps) {
        shot.lampPlaces.emplace_back(lamp->Object().Position(), 1 / lamp->range);
        shot.lampLights.push_back(Rgb(lamp->color) * std::log2(1 + lamp->intensity) * kLampShare);
    }
}

} // namespace

Shot ShowcaseShot(const Camera& camera)
{
    Shot shot = Shot::Studio(camera.ViewMatrix(), camera.ProjectionMatrix());
    shot.canvasUnit = 2.0f / Service<Screen>().CanvasSize();
    shot.time = static_cast<float>(std::fmod(GameTime(), kWindPeriod));
    return shot;
}

Shot SceneShot(const Camera& camera, const Rect& window, const Rect& reach)
{
    Stage& stage = Service<Stage>();
    Shot shot = ShowcaseShot(camera);
    shot.worldToClip = ClipSpaceOver(reach) * shot.worldToClip;
    // A reach half as wide as the viewport fills the target, so a canvas unit doubles across it.
    shot.canvasUnit /= reach.Size();
    shot.window = window;
    if (const Atmosphere* atmosphere = Newest(stage.atmospheres)) {
        shot.air = static_cast<const Air&>(*atmosphere);
        shot.up = Normalized(atmosphere->Object().Rotation() * atmosphere->up);
    }

    const Light* sun = nullptr;
    std::vector<const Light*> lamps;
    stage.lights.ForEach([&](const Light& light) {
        if (light.kind == Light::Kind::Sun) {
            // The last sun visited wins.
            sun = &light;
        } else {
            lamps.push_back(&light);
        }
    });
    if (sun) {
        AddSun(shot, *sun, camera, reach);
    }
    AddLamps(shot, std::move(lamps));
    return shot;
}

Rect Footprint(std::span<const Subject> subjects, const Mat4& worldToClip)
{
    constexpr float kRoomForOutlines = 0.01f;
    Bounds seen;
    for (const Subject& subject : subjects) {
        for (int corner = 0; corner < Bounds::kCorners && !subject.bounds.IsEmpty(); ++corner) {
            const Vec4 clip = worldToClip * Vec4(subject.bounds.Corner(corner), 1);
            // Dividing by such a w would mirror the corner or fail, so the whole picture is
            // assumed.
            if (clip.w <= 0) {
                return kUnitRect;
            }
            seen.Include(Vec3(clip) / clip.w * 0.5f + 0.5f);
        }
    }
    return {Vec2(seen.min) - kRoomForOutlines, Vec2(seen.max) + kRoomForOutlines};
}

} // namespace engine::gl

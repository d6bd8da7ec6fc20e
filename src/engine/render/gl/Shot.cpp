/*
 * Prepares what draws and culling share: a subject's poses and world bounds, the studio's default
 * shot, the planes of a view and the colours of light. A Subject points to its renderer and cached
 * mesh, so both must outlive it.
 */
#include "engine/render/gl/Shot.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine::gl {

Subject::Subject(const MeshRenderer& source, MeshCache& cache) : renderer(&source), mesh(&cache.Find(source))
{
    if (mesh->boneBounds.size() > MeshRenderer::kMaxBones) {
        throw std::length_error("the mesh follows too many bones");
    }
    for (std::size_t i = 0; i < mesh->boneBounds.size(); ++i) {
        // Without bones, each part follows the object itself; a list shorter than the mesh needs
        // makes at() throw.
        const Mat4& pose = (source.bones.empty() ? source.Object() : *source.bones.at(i)).WorldMatrix();
        poses.emplace_back(glm::transpose(pose));
        // A bone with empty bounds still gets its pose above, so that indices keep matching.
        if (!mesh->boneBounds[i].IsEmpty()) {
            bounds.Include(mesh->boneBounds[i].Transformed(pose));
        }
    }
}

Shot Shot::Studio(const Mat4& view, const Mat4& projection)
{
    constexpr Air kAir{.skyLight = Color::FromHex(0xb0b7cc), .groundLight = Color::FromHex(0x968e8a), .haze = 0};
    constexpr Vec3 kToSun{-0.48f, 0.6f, -0.64f};
    constexpr float kShareOfSun = 0.95f;
    // The inverse view holds the eye in column 3 and up in column 1; it also turns the sun with
    // the camera.
    const Mat4 pose = glm::inverse(view);
    return {.worldToClip = projection * view,
            .eye = pose[3],
            .air = kAir,
            .up = pose[1],
            .toSun = glm::mat3(pose) * glm::normalize(kToSun),
            .sunLight = SunLightOf(Light()) * kShareOfSun};
}

Frustum::Frustum(const Mat4& toClip, const Rect& window)
{
    const Mat4 rows = glm::transpose(toClip);
    const Vec2 low = window.min * 2.0f - 1.0f;
    const Vec2 high = window.max * 2.0f - 1.0f;
    // Each plane is at least 0 inside. A window ending at x = 0.5 gives high.x = 0, so the second
    // plane keeps -x >= 0, the left half.
    planes_ = {rows[0] - rows[3] * low.x,  rows[3] * high.x - rows[0], rows[1] - rows[3] * low.y,
               rows[3] * high.y - rows[1], rows[3] + rows[2],          rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box) const
{
    const Vec4 center{box.Center(), 1};
    const Vec3 half = box.Size() / 2.0f;
    return !box.IsEmpty() && std::ranges::all_of(planes_, [&](const Vec4& plane) {
        // Tests the box corner farthest along the plane's normal, so a box that straddles a plane
        // passes.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

Vec3 SunLightOf(const Light& sun)
{
    constexpr float kShareOfDaylight = 0.52f;
    constexpr float kFlashGain = 0.8f;
    // A flash many times as bright as day must still leave something to see.
    const float days = sun.intensity / Light::kDaylight;
    // Both branches give 1 at one day; four days give about 2.1.
    return Rgb(sun.color) * kShareOfDaylight * (days > 1 ? 1 + std::log(days) * kFlashGain : days);
}

Vec3 Rgb(Color color)
{
    return {color.r, color.g, color.b};
}

} // namespace engine::gl

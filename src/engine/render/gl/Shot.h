#pragma once

#include "engine/render/Light.h"
#include "engine/render/gl/MeshCache.h"

namespace engine::gl {

/// A mesh as it stands in this frame.
struct Subject {
    Subject(const MeshRenderer& source, MeshCache& cache);

    const MeshRenderer* renderer;
    const BakedMesh* mesh;
    /// The top three rows of each bone's matrix, or of the object's.
    std::vector<glm::mat3x4> poses;
    Bounds bounds;
    const Outline* outline = nullptr;
};

/// A way of looking at meshes: from where, and in what light.
struct Shot {
    static constexpr std::size_t kMaxLamps = 4;

    /// Bright, even light from above the viewer's left shoulder, without haze.
    static Shot Studio(const Mat4& view, const Mat4& projection);

    Mat4 worldToClip{1};
    Vec3 eye{0};
    /// The fractions of the picture that will be seen.
    Rect window = kUnitRect;
    /// The size of one canvas unit in clip space.
    Vec2 canvasUnit{0};
    float time = 0;

    Air air;
    Vec3 up = kUp;
    Vec3 toSun = kUp;
    Vec3 sunLight{0};
    std::vector<Vec4> lampPlaces;
    std::vector<Vec3> lampLights;
    /// Points that enclose where shadows are wanted; none for no shadows.
    std::vector<Vec3> shadowed;
};

/// What a matrix brings into a window of the picture.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip, const Rect& window = kUnitRect);

    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

/// The light that a sun adds to a surface that faces it.
Vec3 SunLightOf(const Light& sun);
Vec3 Rgb(Color color);

} // namespace engine::gl

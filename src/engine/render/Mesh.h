#pragma once

#include "engine/render/Rect.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct Geometry;

/// A cheap handle to immutable triangles, which are only worked out when somebody looks at them.
class Mesh {
public:
    /// A placed piece of geometry; a combined mesh has many.
    struct Piece {
        std::function<std::shared_ptr<const Geometry>()> geometry;
        Mat4 placement{1};
        /// Which of the renderer's materials paints it.
        int materialSlot = 0;
        /// For each bone of the geometry, its place in the renderer's list. Empty for a still piece.
        std::vector<int> bones;
    };

    Mesh() = default;
    explicit Mesh(std::vector<Piece> pieces);
    /// Only the latest results are kept, so `build` may run again and has to give the same each time.
    static Mesh Deferred(std::function<Geometry()> build, int boneCount = 0);
    /// A white 1 x 1 square in the x-y plane that faces -z and shows `uvs` of its material's texture.
    static Mesh Plane(const Rect& uvs = kUnitRect);

    explicit operator bool() const { return pieces_ != nullptr; }
    bool operator==(const Mesh&) const = default;

    const std::vector<Piece>& Pieces() const;
    /// Stands for this mesh in caches, and expires with it.
    std::weak_ptr<const void> Identity() const { return pieces_; }

private:
    std::shared_ptr<const std::vector<Piece>> pieces_;
};

} // namespace engine

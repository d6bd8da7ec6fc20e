#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Rect.h"

#include <optional>

namespace engine {

/// Lifts the meshes under its object out of the 3D scene and shows them among the flat layers, in a studio light.
/// They are still seen through the main camera. Switched off, it draws them only where a QuadBatch is given it.
class Showcase : public Drawable {
public:
    explicit Showcase(int drawOrder = draw_order::kFigures) : Drawable(drawOrder) {}

    void Draw(QuadBatch& batch) override;

    /// The figures are cut to this rectangle of the object's own x-y plane.
    std::optional<Rect> window;
};

} // namespace engine

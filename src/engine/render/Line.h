#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {

/// The look of a strip that always faces the camera. Widths are in world units.
struct Ribbon {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    /// Runs along the strip from left to right. Empty: soft at both edges.
    Sprite sprite;
    /// At 1 it adds its light to what lies behind.
    float glow = 0;
};

/// A ribbon through points of its object's own space.
class Line : public Drawable, public Ribbon {
public:
    Line() : Drawable(draw_order::kScene) {}

    void Draw(QuadBatch& batch) override;

    std::vector<Vec3> points{{0, 0, 0}, {0, 0, 0}};
};

/// A ribbon along the path that its object has just taken, starting at the object. Going inactive clears it.
class Trail : public Drawable, public Ribbon {
public:
    Trail() : Drawable(draw_order::kScene) {}

    /// Forgets the path so far.
    void Clear();
    void Draw(QuadBatch& batch) override;

    float seconds = 0.2f;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnActivate() override;

    std::vector<Mark> marks_;
};

} // namespace engine

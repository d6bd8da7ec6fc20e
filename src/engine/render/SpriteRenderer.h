#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A picture in its object's x-y plane, drawn over the 3D scene whatever its depth.
class SpriteRenderer : public Drawable {
public:
    static constexpr float kSpriteUnitsPerWorldUnit = 100;

    explicit SpriteRenderer(Sprite picture = {}, int drawOrder = draw_order::kSprites, Vec2 localSize = {});

    void Draw(QuadBatch& batch) override;

    /// An empty sprite draws nothing; one with borders is nine-sliced.
    Sprite sprite;
    Color color = kWhite;
    /// In the object's units. Zero: the sprite's own size over kSpriteUnitsPerWorldUnit.
    Vec2 size;
    /// The point of the picture that lies at the object's origin.
    Vec2 pivot{0.5f, 0.5f};
    /// At 1 it adds its light to what lies behind.
    float glow = 0;
};

} // namespace engine

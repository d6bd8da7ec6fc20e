#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite stretched over its rectangle; one that has borders is nine-sliced. Without a sprite it is a plain colour.
class Image final : public Graphic {
public:
    explicit Image(Sprite sprite = {}) : Graphic(true), sprite_(std::move(sprite)) {}

    void SetSprite(Sprite sprite)
    {
        sprite_ = std::move(sprite);
        tapMask_ = {};
    }
    const Sprite& GetSprite() const { return sprite_; }
    bool IsPlain() const { return !sprite_; }
    /// The share of its width that is shown, from the left.
    void SetFillAmount(float amount) { fillAmount_ = glm::clamp(amount, 0.0f, 1.0f); }

    void Paint(QuadBatch& batch, Color color) override;
    bool IsSolidAt(Vec2 share) const override;

    /// Fits the sprite into the rectangle without distorting it. Such an image shows nothing while it has no sprite.
    bool keepsAspect = false;
    /// Canvas units per unit of a nine-sliced sprite's borders.
    float borderScale = 1;
    /// Takes only the presses on the opaque part of its sprite, so that shapes whose boxes overlap are told apart.
    /// The sprite must be a drawing, not a model.
    bool tapsByShape = false;

private:
    Sprite sprite_;
    /// A coarse copy of the sprite, drawn at the first press that needs it.
    mutable Bitmap tapMask_;
    float fillAmount_ = 1;
};

} // namespace engine

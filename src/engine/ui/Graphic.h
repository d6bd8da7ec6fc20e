#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

class QuadBatch;

/// Something that fills its object's rectangle on a canvas. An object has at most one.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    UiRect& GetRect() const { return UiRect::Of(Object()); }

    /// `color` is its own, faded and shaded by what lies above it in the tree.
    virtual void Paint(QuadBatch& batch, Color color) = 0;
    /// Whether a press at that share of its rectangle, from the bottom left, lands on it rather than beside it.
    virtual bool IsSolidAt(Vec2 /*share*/) const { return true; }

    /// Whether a press on it stops here, even when it is transparent, and goes to the nearest control above it.
    bool takesTaps;
    /// How far outside the rectangle a press still counts.
    float tapMargin = 0;

protected:
    explicit Graphic(bool tappable) : takesTaps(tappable) {}

private:
    Color color_ = kWhite;
};

} // namespace engine

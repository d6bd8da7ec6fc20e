#include "engine/ui/Image.h"

#include "engine/render/QuadBatch.h"

#include <numbers>

namespace engine {
namespace {

Rect FittedInto(const Rect& area, Vec2 shape)
{
    const Vec2 scale = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(scale.x, scale.y));
}

/// A fan of wedges from twelve o'clock, none of which reaches round a corner.
void PaintSweep(QuadBatch& batch, const Sprite& sprite, const Rect& area, Color color, float amount)
{
    constexpr float kWedges = 8;

    const auto rimAt = [](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    for (int wedge = 0; static_cast<float>(wedge) < amount * kWedges; ++wedge) {
        const float from = static_cast<float>(wedge) / kWedges;
        Quad quad{.uvs = {Vec2(0.5f), rimAt(std::min(from + 1 / kWedges, amount)), rimAt(from), Vec2(0.5f)}};
        for (std::size_t i = 0; i < quad.corners.size(); ++i) {
            quad.corners.at(i) = Vec3(area.At(quad.uvs.at(i)), 0);
        }
        quad.colors.fill(color);
        batch.Add(sprite, quad);
    }
}

} // namespace

void Image::Paint(QuadBatch& batch, Color color)
{
    if (fillAmount_ <= 0 || (keepsAspect && !sprite_)) {
        return;
    }
    const Rect area = keepsAspect ? FittedInto(GetRect().LocalBounds(), sprite_.Size()) : GetRect().LocalBounds();
    if (fillDirection == FillDirection::Clockwise && fillAmount_ < 1) {
        PaintSweep(batch, sprite_, area, color, fillAmount_);
        return;
    }

    const Vec2 shown = fillDirection == FillDirection::Upward ? Vec2(1, fillAmount_) : Vec2(fillAmount_, 1);
    const Rect filled{area.min, area.At(shown)};
    if (sprite_ && !keepsAspect && sprite_.SliceBorders() != Borders{}) {
        batch.AddSliced(sprite_, filled, color, borderScale);
    } else {
        batch.Add(sprite_, filled, color, {Vec2(0), shown});
    }
}

} // namespace engine

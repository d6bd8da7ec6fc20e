#include "engine/ui/Image.h"

#include "engine/render/QuadBatch.h"

namespace engine {
namespace {

Rect FittedInto(const Rect& area, Vec2 shape)
{
    const Vec2 scale = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(scale.x, scale.y));
}

} // namespace

void Image::Paint(QuadBatch& batch, Color color)
{
    if (fillAmount_ <= 0 || (keepsAspect && !sprite_)) {
        return;
    }
    const Rect area = keepsAspect ? FittedInto(GetRect().LocalBounds(), sprite_.Size()) : GetRect().LocalBounds();
    const Vec2 shown(fillAmount_, 1);
    const Rect filled{area.min, area.At(shown)};
    if (sprite_ && !keepsAspect && sprite_.SliceBorders() != Insets{}) {
        batch.AddSliced(sprite_, filled, color, borderScale);
    } else {
        batch.Add(sprite_, filled, color, {Vec2(0), shown});
    }
}

} // namespace engine

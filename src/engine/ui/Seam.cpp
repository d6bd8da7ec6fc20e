#include "engine/ui/Seam.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Picking.h"
#include "engine/ui/Projection.h"
#include "engine/ui/UiGroup.h"

#include <algorithm>

namespace engine {
namespace {

/// What lies within a fifth of a pixel of the line at a usual size only touches it.
constexpr float kTouching = 0.2f / static_cast<float>(Screen::kUsualSize.y);

/// A plain colour over the whole picture, as the dimmer behind a pop-up, looks the same cut in two. Its bounds come
/// through the canvas's transforms, so its edges may lie a rounding error inside the picture's.
bool IsPlainCover(const SceneObject& object)
{
    const auto* image = object.Find<Image>();
    const Rect shown = ViewportBoundsOf(object);
    return image && image->IsPlain() && shown.min.x <= kTouching && shown.min.y <= kTouching &&
           shown.max.x >= 1 - kTouching && shown.max.y >= 1 - kTouching;
}

/// The part of the object's rectangle that its clips leave, or nothing.
Rect UnclippedBounds(const SceneObject& object, const Rect& bounds)
{
    Rect shown = bounds.Intersection(kUnitRect);
    for (const SceneObject* above = object.Parent().Get(); above && !shown.IsEmpty(); above = above->Parent().Get()) {
        if (above->Find<UiClip>()) {
            shown = shown.Intersection(ViewportBoundsOf(*above));
        }
        if (above->Find<Canvas>()) {
            break;
        }
    }
    return shown;
}

bool IsDimmer(const Graphic* graphic)
{
    constexpr float kLeastDimming = 0.5f;
    return graphic->Alpha() >= kLeastDimming && graphic->Alpha() < 1 && IsPlainCover(graphic->Object());
}

bool DrawsAcross(const Canvas& canvas, float line)
{
    for (const Graphic* graphic : canvas.Object().FindAllInChildren<Graphic>()) {
        if (graphic->IsActive() && graphic->Alpha() > 0 && IsCut(graphic->Object(), line)) {
            return true;
        }
    }
    return false;
}

/// Whether the canvas itself draws a dimmer; one inside it is met on its own.
bool DrawsDimmer(const Canvas& canvas)
{
    return std::ranges::any_of(canvas.Object().FindAllInChildren<Graphic>(), [&canvas](const Graphic* graphic) {
        return graphic->IsActive() && IsDimmer(graphic) && graphic->Object().FindInParents<Canvas>() == &canvas;
    });
}

} // namespace

const Canvas* ChosenLandscape()
{
    const std::vector<Canvas*> canvases = Service<Canvases>().FrontToBack();
    for (auto canvas = canvases.begin(); canvas != canvases.end(); ++canvas) {
        if (!(*canvas)->FillsScreen()) {
            continue;
        }
        if (const auto* seam = (*canvas)->Object().Find<Seam>(); seam && seam->IsEnabled()) {
            return nullptr;
        }
        if (const auto* landscape = (*canvas)->Object().Find<Landscape>(); landscape && landscape->IsEnabled()) {
            const bool dimmed = std::any_of(canvases.begin(), canvas + 1, [](const Canvas* front) {
                return front->FillsScreen() && DrawsDimmer(*front);
            });
            return dimmed ? nullptr : *canvas;
        }
    }
    return nullptr;
}

std::optional<float> ChosenSeam()
{
    const std::vector<Canvas*> canvases = Service<Canvases>().FrontToBack();
    for (auto canvas = canvases.begin(); canvas != canvases.end(); ++canvas) {
        const auto* seam = (*canvas)->Object().Find<Seam>();
        if (!seam || !seam->IsEnabled() || !(*canvas)->FillsScreen()) {
            continue;
        }
        const float share = seam->fromTop / Screen::kCanvasHeight;
        const bool shownAcross =
            std::ranges::any_of(seam->across, [](const Ref<SceneObject>& part) { return part && part->IsActive(); });
        const bool crossed = shownAcross || std::any_of(canvases.begin(), canvas, [&](const Canvas* front) {
                                 return front->FillsScreen() && DrawsAcross(*front, 1 - share);
                             });
        return crossed ? std::nullopt : std::optional(share);
    }
    return std::nullopt;
}

std::optional<Focus> ChosenFocus()
{
    // What a canvas draws in front of its dimmer is the pop-up, and what canvases in front of it draw is seen too.
    std::vector<const Graphic*> seen;
    std::vector<const Graphic*> inFront;
    const Canvas* popUp = nullptr;
    for (const Canvas* canvas : Service<Canvases>().FrontToBack()) {
        if (!canvas->FillsScreen()) {
            continue;
        }
        std::vector<const Graphic*> drawn;
        for (const Graphic* graphic : canvas->Object().FindAllInChildren<Graphic>()) {
            // A canvas inside this one is met on its own.
            if (graphic->IsActive() && graphic->Alpha() > 0 && graphic->Object().FindInParents<Canvas>() == canvas) {
                drawn.push_back(graphic);
            }
        }
        if (drawn.empty()) {
            continue;
        }
        const auto dimmer = std::ranges::find_if(drawn, IsDimmer);
        if (dimmer == drawn.end() && popUp) {
            break;
        }
        if (dimmer != drawn.end() && !popUp) {
            popUp = canvas;
        }
        std::vector<const Graphic*>& into = popUp ? seen : inFront;
        into.insert(into.end(), dimmer == drawn.end() ? drawn.begin() : dimmer + 1, drawn.end());
    }
    if (!popUp) {
        return std::nullopt;
    }
    const auto boxOf = [](const std::vector<const Graphic*>& graphics) {
        std::optional<Rect> box;
        for (const Graphic* graphic : graphics) {
            const Rect shown = IsPlainCover(graphic->Object())
                                   ? Rect{}
                                   : UnclippedBounds(graphic->Object(), ViewportBoundsOf(graphic->Object()));
            if (!shown.IsEmpty()) {
                box = box ? Rect{glm::min(box->min, shown.min), glm::max(box->max, shown.max)} : shown;
            }
        }
        return box;
    };
    const std::optional<Rect> box = boxOf(seen);
    const std::optional<Rect> front = boxOf(inFront);
    if (!box) {
        return front ? std::optional<Focus>({*front, popUp, std::nullopt}) : std::nullopt;
    }
    return Focus{*box, popUp, front};
}

bool IsCut(const SceneObject& object, float line)
{
    if (IsPlainCover(object)) {
        return false;
    }
    const Rect shown = UnclippedBounds(object, ViewportBoundsOf(object));
    return !shown.IsEmpty() && shown.min.y < line - kTouching && shown.max.y > line + kTouching;
}

} // namespace engine

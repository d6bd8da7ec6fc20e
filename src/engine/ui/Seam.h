#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class SceneObject;

/// Where a screen may be folded in a wide window (see Screen): a line across its canvas, in canvas units from the
/// top, on a boundary that the screen already has and that no text, button or panel crosses. It goes on the object of
/// a canvas that fills the screen. The frontmost canvas with a seam names it, unless a canvas in front of that one
/// draws something across the line, as a pop-up does; then the picture stays whole while that is shown.
class Seam final : public Component {
public:
    explicit Seam(float fromTop) : fromTop(fromTop) {}

    float fromTop;
    /// Parts of the screen itself that stand across the line when they are shown, such as a mission's result: the
    /// picture stays whole while one of them is active.
    std::vector<Ref<SceneObject>> across;
};

/// Says that a screen can stand landscape (see Screen), on the object of a canvas that fills the screen. It is chosen
/// as a seam is: the frontmost canvas with a seam or this names the shape, unless a canvas at or in front of this one
/// draws a dimmer, as a pop-up does; then the screen goes back to the portrait picture while that is shown. Canvases in
/// front that draw no dimmer, such as a bar or a pointer over the screen, stand landscape with it. `arrange` places the
/// screen's parts for the shape it is told, from the step that chooses the shape and before the layouts are done again,
/// so that no picture shows them in the other one; it is told again when a landscape canvas changes its size. The
/// screen is built portrait.
class Landscape final : public Component {
public:
    explicit Landscape(std::function<void(bool landscape)> arrange = {}) : arrange(std::move(arrange)) {}

    std::function<void(bool landscape)> arrange;

private:
    friend class Folding;

    bool standing_ = false;
    Vec2 arrangedFor_{0};
};

/// The canvas whose screen stands landscape in a window wider than tall, or none. The window's shape plays no part.
const Canvas* ChosenLandscape();
/// The seam that the active canvases ask for, as a share of the picture's height from the top.
std::optional<float> ChosenSeam();
/// A pop-up in front and its box in the viewport: what the frontmost canvases with a dimmer (a see-through plain
/// colour over the whole picture) draw in front of it, and apart from that what canvases in front of those draw, such
/// as a bar. The pop-up is the frontmost of those canvases; it is only compared, never reached through.
struct Focus {
    Rect box;
    const Canvas* popUp;
    std::optional<Rect> inFront;
};

/// The pop-up in front, or none.
std::optional<Focus> ChosenFocus();
/// Whether the line across the viewport at that height cuts the part of the object's rectangle that is not clipped
/// away. A plain colour over the whole picture is never cut.
bool IsCut(const SceneObject& object, float line);

} // namespace engine

#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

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

/// The seam that the active canvases ask for, as a share of the picture's height from the top.
std::optional<float> ChosenSeam();
/// A pop-up in front and its box in the viewport: what the frontmost canvases with a dimmer (a see-through plain
/// colour over the whole picture) draw in front of it, with what canvases in front of those draw. The pop-up is the
/// frontmost of those canvases; it is only compared, never reached through.
struct Focus {
    Rect box;
    const Canvas* popUp;
};

/// The pop-up in front, or none.
std::optional<Focus> ChosenFocus();
/// Whether the line across the viewport at that height cuts the part of the object's rectangle that is not clipped
/// away. A plain colour over the whole picture is never cut.
bool IsCut(const SceneObject& object, float line);

} // namespace engine

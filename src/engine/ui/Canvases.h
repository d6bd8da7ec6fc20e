#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

#include <optional>

namespace engine {

/// Knows the active canvases and keeps them as large as the screen.
class Canvases final : public System {
public:
    Canvases();

    void Add(Canvas& canvas) { active_.Add(canvas); }
    void Remove(Canvas& canvas) { active_.Remove(canvas); }
    std::vector<Canvas*> FrontToBack();
    /// After the screen's picture has changed its size.
    void Fit();

private:
    void Step() override { Fit(); }

    ActiveSet<Canvas> active_;
    Vec2 fittedSize_{0};
};

/// Tells the screen where it may fold (see Seam) once the frame's steps are done and before what follows the picture
/// is placed for it, so that the frame in which a pop-up opens or closes is already drawn in the arrangement it asks
/// for, and everything placed by its position in the picture is placed in that arrangement.
class Folding final : public System {
public:
    Folding() : System(Phase::Arrange) {}

private:
    void Step() override;
    /// Tells each screen that can stand landscape whether it now does.
    void Stand(const Canvas* landscape);

    /// The pop-up in front, only compared, and its box so far.
    const Canvas* popUp_ = nullptr;
    std::optional<Rect> box_;
};

} // namespace engine

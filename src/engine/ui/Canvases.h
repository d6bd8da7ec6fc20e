#pragma once

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

/// Knows the active canvases, keeps them as large as the screen, and tells the screen where it may fold (see Seam).
class Canvases final : public System {
public:
    Canvases() : System(Phase::Services) {}

    void Add(Canvas& canvas) { active_.Add(canvas); }
    void Remove(Canvas& canvas) { active_.Remove(canvas); }
    std::vector<Canvas*> FrontToBack();

private:
    void Step() override;

    ActiveSet<Canvas> active_;
    Vec2 fittedSize_{0};
};

} // namespace engine

#include "engine/ui/Canvases.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Seam.h"

#include <algorithm>

namespace engine {

std::vector<Canvas*> Canvases::FrontToBack()
{
    std::vector<Canvas*> canvases;
    active_.ForEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    std::ranges::reverse(canvases);
    return canvases;
}

Canvases::Canvases() : System(Phase::Services)
{
    Service<Folding>();
}

void Canvases::Fit()
{
    if (const Vec2 size = Service<Screen>().CanvasSize(); size != fittedSize_) {
        fittedSize_ = size;
        active_.ForEach([](Canvas& canvas) { canvas.FitScreen(); });
    }
}

void Folding::Step()
{
    // What was shown in this frame's steps stands where its layout puts it before it is asked whether it crosses the
    // seam, and what follows the picture afterwards stands where the new arrangement puts it.
    Service<Layouts>().Arrange();
    Service<Screen>().SetSeam(ChosenSeam());
    Service<Canvases>().Fit();
    Service<Layouts>().Arrange();
}

} // namespace engine

#include "engine/ui/Canvases.h"

#include "engine/platform/Screen.h"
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

void Canvases::Step()
{
    Service<Screen>().SetSeam(ChosenSeam());
    if (const Vec2 size = Service<Screen>().CanvasSize(); size != fittedSize_) {
        fittedSize_ = size;
        active_.ForEach([](Canvas& canvas) { canvas.FitScreen(); });
    }
}

} // namespace engine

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
    // A pop-up's box is measured where the whole picture's layout puts it, which a fold may have changed; showing
    // it larger keeps the picture's proportions and so its layout.
    Screen& screen = Service<Screen>();
    Service<Layouts>().Arrange();
    const Canvas* landscape = ChosenLandscape();
    screen.SetLandscape(landscape);
    Stand(screen.IsLandscape() ? landscape : nullptr);
    const std::optional<float> seam = screen.IsLandscape() ? std::nullopt : ChosenSeam();
    screen.SetSeam(seam);
    Service<Canvases>().Fit();
    Service<Layouts>().Arrange();
    // A pop-up's box only grows while it is shown, so that it holds still as the pop-up springs up.
    const bool wide = screen.WindowSize().x > screen.WindowSize().y;
    const std::optional<Focus> focus = seam || !wide || screen.IsLandscape() ? std::nullopt : ChosenFocus();
    if (focus && box_ && focus->popUp == popUp_) {
        box_ = Rect{glm::min(box_->min, focus->box.min), glm::max(box_->max, focus->box.max)};
    } else {
        popUp_ = focus ? focus->popUp : nullptr;
        box_ = focus ? std::optional(focus->box) : std::nullopt;
    }
    const std::vector<Screen::Part> parts = screen.Parts();
    screen.SetFocus(box_, focus ? std::optional(focus->box) : std::nullopt, focus ? focus->inFront : std::nullopt);
    if (screen.Parts() != parts) {
        Service<Canvases>().Fit();
        Service<Layouts>().Arrange();
    }
}

void Folding::Stand(const Canvas* landscape)
{
    // The screens behind are told too, so that each one is portrait again whenever it comes to the front.
    const Vec2 size = Service<Screen>().CanvasSize();
    for (const Canvas* canvas : Service<Canvases>().FrontToBack()) {
        auto* shape = canvas->Object().Find<Landscape>();
        const bool standing = canvas == landscape;
        if (shape && (shape->standing_ != standing || (standing && shape->arrangedFor_ != size))) {
            shape->standing_ = standing;
            shape->arrangedFor_ = size;
            if (shape->arrange) {
                Guarded(shape->Object(), [&] { shape->arrange(standing); });
            }
        }
    }
}

} // namespace engine

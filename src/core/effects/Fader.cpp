/*
 * Activation restores full alpha and starts a timed hold; when that ends, a flag lets the frame
 * handler lower the alpha until the object is switched off.
 */
#include "core/effects/Fader.h"

#include "engine/ui/Image.h"

namespace game {

void Fader::OnCreate()
{
    image_ = Object().Get<engine::Image>();
    color_ = image_->GetColor();
}

void Fader::OnActivate()
{
    image_->SetColor(color_.WithAlpha(1));
    fading_ = false;
    StartRoutine(Hold());
}

engine::Routine Fader::Hold()
{
    constexpr float kHoldSeconds = 2;

    co_await engine::Seconds(kHoldSeconds);
    fading_ = true;
}

void Fader::OnFrame()
{
    constexpr float kFadePerFrame = 0.025f;

    if (!fading_) {
        return;
    }
    // The step is per frame, not per second: about forty frames from full to clear.
    image_->SetAlpha(image_->Alpha() - kFadePerFrame);
    if (image_->Alpha() <= 0) {
        Object().SetActive(false);
    }
}

} // namespace game

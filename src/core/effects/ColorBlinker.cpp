/*
 * A repeating call flips the alpha between full and half, and a countdown ends the blinking.
 * Activation takes the colour afresh; deactivation restores full alpha and stops the calls.
 */
#include "core/effects/ColorBlinker.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

void ColorBlinker::OnActivate()
{
    countdown_ = repeatBlink;
    color_ = objectRenderer ? objectRenderer->color : objectImage->GetColor();
    CallEvery(0, blinkTime, [this] { BlinkIt(); });
}

void ColorBlinker::OnDeactivate()
{
    SetOpacity(1);
    CancelCalls();
}

void ColorBlinker::BlinkIt()
{
    constexpr float kDimmed = 0.5f;
    constexpr float kBlinksPerToggle = 0.5f;

    SetOpacity(color_.a == 1 ? kDimmed : 1);
    // A toggle is half a blink: a count of 2 lasts four toggles, and from full opacity it ends
    // there.
    countdown_ -= kBlinksPerToggle;
    if (repeatBlink > 0 && countdown_ <= 0) {
        SetEnabled(false);
    }
}

void ColorBlinker::SetOpacity(float opacity)
{
    color_.a = opacity;
    if (objectRenderer) {
        objectRenderer->color = color_;
    } else if (objectImage) {
        objectImage->SetColor(color_);
    }
}

} // namespace game

/*
 * Adds an arriving spark to its bar, shrinks the mask over the unfilled part and plays the filling
 * or the full effects. Each arrival also lowers the shared particlesMoving count, which
 * DailyBonusActionManager needs at zero before it judges a turn.
 */
#include "base/AttractorScript.h"

#include "base/DailyBonusActionManager.h"
#include "battle/units/CameraShake.h"
#include "core/Sound.h"
#include "core/effects/SizeBlinker.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace game {

void AttractorScript::ShowValue() const
{
    attractorTxt->SetText(fmt::format("{}/{}", attractorValue, attractorMaxValue));
}

void AttractorScript::UpdateValue(int value)
{
    --DailyBonusActionManager::Instance->particlesMoving;
    attractorValue += value;
    // The mask shrinks as the bar fills: at 3 of 10 its height is 0.7.
    attractorMask->SetLocalScale(
        {1, 1 - static_cast<float>(attractorValue) / static_cast<float>(attractorMaxValue), 1});
    attractorBlinker->SetEnabled(true);

    if (!IsFull()) {
        ShowValue();
        if (!attractorEffect->IsPlaying()) {
            attractorEffect->Play();
        }
        if (!attractorAudio->IsPlaying()) {
            attractorAudio->Play(ClipOf(Sound::BarFilling));
        }
    } else if (!attractorShake->IsEnabled()) {
        // The enabled shake also marks the bar as already celebrated, so later sparks do not
        // replay the sound.
        attractorTxt->SetText("");
        attractorShake->SetEnabled(true);
        attractorAudio->Play(ClipOf(Sound::BarFull));
    }
}

} // namespace game

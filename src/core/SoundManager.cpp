/*
 * Plays interface sounds through one shared manager and its single audio source. A refused action
 * raises a flag, and the next pop-up sound takes it, so one pop-up sounds the refusal and later
 * ones click again.
 */
#include "core/SoundManager.h"

#include "core/SharedInstance.h"

namespace game {

void SoundManager::OnCreate()
{
    BecomeSharedInstance(*this);
}

void SoundManager::PlaySingle(engine::AudioClip clip) const
{
    sfxSource->Play(std::move(clip));
}

engine::AudioClip ClipOf(Sound sound)
{
    return SoundManager::Instance->soundEffect.at(static_cast<std::size_t>(sound));
}

void PlaySound(Sound sound)
{
    SoundManager::Instance->PlaySingle(ClipOf(sound));
}

void PlayQuietClick()
{
    // The click is dropped while the source is still playing something.
    if (!SoundManager::Instance->sfxSource->IsPlaying()) {
        PlaySound(Sound::Click);
    }
}

void RefuseNextPopUp()
{
    SoundManager::Instance->buttonCancel = true;
}

void PlayPopUpSound()
{
    // The exchange reads and lowers the flag in one step.
    PlaySound(std::exchange(SoundManager::Instance->buttonCancel, false) ? Sound::Refusal : Sound::Click);
}

void PlayQuietPopUpSound()
{
    if (std::exchange(SoundManager::Instance->buttonCancel, false)) {
        PlaySound(Sound::Refusal);
    } else {
        PlayQuietClick();
    }
}

} // namespace game

#pragma once

#include "core/Sound.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace game {

/// Plays the sounds of the interface and the board, one at a time.
class SoundManager : public engine::Behaviour {
public:
    static inline engine::Ref<SoundManager> Instance;

    engine::Ref<engine::AudioSource> sfxSource;
    /// By Sound.
    std::vector<engine::AudioClip> soundEffect;
    /// An action was refused, and no pop-up has said so yet.
    bool buttonCancel = false;

    void PlaySingle(engine::AudioClip clip) const;

private:
    void OnCreate() override;
};

} // namespace game

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Tween.h"

#include <array>

namespace engine {
class AudioSource;
}

namespace game {

/// The banner that announces a wave or a combo: the label on its object swells, flashes up and switches itself off.
class ComboText : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> sfxSource;
    /// Eight by the depth of the combo, then the wave's.
    std::array<engine::AudioClip, 9> comboEffect;
    /// Set before the banner is switched on.
    bool newWave = false;

private:
    void OnActivate() override;
    void Swell(float scale, float seconds, const engine::AudioClip& clip);
    engine::Routine Hide();

    engine::Tween swell_;
    engine::Tween flash_;
};

} // namespace game

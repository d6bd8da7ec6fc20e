#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/Tween.h"

#include <array>

namespace engine {
class AudioSource;
}

namespace game {

/// The banner that announces a wave or a combo: the label on its object swells, flashes up and switches itself off.
/// A wave's name stands on a cloth ribbon and stays in full colour while it is up, so that it reads on any ground.
class ComboText : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> sfxSource;
    /// Eight by the depth of the combo, then the wave's.
    std::array<engine::AudioClip, 9> comboEffect;
    /// Set before the banner is switched on.
    bool newWave = false;
    /// A sibling drawn before the label, centred this far below it; none where no wave is announced.
    engine::Ref<engine::SceneObject> ribbon;
    float ribbonDrop = 0;
    /// The width of the cloth that a wave's name keeps within.
    float ribbonTextWidth = 0;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Swell(float scale, float seconds, const engine::AudioClip& clip);
    void ShowRibbon(bool shown);
    engine::Routine Hide();

    engine::Tween swell_;
    engine::Tween ribbonSwell_;
    engine::Tween flash_;
    float comboTextWidth_ = 0;
    /// The label's own colour, which a wave's name keeps and a combo's flashes up from.
    engine::Color restColor_ = engine::kWhite;
};

} // namespace game

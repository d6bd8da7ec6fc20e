#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {
class AudioSource;
class Label;
class ParticleSystem;
class UiGroup;
} // namespace engine

namespace game {

class Hero_actions;
class Rotator;

/// The scene after a country's last mission: once the squad has run aboard, the helicopter flies away and the texts
/// and the menu appear. The last mission of all also gets fireworks.
class WinSceneScript : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    /// Carries a Rotator, which is off until it leaves.
    ObjectRef chinook;
    ObjectRef chinookCargoDoor;
    /// The dust that the rotors blow across the pad until they are clear of it.
    engine::Ref<engine::ParticleSystem> downwash;
    engine::Ref<Rotator> chinookFrontRotator;
    engine::Ref<Rotator> chinookBackRotator;
    engine::Ref<engine::AudioSource> chinookAudio;
    /// Idling, then flying.
    std::vector<engine::AudioClip> chinookClips;
    ObjectRef winTextGroup;
    engine::Ref<engine::UiGroup> winTextCanvas;
    engine::Ref<engine::Label> winText;
    engine::Ref<engine::Label> icon_winText;
    ObjectRef winEndMenu;
    ObjectRef sunRays;
    ObjectRef endTextInfo;
    ObjectRef fireworks;

private:
    void OnActivate() override;
    void OnFrame() override;

    void TakeOff();
    engine::Routine ShowWinText();

    std::vector<engine::Ref<Hero_actions>> squadMemberScript_;
    bool chinookTakeOff_ = false;
};

/// Draws the victory scene's camera slowly back.
class WinSceneCameraZoom : public engine::Behaviour {
    void OnFirstFrame() override;
};

} // namespace game

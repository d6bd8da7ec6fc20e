#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Tween.h"

#include <vector>

namespace engine {
class AudioSource;
class Label;
} // namespace engine

namespace game {

/// The result banner. After a battle the three parts of "victory" or "defeat" pop in one by one; then a win starts the
/// camera's flight and a loss opens the result panel. After a daily bonus one medal pops in for each filled bar.
/// In the victory scene it only prepares its text.
class EndMissionText : public engine::Behaviour {
public:
    /// Entry 0 plays for a win and entry 3 for a loss.
    std::vector<engine::Ref<engine::AudioSource>> sfxSource;
    /// In a battle the victory and the defeat group; in the daily bonus the medals, each with an image and a sound.
    std::vector<engine::Ref<engine::SceneObject>> missionStates;
    /// The rays behind the medals.
    std::vector<engine::Ref<engine::SceneObject>> missionRays;
    engine::Ref<engine::Label> winStateTxt;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void PrepareGroup(int group, int text);
    void PrepareMedals();
    /// Pops in the next part.
    void DoAnime();
    void PopInPart();
    void PopInMedal();
    /// Then the next part follows after a pause, or the hand-over.
    void FadeIn(engine::SceneObject& part, float pause);
    engine::Routine Wait(float pause);
    static engine::Routine Hide();

    /// The filled bonus bars.
    std::vector<int> statesToActivate_;
    engine::Tween bounce_;
    engine::Tween fade_;
    engine::Tween glow_;
    int stateNum_ = 0;
    int childNum_ = 0;
};

} // namespace game

#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

namespace game {

/// An overlay, kept across scenes, that can show the progress of a background load. It starts hidden.
class LoadingScreen : public engine::Behaviour {
public:
    static inline engine::Ref<LoadingScreen> Instance;
    static constexpr float MIN_TIME_TO_SHOW = 3;

    /// Its parent is the bar.
    engine::Ref<engine::SceneObject> barFill;
    engine::Ref<engine::Label> percentLoadedText;
    bool hideProgressBar = false;
    bool hidePercentageText = false;

    void Configure();
    /// Follows the load under way, and holds it back for MIN_TIME_TO_SHOW.
    void Show();
    void Hide();
    void SetProgress(float progress) const;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Vec3 barFillLocalScale_{1};
    float timeElapsed_ = 0;
};

} // namespace game

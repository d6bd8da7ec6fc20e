#pragma once

#include "core/storage/SaveHealth.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <string>

namespace game {

/// The words for the player about a save that failed for this reason, or that works again.
std::string SaveNews(SaveTrouble trouble);
/// What the player is told when the game closes while the last save failed.
std::string UnsavedAtClose();

/// A banner over whatever screen is up, kept across scenes, that tells the player the first time a save fails and when
/// saving works again. A tap puts it away; otherwise it goes by itself.
class SaveNotice : public engine::Behaviour {
public:
    static constexpr float kFailureSeconds = 12;
    static constexpr float kRecoverySeconds = 5;

    engine::Ref<engine::SceneObject> banner;
    engine::Ref<engine::Label> text;
    /// Tinted for a failure, or for saving that works again.
    engine::Ref<engine::Image> stripe;
    engine::Color failedColor;
    engine::Color worksAgainColor;

    void Hide() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float secondsLeft_ = 0;
};

} // namespace game

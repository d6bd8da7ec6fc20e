#pragma once

#include "engine/platform/Clock.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

namespace game {

class EditHero;

/// Counts down the med-bay stay of the hero in the editor, and revives him when it is over.
class Updater_Recovery : public engine::Behaviour {
public:
    engine::Ref<EditHero> editHeroScript;
    engine::Ref<engine::Label> recoveryText;

private:
    void OnActivate() override;
    void OnFrame() override;

    engine::Instant recoveryTime_;
    std::chrono::microseconds recoveryLeft_{};
};

} // namespace game

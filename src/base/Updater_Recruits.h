#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

namespace game {

class SizeBlinker;

/// A label that counts down to midnight and then announces new recruits. It counts the new day itself, so it must not
/// share a scene with the game-day clock.
class Updater_Recruits : public engine::Behaviour {
public:
    engine::Ref<engine::Label> recruitText;
    engine::Ref<SizeBlinker> sizeBlinker;

private:
    void OnFrame() override;
};

} // namespace game

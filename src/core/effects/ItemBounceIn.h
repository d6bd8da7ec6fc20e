#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Tween.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace game {

/// Lands a loot card in its list with a bounce.
class ItemBounceIn : public engine::Behaviour {
public:
    float scaleSize = 1;
    engine::Ref<engine::SceneObject> newParent;
    std::string itemName;
    engine::Ref<engine::AudioSource> sfxSource;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    engine::Tween tween_;
};

} // namespace game

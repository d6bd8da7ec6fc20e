#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

namespace game {

/// A loot card that shows an amount of experience, resources or gold.
class ResourcePanel : public engine::Behaviour {
public:
    engine::Ref<engine::Label> panelQty;
};

} // namespace game

#pragma once

#include "engine/scene/Component.h"

namespace game {

class Hero_actions;

/// Says whose stat bar its object is.
class heroOwner : public engine::Component {
public:
    engine::Ref<Hero_actions> owner;
};

} // namespace game

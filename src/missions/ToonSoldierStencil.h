#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// Marks the human preview model and tells where it holds its weapon.
class ToonSoldierStencil : public engine::Component {
public:
    engine::Ref<engine::SceneObject> weaponContainer;
};

} // namespace game

#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Keeps the health bars, status icons and hit numbers of enemies that stand close together from covering each
/// other's values. The nearer an enemy, the later its bar and number are drawn and the more surely they stay where
/// they belong; a farther enemy's are raised just clear of them.
class CrowdedOverlays : public engine::Behaviour {
private:
    void OnAfterFrame() override;
};

} // namespace game

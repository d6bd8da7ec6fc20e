#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The cell that the battlefield's marker was put on for a trap.
class DummyPos : public engine::Component {
public:
    /// The lane and the row.
    int sidewaysPos = 0;
    float currentPos = 0;
};

} // namespace game

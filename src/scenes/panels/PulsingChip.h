#pragma once

#include "scenes/kit/Gauges.h"

namespace game::scenes {

/// A currency chip with a SizeBlinker that the rules switch on for a short pulse.
kit::Readout AddPulsingChip(engine::SceneObject& parent, std::string name, const kit::Placement& place,
                            kit::Currency currency);

} // namespace game::scenes

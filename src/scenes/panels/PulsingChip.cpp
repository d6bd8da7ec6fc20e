/*
 * Builds an ordinary currency chip and puts a disabled SizeBlinker, already set up, on the chip's
 * own object, where it can be found through the returned readout.
 */
#include "scenes/panels/PulsingChip.h"

#include "core/effects/SizeBlinker.h"

namespace game::scenes {

kit::Readout AddPulsingChip(engine::SceneObject& parent, std::string name, const kit::Placement& place,
                            kit::Currency currency)
{
    const kit::Readout chip = kit::AddCurrencyChip(parent, std::move(name), place, currency);
    auto& pulse = chip.object.AddDisabled<SizeBlinker>();
    pulse.scaleSize = 1.15f;
    pulse.repeater = 4;
    pulse.blinkSpeed = 0.12f;
    return chip;
}

} // namespace game::scenes

/*
 * Refills energy from the wall-clock time since the last credit, at activation and then about once
 * a minute.
 */
#include "base/Updater_Energy.h"

#include "core/DefaultGameValues.h"
#include "core/TimeStamp.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// A clock that was set back takes nothing away.
double MinutesSinceCredit()
{
    return std::max(SecondsSince(Values().energyLastUpdate), 0.0) / 60;
}

} // namespace

void ShowEnergy(engine::Label& label)
{
    label.SetText(fmt::format("{}/{}", engine::FloorToInt(Values().energy), Values().energyMax));
}

void Updater_Energy::UpdateEnergy() const
{
    constexpr float kEnergyPerMinute = 0.1f;

    DefaultGameValues& values = Values();
    // At 0.1 a minute, 25 minutes turn 4 energy into 6.5, shown as 6.
    values.energy += static_cast<float>(MinutesSinceCredit()) * kEnergyPerMinute;
    values.energy = std::min(std::trunc(values.energy * 100) * 0.01f, static_cast<float>(values.energyMax));
    ShowEnergy(*energyText);
    // Stamped after the sum, which measures from the old stamp. Otherwise the same minutes would
    // be paid twice.
    values.energyLastUpdate = NowStamp();
}

void Updater_Energy::OnFrame()
{
    const DefaultGameValues& values = Values();
    if (values.energy >= static_cast<float>(values.energyMax) || values.enteringMission) {
        return;
    }
    // Looks at the minutes within the hour: 0.5 waits and 1.2 credits, while 60.5 waits until 61.
    // The delay costs nothing, as the credit covers the whole span.
    const bool minuteHandHasMoved = std::fmod(MinutesSinceCredit(), 60) >= 1;
    if (minuteHandHasMoved) {
        UpdateEnergy();
    }
}

} // namespace game

#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

inline constexpr float kGaugeWidth = 553;

/// The stretch along which a percent label follows the end of its bar.
struct GaugeTrack {
    engine::Vec2 start{-285, 0};
    float width = kGaugeWidth;
};

/// Scales a bar to `fill`, at most 1, and has its percent label follow the bar's end.
void ShowGauge(engine::SceneObject& bar, engine::Label& percentTxt, float fill, const GaugeTrack& track = {});

} // namespace game

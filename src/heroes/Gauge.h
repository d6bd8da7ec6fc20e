#pragma once

namespace engine {
class Label;
class SceneObject;
} // namespace engine

namespace game {

inline constexpr float kGaugeWidth = 553;

/// Scales a bar to `fill`, at most 1, and has its percent label follow the bar's end.
void ShowGauge(engine::SceneObject& bar, engine::Label& percentTxt, float fill);

} // namespace game

#include "heroes/Gauge.h"

#include "core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace game {

void ShowGauge(engine::SceneObject& bar, engine::Label& percentTxt, float fill)
{
    constexpr float kLabelStartX = -285;

    fill = std::min(fill, 1.0f);
    bar.SetLocalScale({fill, 1, 0});
    ShowText(percentTxt, std::to_string(engine::FloorToInt(fill * 100)) + "%", TextStyle::Outlined);
    percentTxt.Object().SetLocalPosition({kLabelStartX + kGaugeWidth * fill, 0, 0});
}

} // namespace game

#include "heroes/Gauge.h"

#include "core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace game {

void ShowGauge(engine::SceneObject& bar, engine::Label& percentTxt, float fill, const GaugeTrack& track)
{
    fill = std::min(fill, 1.0f);
    bar.SetLocalScale({fill, 1, 0});
    ShowText(percentTxt, std::to_string(engine::FloorToInt(fill * 100)) + "%", TextStyle::Outlined);
    // The pivot travels with the label, so that it hangs over neither end of the bar.
    auto& rect = percentTxt.Object().Get<engine::UiRect>();
    rect.Place({.pivot = {fill, 0.5f}, .size = rect.Size()});
    percentTxt.Object().SetLocalPosition({track.start.x + track.width * fill, track.start.y, 0});
}

} // namespace game

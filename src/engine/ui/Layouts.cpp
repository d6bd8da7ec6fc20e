#include "engine/ui/Layouts.h"

namespace engine {

void Layouts::Step()
{
    bool changed = true;
    for (int round = 0; changed && round < kMostRounds; ++round) {
        changed = false;
        layouts.ForEach([&](Layout& layout) {
            if (layout.IsStale()) {
                layout.Apply();
                changed = true;
            }
        });
    }
    scrollViews.ForEach([](ScrollView& view) { view.Settle(); });
}

} // namespace engine

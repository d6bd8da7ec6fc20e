/*
 * Applies stale layouts in rounds until one finds nothing to do or the limit is reached, and
 * settles the scroll views only after that.
 */
#include "engine/ui/Layouts.h"

namespace engine {

Layouts::Layouts() : System(Phase::Layout)
{
    Service<Arrangement>();
}

void Layouts::Step()
{
    Arrange();
    scrollViews.ForEach([](ScrollView& view) { view.Settle(); });
}

void Layouts::Arrange()
{
    bool changed = true;
    for (int round = 0; changed && round < kMostRounds; ++round) {
        changed = false;
        layouts.ForEach([&](Layout& layout) {
            if (layout.IsStale()) {
                layout.Apply();
                // Applying one layout can make another stale, so another look is needed.
                changed = true;
            }
        });
    }
}

} // namespace engine

#pragma once

#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace engine {

/// Before each picture, redoes the layouts that are stale and settles the scroll views.
class Layouts final : public System {
public:
    /// Nested layouts pass sizes up and down, which takes a few rounds.
    static constexpr int kMostRounds = 6;

    Layouts() : System(Phase::Layout) {}

    ActiveSet<Layout> layouts;
    ActiveSet<ScrollView> scrollViews;

private:
    void Step() override;
};

} // namespace engine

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

    Layouts();

    /// Redoes the stale layouts alone.
    void Arrange();

    ActiveSet<Layout> layouts;
    ActiveSet<ScrollView> scrollViews;

private:
    void Step() override;
};

/// Redoes the stale layouts once more before the after-frame step, so that what a behaviour places there follows the
/// rectangles of this frame, and those of a scene's first frame too.
class Arrangement final : public System {
public:
    Arrangement() : System(Phase::Arrange) {}

private:
    void Step() override { Service<Layouts>().Arrange(); }
};

} // namespace engine

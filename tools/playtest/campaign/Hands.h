#pragma once

#include "core/SceneName.h"
#include "playtest/Player.h"

namespace playtest {

/// Finds its way through the menus: it scrolls to what it wants to tap, and clicks away the news that pop up between.
class Hands {
public:
    explicit Hands(Player& player) : player(player) {}

    /// Whether such a target is shown and takes taps, though it may be covered or scrolled out of view.
    static bool IsOffered(std::string_view target);

    void Tap(std::string_view target);
    void Tap(std::initializer_list<std::string_view> targets);
    /// For a tab that may be the open one already.
    void TapIfOffered(std::string_view target);

    void AwaitScene(game::SceneName scene);
    /// From the map, the squad set-up or the profile.
    void GoToBase();
    /// From the base, over the map, to the mission's briefing.
    void GoToMission(int mission);

    Player& player;

private:
    bool CloseNews();
    void ScrollToward(const engine::SceneObject& object);
    void DragBy(engine::Vec2 from, engine::Vec2 offset);
};

} // namespace playtest

#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

enum class GameState;

/// What the shop and the options do to the scene under them: they hold its board still, or put its open panel and the
/// base's avatar away, and undo that when they close.
class MenuCover {
public:
    void Cover(const engine::SceneObject& menu);
    /// For a menu that the player closes. Like Release(), it sets time running at the game's speed.
    void Uncover(const engine::SceneObject& menu);
    /// For a menu that the scene switches off: the scene itself decides which panel is open next.
    void Release();

private:
    bool covering_ = false;
    engine::Ref<engine::SceneObject> oldGroup_;
    GameState oldState_{};
};

} // namespace game

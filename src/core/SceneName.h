#pragma once

#include <optional>
#include <string_view>

namespace game {

/// The value is the scene's index.
enum class SceneName {
    SplashScene,
    BaseScene,
    MapScene,
    RosterScene,
    GoalsScene,
    MissionScene,
    ProfileScene,
    WinGameScene,
    DailyBonusScene
};

std::string_view NameOf(SceneName scene);
std::optional<SceneName> SceneNamed(std::string_view name);
/// Whether that scene is the one now open.
bool InScene(SceneName scene);

} // namespace game

#pragma once

#include "engine/scene/World.h"

#include <filesystem>
#include <string>

namespace game {

struct GameSettings {
    std::filesystem::path dataFolder;
    std::string probeHost;
    std::string videoServiceId;
};

/// One run of the game, from the splash to the last save. It needs no window: the program and playtest both drive it.
class Game {
public:
    /// Throws a FatalError when the data folder cannot be used.
    explicit Game(const GameSettings& settings);

    /// Throws a FatalError when start-up finds the save damaged.
    void Step(float realSeconds) { world_.Step(realSeconds); }
    /// Writes everything, as when the window closes or goes to the background.
    void Save();

private:
    engine::World world_;
};

} // namespace game

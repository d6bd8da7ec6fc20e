#pragma once

#include "core/GameSettings.h"
#include "engine/scene/World.h"

#include <filesystem>
#include <string>

namespace game {

/// One run of the game, from the splash to the last save. It needs no window: the program and playtest both drive it.
class Game {
public:
    /// Throws a FatalError when the data folder cannot be used or a catalogue is damaged; neither touches the save.
    explicit Game(const std::filesystem::path& dataFolder, const GameSettings& settings = {});

    /// Throws a FatalError when start-up finds the save damaged.
    void Step(float realSeconds) { world_.Step(realSeconds); }
    /// Writes everything, as when the window closes or goes to the background.
    void Save();
    /// Empty while saving works; otherwise what the player is told before the game closes and its progress is lost.
    std::string UnsavedWarning() const;

private:
    engine::World world_;
};

} // namespace game

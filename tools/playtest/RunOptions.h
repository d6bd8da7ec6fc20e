#pragma once

#include "engine/platform/Screen.h"

#include <filesystem>
#include <optional>
#include <string>

namespace playtest {

/// What makes a run repeatable: the same options and the same input give the same game.
struct RunOptions {
    /// Empty: a fresh temporary folder.
    std::filesystem::path dataFolder;
    unsigned seed = 1;
    /// Local time.
    std::string now = "2027-01-04T09:00";
    glm::ivec2 size = engine::Screen::kUsualSize;
    int fps = 30;
    /// The language of a prepared save, and of the gallery's first start.
    std::string language = "en";
    /// The mission that a prepared save's squad is a match for. Empty: the save's own.
    std::optional<int> squadOf;
    /// Whether a run that fails prints the script that repeats it.
    bool explainFailure = false;
};

} // namespace playtest

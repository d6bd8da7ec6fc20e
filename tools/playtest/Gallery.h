#pragma once

#include "playtest/ModelSheets.h"
#include "playtest/Report.h"
#include "playtest/RunOptions.h"

namespace playtest {

/// Naming screens, models, effects, the locations or the clips narrows the gallery to those.
struct GalleryOptions {
    std::filesystem::path folder;
    ModelSheetOptions sheets;
    std::optional<std::string> screens;
    std::optional<std::string> effects;
    bool locations = false;
    bool clips = false;
};

/// Writes pictures of the game's screens and art into a folder and prints their paths.
void WriteGallery(const GalleryOptions& gallery, const RunOptions& run, Report& report);

} // namespace playtest

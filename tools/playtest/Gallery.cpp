#include "playtest/Gallery.h"

#include "engine/scene/World.h"
#include "playtest/Display.h"
#include "playtest/LocationPictures.h"
#include "playtest/ScreenPictures.h"

#include "playtest/EffectSheets.h"
#include <iostream>

namespace playtest {

void WriteGallery(const GalleryOptions& gallery, const RunOptions& run, Report& report)
{
    const auto note = [&](const std::vector<std::filesystem::path>& files) {
        for (const std::filesystem::path& file : files) {
            std::cout << file.string() << '\n';
        }
        report["pictures"] = report.value("pictures", 0) + files.size();
    };
    const bool everything = gallery.sheets.models.empty() && !gallery.effects && !gallery.locations && !gallery.screens;
    report.update({{"pictures", 0}, {"overflows", 0}, {"missingGlyphs", 0}});
    std::filesystem::create_directories(gallery.folder);

    if (everything || gallery.screens) {
        note(WriteScreenPictures(run, gallery.screens.value_or(""), gallery.folder, report));
    }
    if (everything || gallery.locations) {
        note(WriteLocationPictures(run, gallery.folder));
    }

    Display display(run.size);
    engine::World world;
    if (everything || !gallery.sheets.models.empty()) {
        note(WriteModelSheets(display.renderer, gallery.sheets, gallery.folder));
    }
    if (everything || gallery.effects) {
        note(WriteEffectSheets(display.renderer, gallery.effects.value_or(""), gallery.folder));
    }
}

} // namespace playtest

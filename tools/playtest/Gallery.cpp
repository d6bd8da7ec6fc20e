/*
 * Chooses which kinds of pictures to write, passes each to its writer and adds up the files.
 * Screens, locations and battles go first, before WriteGallery opens a Display and a World of its
 * own; models, clips and effects then share those two. ClipSheets derives the clip sheets from the
 * hero stances and the catalogues, and FiringSheets narrows the hero ones to a few clips.
 */
#include "playtest/Gallery.h"

#include "engine/scene/World.h"
#include "playtest/Display.h"
#include "playtest/EffectSheets.h"
#include "playtest/LocationPictures.h"
#include "playtest/ScreenPictures.h"
#include "scenes/catalogues/Catalogues.h"

#include <iostream>
#include <map>

namespace playtest {
namespace {

/// For each animation controller of a figure, the sheet that shows its clips on one who uses it.
std::map<std::string, ModelSheetOptions> ClipSheets()
{
    constexpr std::pair<const char*, const char*> kWeaponOfStance[]{
        {"pistol", "fieldPistol"}, {"shotgun", "farmhand"}, {"smg", "tinRattler"},   {"assault", "oldReliable"},
        {"rifle", "heron"},        {"hmg", "gatecrasher"},  {"special", "brushfire"}};

    std::map<std::string, ModelSheetOptions> sheets;
    const auto add = [&](const std::string& controller, const std::string& model) -> ModelSheetOptions& {
        // An entry that exists is returned unchanged, so when several models share a controller
        // the first one added is shown. The reference stays valid as the map grows, which lets the
        // caller fill in the sheet.
        return sheets.try_emplace(controller, ModelSheetOptions{.models = {model}, .controller = controller})
            .first->second;
    };
    for (const auto& [stance, weapon] : kWeaponOfStance) {
        ModelSheetOptions& sheet = add(std::string("heroes/") + stance, "heroes/soldier");
        sheet.show = {"recruitHelmet", "recruitFatigues", "recruitTrousers"};
        sheet.hold = {std::string("weapon=weapons/") + weapon};
    }
    for (const auto& familiar : game::scenes::FamiliarCatalogue()) {
        add(familiar.model, familiar.model);
    }
    for (const auto& enemy : game::scenes::EnemyCatalogue()) {
        for (const std::string& gait : enemy.controllers) {
            // Takes the enemy's first model, so a catalogue entry with a gait must have at least
            // one.
            add("enemies/" + gait, enemy.models.front());
        }
    }
    // No kind draws this gait: a zombie takes it on by crawling in.
    add("enemies/Zombie_anim_crawler", "enemies/zombie");
    return sheets;
}

/// The soldier waiting, aiming and firing with each type of weapon, as the battle's camera sees him; also from the left
/// shoulder, as at an enemy well to his left.
std::map<std::string, ModelSheetOptions> FiringSheets()
{
    constexpr engine::Vec2 kBattleView{180, 35};
    constexpr int kFrames = 6;

    std::map<std::string, ModelSheetOptions> sheets;
    // ClipSheets builds a fresh map for this loop, so its sheets can be changed and moved out.
    for (auto& [controller, sheet] : ClipSheets()) {
        if (controller.starts_with("heroes/")) {
            sheet.views = {kBattleView};
            sheet.clips = {"idle", "aim", "fire", "aimLeft", "fireLeft"};
            sheet.frames = kFrames;
            // The key is what follows the slash, "pistol" for "heroes/pistol", and becomes the
            // folder name under "firing".
            sheets.emplace(controller.substr(controller.find('/') + 1), std::move(sheet));
        }
    }
    return sheets;
}

} // namespace

void WriteGallery(const GalleryOptions& gallery, const RunOptions& run, Report& report)
{
    const auto note = [&](const std::vector<std::filesystem::path>& files) {
        for (const std::filesystem::path& file : files) {
            std::cout << file.string() << '\n';
        }
        report["pictures"] = report.value("pictures", 0) + files.size();
    };
    // True only when nothing narrows the gallery; setting clips alone, for example, leaves just
    // the clip and firing sheets.
    const bool everything =
        gallery.sheets.models.empty() && !gallery.effects && !gallery.locations && !gallery.screens && !gallery.clips;
    // The counters start at 0 here, so they are in the report even when a kind of picture is not
    // drawn.
    report.update({{"pictures", 0}, {"overflows", 0}, {"missingGlyphs", 0}, {"cuts", 0}});
    std::filesystem::create_directories(gallery.folder);

    if (everything || gallery.screens) {
        note(WriteScreenPictures(run, gallery.screens.value_or(""), gallery.folder, report));
    }
    if (everything || gallery.locations) {
        note(WriteLocationPictures(run, gallery.folder));
        note(WriteBattlePictures(run, gallery.folder));
    }

    // Declared before the World, so the window and renderer outlive it when the function ends.
    Display display(run.size);
    engine::World world;
    if (everything || !gallery.sheets.models.empty()) {
        note(WriteModelSheets(display.renderer, gallery.sheets, gallery.folder));
    }
    if (everything || gallery.clips) {
        for (const auto& [controller, sheet] : ClipSheets()) {
            // The controller's name holds a slash, so the sheets land in nested folders such as
            // clips/heroes/pistol.
            const std::filesystem::path folder = gallery.folder / "clips" / controller;
            std::filesystem::create_directories(folder);
            note(WriteModelSheets(display.renderer, sheet, folder));
        }
        for (const auto& [stance, sheet] : FiringSheets()) {
            const std::filesystem::path folder = gallery.folder / "firing" / stance;
            std::filesystem::create_directories(folder);
            note(WriteModelSheets(display.renderer, sheet, folder));
        }
    }
    if (everything || gallery.effects) {
        // Comes last, as it resizes the shared screen to the small effect cell and does not set it
        // back.
        note(WriteEffectSheets(display.renderer, gallery.effects.value_or(""), gallery.folder));
    }
}

} // namespace playtest

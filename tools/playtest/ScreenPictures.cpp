/*
 * Visits each screen route with a player of its own, takes a picture and checks the texts and
 * buttons shown there. Follow starts the route's scene, runs its script and lets things settle;
 * Proofread then walks the active labels and buttons, logs what is wrong and adds it to the
 * report. IsHidden keeps objects behind a full backdrop out of the count of cuts, by going through
 * the canvases from the front.
 */
#include "playtest/ScreenPictures.h"

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picking.h"
#include "engine/ui/Seam.h"
#include "playtest/Player.h"
#include "playtest/ScreenRoutes.h"
#include "playtest/Script.h"

#include <algorithm>
#include <sstream>

namespace playtest {
namespace {

constexpr float kSecondsToSettle = 1.5f;

void Follow(Player& player, const ScreenRoute& route)
{
    // A route without a scene plays on from the splash, with no prepared save.
    if (!route.scene.empty()) {
        player.StartIn(route.scene, route.mission, route.adjust);
    }
    std::string lines = route.script;
    // Routes separate their steps with semicolons, while RunScript reads from a stream with one
    // step to a line.
    std::ranges::replace(lines, ';', '\n');
    std::istringstream script(lines);
    try {
        RunScript(player, script);
    } catch (const Failure& failure) {
        // Stall is a Failure too, so a wait that ran out is also reported with the route's name.
        throw Failure(fmt::format("on the way to {}, {}", route.name, failure.what()));
    }
    player.Wait(kSecondsToSettle);
}

const engine::Canvas* CanvasOf(const engine::SceneObject& object)
{
    // The search begins at the object itself, so a canvas is its own canvas, and with nested ones
    // the nearest wins.
    for (const engine::SceneObject* on = &object; on; on = on->Parent().Get()) {
        if (const auto* canvas = on->Find<engine::Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

bool HidesWhatIsBehind(const engine::Canvas& canvas)
{
    // Bounds come through the canvas's transforms, so the edges of one over the whole picture may lie a little inside.
    constexpr float kRoundingError = 1e-4f;

    for (const engine::Image* image : canvas.Object().FindAllInChildren<engine::Image>()) {
        const engine::Rect shown = engine::ViewportBoundsOf(image->Object());
        const bool overAll = shown.min.x <= kRoundingError && shown.min.y <= kRoundingError &&
                             shown.max.x >= 1 - kRoundingError && shown.max.y >= 1 - kRoundingError;
        // Even slightly transparent images do not count. The canvas test leaves out images that
        // belong to a canvas nested in this one.
        if (image->Object().IsActive() && image->IsEnabled() && image->takesTaps && image->Alpha() == 1 && overAll &&
            CanvasOf(image->Object()) == &canvas) {
            return true;
        }
    }
    return false;
}

void Proofread(std::string_view screen, Report& report)
{
    const auto count = [&](const char* key, int faults, const engine::SceneObject& object, std::string_view text) {
        if (faults > 0) {
            // A missing key starts at 0, so faults add up over all screens of the run, and a kind
            // that never occurred is absent from the report.
            report[key] = report.value(key, 0) + faults;
            engine::LogWarning("{}: {} in {}: \"{}\"", screen, key, object.Path(), text);
        }
    };
    const std::optional<float> foldLine = engine::Service<engine::Screen>().FoldLine();
    // What a backdrop in front hides is not in the picture, and not cut.
    const auto cuts = [&foldLine](const engine::SceneObject& object) {
        // Without a fold line nothing counts as cut.
        return foldLine && engine::IsCut(object, *foldLine) && !IsHidden(object) ? 1 : 0;
    };
    for (engine::Label* label : engine::World::Current().FindAllActive<engine::Label>()) {
        // A text that is wholly transparent is not in the picture, such as the victory banner's, which that scene
        // only prepares.
        if (label->Alpha() == 0) {
            continue;
        }
        count("overflows", label->Overflows() ? 1 : 0, label->Object(), label->Text());
        count("missingGlyphs", label->MissingGlyphs(), label->Object(), label->Text());
        count("cuts", cuts(label->Object()), label->Object(), label->Text());
    }
    for (engine::Button* button : engine::World::Current().FindAllActive<engine::Button>()) {
        count("cuts", cuts(button->Object()), button->Object(), "a button");
    }
}

} // namespace

bool IsHidden(const engine::SceneObject& object)
{
    const engine::Canvas* own = CanvasOf(object);
    for (const engine::Canvas* canvas : engine::Service<engine::Canvases>().FrontToBack()) {
        // Reaching the object's own canvas ends the search, since the rest lie behind it. An
        // object without a canvas is compared with all of them.
        if (canvas == own) {
            return false;
        }
        if (canvas->FillsScreen() && HidesWhatIsBehind(*canvas)) {
            return true;
        }
    }
    return false;
}

std::vector<std::filesystem::path> WriteScreenPictures(const RunOptions& run, std::string_view prefix,
                                                       const std::filesystem::path& folder, Report& report)
{
    std::vector<std::filesystem::path> files;
    for (const ScreenRoute& route : ScreenRoutes(run.language)) {
        if (route.name.starts_with(prefix)) {
            // A fresh player for each route, so that no screen depends on what an earlier one did.
            // An empty prefix matches every route.
            Player player(run);
            Follow(player, route);
            player.Shot(files.emplace_back(folder / (route.name + ".png")));
            Proofread(route.name, report);
        }
    }
    return files;
}

} // namespace playtest

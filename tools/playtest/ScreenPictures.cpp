#include "playtest/ScreenPictures.h"

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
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
    if (!route.scene.empty()) {
        player.StartIn(route.scene, route.mission, route.adjust);
    }
    std::string lines = route.script;
    std::ranges::replace(lines, ';', '\n');
    std::istringstream script(lines);
    try {
        RunScript(player, script);
    } catch (const Failure& failure) {
        throw Failure(fmt::format("on the way to {}, {}", route.name, failure.what()));
    }
    player.Wait(kSecondsToSettle);
}

void Proofread(std::string_view screen, Report& report)
{
    const auto count = [&](const char* key, int faults, const engine::SceneObject& object, std::string_view text) {
        if (faults > 0) {
            report[key] = report.value(key, 0) + faults;
            engine::LogWarning("{}: {} in {}: \"{}\"", screen, key, object.Path(), text);
        }
    };
    const std::optional<float> foldLine = engine::Service<engine::Screen>().FoldLine();
    const auto cuts = [&foldLine](const engine::SceneObject& object) {
        return foldLine && engine::IsCut(object, *foldLine) ? 1 : 0;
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

std::vector<std::filesystem::path> WriteScreenPictures(const RunOptions& run, std::string_view prefix,
                                                       const std::filesystem::path& folder, Report& report)
{
    std::vector<std::filesystem::path> files;
    for (const ScreenRoute& route : ScreenRoutes(run.language)) {
        if (route.name.starts_with(prefix)) {
            Player player(run);
            Follow(player, route);
            player.Shot(files.emplace_back(folder / (route.name + ".png")));
            Proofread(route.name, report);
        }
    }
    return files;
}

} // namespace playtest

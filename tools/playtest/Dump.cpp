#include "playtest/Dump.h"

#include "board/PuzzleManager.h"
#include "core/DefaultGameValues.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "playtest/BoardView.h"
#include "playtest/Player.h"

namespace playtest {
namespace {

void AddProgress(Report& dump)
{
    if (!game::DefaultGameValues::Instance) {
        return;
    }
    const game::DefaultGameValues& values = game::Values();
    dump["gold"] = values.gold;
    dump["resources"] = values.resources;
    dump["energy"] = engine::FloorToInt(values.energy);
    dump["missionReached"] = values.missionReached;
    dump["tutorialStep"] = values.InTutorial() ? values.currentTutorial : -1;
}

/// The top row comes first. Tiles that are not plain have a suffix, as in "medic_grenade".
void AddBoard(Report& dump)
{
    constexpr std::array kStates{"None",        "SelectionStarted", "Animating",   "Shuffling",
                                 "EnemyTurn",   "PlayerTurn",       "SquadMoving", "MissionOver",
                                 "OptionsMenu", "InventoryMenu",    "SkillPopUp",  "InventoryAnime"};
    constexpr std::array kSuffixes{"", "_line", "_mortar", "_grenade", "_revive", "_overheat", "", "_medikit"};

    if (const auto& board = game::PuzzleManager::Instance) {
        dump["state"] = kStates.at(static_cast<std::size_t>(board->state));
    }
    if (const std::optional<BoardView> view = BoardView::Look()) {
        std::vector<std::vector<std::string>> rows;
        for (const Cell cell : view->Cells()) {
            if (cell.column == 0) {
                rows.emplace(rows.begin());
            }
            const BoardView::Face& face = view->At(cell);
            rows.front().push_back(face.type + kSuffixes.at(static_cast<std::size_t>(face.bonus)));
        }
        dump["board"] = rows;
    }
}

Report Buttons()
{
    auto buttons = Report::array();
    for (const engine::Control* control : engine::World::Current().FindAllActive<engine::Control>()) {
        const engine::SceneObject& object = control->Object();
        const auto reachable = Player::TapPoint(object);
        const engine::Vec2 point = reachable.value_or(Player::PixelOf(object));
        buttons.push_back({{"path", object.Path()},
                           {"text", TextOf(object)},
                           {"x", engine::RoundToInt(point.x)},
                           {"y", engine::RoundToInt(point.y)},
                           {"enabled", reachable.has_value()}});
    }
    return buttons;
}

Report Labels()
{
    auto labels = Report::array();
    for (const engine::Label* label : engine::World::Current().FindAllActive<engine::Label>()) {
        if (label->IsActive() && !label->Text().empty()) {
            labels.push_back({{"path", label->Object().Path()}, {"text", TextOf(label->Object())}});
        }
    }
    return labels;
}

} // namespace

Report Dump()
{
    Report dump{{"scene", engine::ActiveSceneName()}};
    AddProgress(dump);
    AddBoard(dump);
    dump["buttons"] = Buttons();
    dump["labels"] = Labels();
    return dump;
}

} // namespace playtest

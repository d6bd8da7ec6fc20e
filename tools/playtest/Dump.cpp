/*
 * Builds a snapshot of the running game as one Report: scene, battle state, picture size,
 * progress, board, buttons and labels. Dump calls a helper for each part, and each reads the live
 * game objects without changing them. Parts that do not exist yet are left out, null or empty, so
 * a snapshot can be taken before there is a board or any saved values.
 */
#include "playtest/Dump.h"

#include "board/PuzzleManager.h"
#include "core/DefaultGameValues.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "playtest/BoardView.h"
#include "playtest/Player.h"

#include <fmt/format.h>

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
    // A step of -1 stands for no tutorial in progress.
    dump["tutorialStep"] = values.InTutorial() ? values.currentTutorial : -1;
}

/// Null without a board.
Report State()
{
    // The position is the numeric value of GameState, so the order must follow that enum; a value
    // past the twelfth name makes at() throw.
    constexpr std::array kNames{"None",        "SelectionStarted", "Animating",   "Shuffling",
                                "EnemyTurn",   "PlayerTurn",       "SquadMoving", "MissionOver",
                                "OptionsMenu", "InventoryMenu",    "SkillPopUp",  "InventoryAnime"};
    const auto& board = game::PuzzleManager::Instance;
    return board ? Report(kNames.at(static_cast<std::size_t>(board->state))) : Report();
}

/// Rows and columns are numbered as a script's swap numbers them.
void AddBoard(Report& dump)
{
    constexpr std::array kBonusNames{"tile", "line", "mortar", "grenade", "revive", "overheat", "infect", "medikit"};
    // Both arrays are set before the view is looked up, so without a board they are present and
    // empty.
    dump["board"] = Report::array();
    dump["bonusTiles"] = Report::array();
    const std::optional<BoardView> view = BoardView::Look();
    if (!view) {
        return;
    }
    for (const Cell cell : view->Cells()) {
        const BoardView::Face& face = view->At(cell);
        // Relies on Cells going up row by row from 0, so that the row arrays come into being in
        // order.
        dump["board"][cell.row].push_back(face.type);
        if (face.bonus != game::BonusType::tile) {
            dump["bonusTiles"].push_back({cell.row, cell.column, kBonusNames.at(static_cast<std::size_t>(face.bonus))});
        }
    }
}

Report Buttons()
{
    auto buttons = Report::array();
    for (const engine::Control* control : engine::World::Current().FindAllActive<engine::Control>()) {
        const engine::SceneObject& object = control->Object();
        // A control with no point to tap is still listed, at its own position, with "enabled"
        // false. So "enabled" tells whether a tap can reach the control, not what the control says
        // of itself.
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
    const engine::Screen& screen = engine::Service<engine::Screen>();
    // The picture reads like "800x480 landscape". At most one word follows the size: folded wins
    // over focused, and focused over landscape.
    Report dump{{"scene", engine::ActiveSceneName()},
                {"state", State()},
                {"picture", fmt::format("{}x{}{}", screen.PictureSize().x, screen.PictureSize().y,
                                        screen.IsFolded()      ? " folded"
                                        : screen.IsFocused()   ? " focused"
                                        : screen.IsLandscape() ? " landscape"
                                                               : "")}};
    AddProgress(dump);
    AddBoard(dump);
    dump["buttons"] = Buttons();
    dump["labels"] = Labels();
    return dump;
}

} // namespace playtest

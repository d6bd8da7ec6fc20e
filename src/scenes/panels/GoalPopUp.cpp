/*
 * Builds the widgets of a goal pop-up and wires them into its GoalPopUpScript. One column holds a
 * trophy and a fixed set of name rows, which start switched off and without text, so showing and
 * filling them is left to the script. A follower reads the second row's state to show or hide the
 * trophy. The button plays a click, then closes the pop-up through the script.
 */
#include "scenes/panels/GoalPopUp.h"

#include "base/GoalPopUpScript.h"
#include "core/Line.h"
#include "core/Sound.h"
#include "scenes/kit/Follower.h"
#include "scenes/kit/Kit.h"

#include <fmt/format.h>

namespace game::scenes {

using namespace kit;

namespace {

// The trophy's follower looks up row 1 with at(), which throws if there are fewer than two rows.
constexpr int kNameCount = 3;

SceneObject& AddNamePanel(SceneObject& column, int place)
{
    SceneObject& panel = AddPanel(column, fmt::format("Goal{}", place), Sized(960, 190), PanelLook::Raised);
    // The text starts at 180, past the icon's right edge at kGap + 128.
    AddLabel(panel, "Name", Fill({180, 12, kGap, 12}), {}, text::kBody.Left());
    AddIcon(panel, "Icon", Left(Vec2(128), {kGap, 0}), "icons/goals");
    panel.SetActive(false);
    return panel;
}

SceneObject& AddTrophy(SceneObject& column)
{
    SceneObject& trophy = AddBox(column, "Trophy", Sized(420, 420));
    AddTurningRays(trophy, Center(Vec2(480)), 0.6f);
    AddIcon(trophy, "Cup", Center(Vec2(290)), "icons/goals");
    return trophy;
}

} // namespace

SceneObject& AddGoalPopUp(SceneObject& parent)
{
    const PopUp popUp = AddPopUp(parent, "GoalPopUp", {.size = {1080, 1220}});
    auto& script = popUp.object.Add<GoalPopUpScript>();
    script.goalTitle = popUp.title;
    SceneObject& names = AddColumn(popUp.content, "Goals", Fill({0, 0, 0, 130}), kGap, engine::VerticalAlign::Middle);
    SceneObject& trophy = AddTrophy(names);
    for (int place = 0; place < kNameCount; ++place) {
        script.goalPopUpPanel.emplace_back(AddNamePanel(names, place));
    }
    // The trophy takes the room that a single goal leaves.
    names.Add<Follower>([&trophy, second = script.goalPopUpPanel.at(1)] { trophy.SetActive(!second->IsSwitchedOn()); });
    script.goalSignOff = AddLabel(popUp.content, "SignOff", BottomBand(110), {}, text::kBody.Tinted(color::kGold));
    AddButton(popUp.buttons, "CloseGoalPopUp", Center(kButtonSize), Tone::Go, Line::Continue, [&script] {
        PlaySound(Sound::Click);
        script.Close();
    });
    return popUp.object;
}

} // namespace game::scenes

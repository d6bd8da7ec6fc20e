/*
 * Builds the daily bonus pop-up: a staircase of days, a row of the bonuses on offer, a button that
 * leads to the bonus scene and a readout of the time left. AddDailyBonusLadder puts the
 * DailyBonusTowerPopUp script on the pop-up first, and the helpers then fill its arrays slot by
 * slot. The caller gets back the pop-up and the label for the time.
 */
#include "scenes/panels/DailyBonusLadder.h"

#include "base/DailyBonusTowerPopUp.h"
#include "core/SceneFader.h"
#include "engine/audio/AudioSource.h"
#include "scenes/board/Looks.h"
#include "scenes/daily_bonus/Captions.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/FaderPanel.h"

#include <fmt/format.h>

namespace game::scenes {
namespace {

using namespace kit;

/// Each day stands a step higher than the one before. The rules light up those that were reached.
void AddStep(SceneObject& ladder, DailyBonusTowerPopUp& script, int step)
{
    constexpr float kWidth = 192;
    constexpr float kLowest = 190;
    constexpr float kRise = 55;
    constexpr engine::Color kNotReached{0.3f, 0.33f, 0.38f, 1};

    const float height = kLowest + kRise * static_cast<float>(step);
    // Counted from the middle step, which stands at x = 0 when kSteps is odd. With five steps this
    // runs from -2 to 2, and at 192 + 12 = 204 a step the pillars stand from -408 to 408.
    const int fromMiddle = step - DailyBonusTowerPopUp::kSteps / 2;
    const float x = (kWidth + 12) * static_cast<float>(fromMiddle);
    SceneObject& pillar =
        AddPanel(ladder, fmt::format("Day{}", step + 1), Bottom({kWidth, height}, {x, 0}), PanelLook::Raised);
    const TextLook quiet = text::kQuiet.OneLine();
    script.dayTxt.at(step) = AddLabel(pillar, "Day", TopBand(70, kGap, 12), {}, quiet.Size(48));
    script.dayMinsTxt.at(step) = AddLabel(pillar, "Minutes", TopBand(64, kGap + 72, 12), {}, quiet);

    // The negative offset equals the prize's own height, so it stands on top of the pillar instead
    // of hanging inside it.
    SceneObject& prize = AddBox(pillar, "Prize", Top(Vec2(150), {0, -150}));
    AddPulse(prize, 1.15f);
    script.dayIcon.at(step) = AddIcon(prize, "Gift", Fill(), "icons/gift");
    script.dayIcon.at(step)->SetColor(kNotReached);
}

void AddBonuses(SceneObject& content, DailyBonusTowerPopUp& script)
{
    SceneObject& well = AddPanel(content, "Bonuses", BottomBand(370), PanelLook::Well);
    SceneObject& row = AddEvenRow(well, "Row", Fill(kGap));
    // The script's icons set the count. The tables of tiles and names must be at least as long, or
    // at() throws, and must share one order, or a tile gets another bonus's name.
    for (std::size_t bonus = 0; bonus < script.icons.size(); ++bonus) {
        SceneObject& cell = AddBox(row, "Bonus");
        script.icons.at(bonus) = AddIcon(cell, "Tile", Top(Vec2(190)), TileImage(kDailyBonusTiles.at(bonus)));
        AddLabel(cell, "Name", BottomBand(120), caption::kBonusNames.at(bonus), text::kSmall);
    }
}

} // namespace

DailyBonusLadder AddDailyBonusLadder(SceneObject& parent, SceneFader& fader, std::function<void()> onClose)
{
    const PopUp popUp =
        AddPopUp(parent, "DailyBonusPopUp",
                 {.title = caption::kDailyBonus, .size = {kSafeWidth, 1636}, .onClose = std::move(onClose)});
    popUp.object.Add<engine::AudioSource>(engine::AudioClip("daily/ladder"));
    auto& script = popUp.object.Add<DailyBonusTowerPopUp>();

    AddLabel(popUp.content, "Invitation", TopBand(150), caption::kComeBackDaily);
    // Starts 410 above the foot, which leaves 40 over the bonuses' panel. A fifth pillar is 190 +
    // 4 * 55 = 410 high and reaches 560 with its prize, within the 580 here; a sixth would stick
    // out.
    SceneObject& ladder = AddBox(popUp.content, "Ladder", BottomBand(580, 410));
    for (int step = 0; step < DailyBonusTowerPopUp::kSteps; ++step) {
        AddStep(ladder, script, step);
    }
    AddBonuses(popUp.content, script);

    script.playbonus = AddButton(popUp.buttons, "PlayBonusButton", Center(kMainButtonSize), Tone::Go,
                                 caption::kPlayBonus, GoTo(fader, SceneName::DailyBonusScene))
                           .object;
    const Readout time =
        AddStat(popUp.buttons, "RemainingTime", Center({720, 110}), "icons/clock", caption::kBonusTimeLeft);
    // The script gets the readout as a whole, while the label inside it goes back to the caller.
    script.remainingTime = time.object;
    return {popUp.object, time.value};
}

// The order of the result is fixed as energy, squad cost, med bay, and callers can tell the icons
// apart only by that position.
std::array<engine::Ref<engine::Image>, 3> AddBonusIcons(SceneObject& row)
{
    const Placement place = Sized(76, 76);
    return {AddIcon(row, "Energy", place, "icons/energy"), AddIcon(row, "SquadCost", place, "icons/ammoBay"),
            AddIcon(row, "MedBay", place, "icons/medBay")};
}

} // namespace game::scenes

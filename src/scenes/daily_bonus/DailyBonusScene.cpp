#include "scenes/daily_bonus/DailyBonusScene.h"

#include "base/DailyBonusActionManager.h"
#include "base/DailyBonusTowerPopUp.h"
#include "base/MissionDailyBonusEnd.h"
#include "battle/flow/EndMissionText.h"
#include "battle/flow/ZoomInCamera.h"
#include "board/PuzzleManager.h"
#include "core/Constants.h"
#include "core/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Picking.h"
#include "engine/ui/Seam.h"
#include "scenes/board/Board.h"
#include "scenes/board/Captions.h"
#include "scenes/board/Looks.h"
#include "scenes/daily_bonus/BonusTanks.h"
#include "scenes/daily_bonus/Captions.h"
#include "scenes/kit/Follower.h"
#include "scenes/kit/Kit.h"
#include "scenes/mission/Banners.h"
#include "scenes/panels/CurrencyHeader.h"
#include "scenes/panels/DailyBonusLadder.h"
#include "scenes/panels/FaderPanel.h"
#include "scenes/panels/GoalPopUp.h"
#include "scenes/panels/OptionsScreen.h"
#include "scenes/panels/ShopScreen.h"

#include <fmt/format.h>

namespace game::scenes {
namespace {

using namespace kit;
using Bonus = DailyBonusActionManager;

/// The board is seen as it is in a battle.
constexpr engine::Vec3 kCameraPlace = ZoomInCamera::kHome;
/// The top of the board's backing, under the tanks: a wide window shows the two side by side.
constexpr float kBoardTop = 1330;
/// Between the medals' names and how long the bonus lasts: a wide window shows the medals beside what to do with them.
constexpr float kUnderMedals = 1450;

SceneObject& Hidden(SceneObject& object)
{
    object.SetActive(false);
    return object;
}

Action Closer(Bonus& bonus)
{
    return [&bonus] { bonus.ShowPopUp(Bonus::kClose); };
}

PuzzleManager& AddPuzzle(SceneObject& root, Bonus& bonus)
{
    AddSprite(root, "Dusk", "daily/dusk", layer::kBacking - 1, {}, Vec2(kCameraPlace));
    SceneObject& area = Hidden(root.AddChild("PuzzleArea"));
    bonus.puzzleArea = area;
    for (int bar = 0; bar < Bonus::kBars; ++bar) {
        bonus.dailyBonusScript.at(bar) = AddBonusTank(area, bar);
    }
    return BuildDailyBonusBoard(root, area);
}

SceneObject& AddHeadline(SceneObject& screen)
{
    SceneObject& texts = Hidden(AddBox(screen, "Headline"));
    AddRibbon(texts, caption::kDailyBonus, 800, kMargin);
    AddLabel(texts, "Hint", Top({kSafeWidth, 90}, {0, 220}), caption::kFillATank, text::kBody.Outlined());
    return texts;
}

SceneObject& AddIntro(SceneObject& root, Bonus& bonus)
{
    const PopUp intro = AddPopUp(root, "IntroPopUp", {.title = caption::kDailyBonus, .size = {kSafeWidth, 1400}});
    AddLabel(intro.content, "Rules", TopBand(330), caption::kDailyBonusRules);
    SceneObject& prizes = AddColumn(intro.content, "Prizes", BottomBand(3 * 170 + 3 * kGap));
    for (int bar = 0; bar < Bonus::kBars; ++bar) {
        SceneObject& row = AddPanel(prizes, "Prize", Sized(900, 170), PanelLook::Raised);
        AddIcon(row, "Tile", Left(Vec2(140), {kGap, 0}), TileImage(kDailyBonusTiles.at(bar)));
        AddLabel(row, "Name", Fill({200, kGap, kGap, kGap}), caption::kBonusNames.at(bar), text::kHeading.Left());
    }
    AddButton(intro.buttons, "GotItButton", Center(kMainButtonSize), Tone::Go, caption::kPlayBonus, Closer(bonus));
    return intro.object;
}

/// Hangs from the icon that the rules place it at, and is narrow enough to do so at the sides.
SceneObject& AddBarPopUp(SceneObject& screen, Bonus& bonus)
{
    constexpr Vec2 kSize{440, 600};

    SceneObject& popUp = Hidden(AddPanel(screen, "BarPopUp", Center(kSize).WithPivot({0.5f, 1.16f})));
    AddLabel(popUp, "Explanation", Fill({36, 36, 36, kTouchSize + kMargin}), {}, text::kSmall.Size(46));
    AddButton(popUp, "CloseButton", Bottom({340, kTouchSize}, {0, 32}), Tone::Go, caption::kGotIt, Closer(bonus));
    // Over its tank it reaches a little into the board's frame. In a folded picture it stands that much higher, wholly
    // above the seam, so that the board stays beside it.
    popUp.Add<Follower>([&popUp] {
        constexpr float kClearance = kGap / 2 / engine::Screen::kCanvasHeight;
        const std::optional<float> line = engine::Service<engine::Screen>().FoldLine();
        const float bottom = engine::ViewportBoundsOf(popUp).min.y;
        if (line && bottom < *line + kClearance) {
            engine::UiRect& rect = engine::UiRect::Of(popUp);
            rect.SetAnchoredPosition(rect.AnchoredPosition() +
                                     Vec2(0, (*line + kClearance - bottom) * engine::Screen::kCanvasHeight));
        }
    });
    return popUp;
}

SceneObject& AddMedals(SceneObject& screen)
{
    SceneObject& object = Hidden(AddBox(screen, "ResultBanner"));
    auto& banner = object.Add<EndMissionText>();
    SceneObject& medals = AddRow(object, "Medals", MiddleBand(400, 380), 0);
    for (int bar = 0; bar < Bonus::kBars; ++bar) {
        // The rules switch on the rays' object, which takes a place in the row and carries its medal.
        SceneObject& rays = Hidden(AddImage(medals, "Rays", Sized(400, 400), "kit/glow").Object());
        AddTurningRays(rays, Center(Vec2(640)), 0.4f, 20);
        const std::string image = fmt::format("daily/medal_{}", NameOf(kDailyBonusTiles.at(bar)));
        SceneObject& medal = Hidden(AddIcon(rays, "Medal", Center({240, 280}, {0, -20}), image).Object());
        medal.Add<engine::AudioSource>(engine::AudioClip("daily/medal"));
        AddLabel(rays, "Name", Center({360, 150}, {0, -310}), caption::kBonusNames.at(bar),
                 text::kHeading.Size(56).Top());
        banner.missionRays.emplace_back(rays);
        banner.missionStates.emplace_back(medal);
    }
    banner.winStateTxt = AddLabel(object, "Result", Center({kSafeWidth, 260}, {0, 860}), {}, text::kBanner);
    return object;
}

void AddBonusLength(SceneObject& parent)
{
    SceneObject& panel = AddPanel(parent, "BonusLength", Center({880, 200}, {0, -310}));
    const int minutes = Constants::timings.at(DailyBonusTowerPopUp::TodaysStep());
    AddStat(panel, "Minutes", Fill(kMargin), "icons/clock", caption::kBonusLasts)
        .value.SetText(fmt::format("{} {}", minutes, LineText(Line::Minutes)));
}

SceneObject& AddEndPanel(SceneObject& screen, Bonus& bonus)
{
    SceneObject& object = Hidden(AddBox(screen, "EndPanel"));
    auto& end = object.Add<MissionDailyBonusEnd>();
    end.sceneFader = bonus.sceneFaderScript;

    const Readout gold = AddCurrencyChip(object, "Gold", TopRight(kChipSize, Vec2(kMargin)), Currency::Gold);
    end.gold = Hidden(gold.object);
    end.goldText = gold.value;

    AddBonusLength(object);
    const Button retry = AddPriceButton(object, "RetryButton", Bottom(kMainButtonSize, {0, 560}), Tone::Neutral,
                                        caption::kPlayAgain, "icons/gold", [&end] { end.Retry(); });
    end.retryButton = Hidden(retry.object);
    end.goldCostText = retry.price;
    end.activateButton =
        AddButton(object, "ActivateButton", Bottom(kMainButtonSize, {0, 300}), Tone::Go, caption::kActivate, [&end] {
            end.Activate();
        }).object;

    const PopUpActions actions{.toggle = [&end](SceneObject& popUp) { end.ShowPopUp(popUp); },
                               .shop = [&bonus](SceneObject& popUp) { bonus.ShowSupplies(popUp); }};
    end.goldPopUp = AddShortagePopUp(object, Shortage::Gold, actions).popUp;
    return object;
}

/// The options and the shadow switch at the left of the title, the day ladder at its right; shown while the bonus
/// game runs.
SceneObject& AddMenu(SceneObject& screen, SceneObject& options, PuzzleManager& board, Bonus& bonus)
{
    constexpr float kShadowsOffAlpha = 0.4f;

    SceneObject& menu = Hidden(AddBox(screen, "Menu", TopBand(kTouchSize, kMargin, kMargin)));
    const Vec2 size(kTouchSize);
    AddIconButton(menu, "OptionsButton", Left(size), "icons/options",
                  [&board, &options] { board.ButtonSelected(options); });
    const Button shadows = AddIconButton(menu, "ShadowsButton", Left(size, {kTouchSize + kGap, 0}), "icons/shadows");
    shadows.button.onClick.Add([&bonus, &icon = *shadows.icon] {
        bonus.ShadowToggle();
        icon.SetColor(engine::kWhite.WithAlpha(bonus.gameShadows ? 1 : kShadowsOffAlpha));
    });
    AddIconButton(menu, "DayLadderButton", Right(size), "icons/gift", [&bonus] { bonus.ShowPopUp(Bonus::kDayLadder); });
    return menu;
}

} // namespace

void BuildDailyBonusScene(SceneObject& root)
{
    root.AddChild("Camera", kCameraPlace).Add<engine::Camera>();
    auto& bonus = root.AddChild("DailyBonus").Add<Bonus>();
    bonus.sceneFaderScript = AddSceneFader(root);
    PuzzleManager& board = AddPuzzle(root, bonus);

    SceneObject& screen = AddScreen(root, "Screen");
    auto& seam = screen.Add<engine::Seam>(kBoardTop);
    board.Objects_UICanvas = screen;
    bonus.missionStateTexts = AddHeadline(screen);
    board.ComboText = AddComboText(screen);
    bonus.dailyBonusPopUp = AddBarPopUp(screen, bonus);
    // Folded under the medals, the dusk goes into the shadow that carries it on at both sides of the line.
    for (const FoldSide side : {FoldSide::Above, FoldSide::Below}) {
        AddFoldShade(screen, kUnderMedals, side);
    }
    bonus.missionState = AddMedals(screen);
    bonus.missionEnd = AddEndPanel(screen, bonus);
    // The medals' names stand across the board's seam; once the result is in, the picture folds under them.
    seam.across = {bonus.missionState};
    screen.Add<Follower>([&seam, &end = *bonus.missionEnd, &medals = *bonus.missionState] {
        const bool ended = end.IsActive();
        seam.fromTop = ended ? kUnderMedals : kBoardTop;
        seam.across = ended ? std::vector<engine::Ref<SceneObject>>{} : std::vector<engine::Ref<SceneObject>>{medals};
    });

    bonus.introPopUp = AddIntro(root, bonus);
    bonus.bonusTowerPopUp = AddDailyBonusLadder(root, *bonus.sceneFaderScript, Closer(bonus)).popUp;
    bonus.goalPopUp = AddGoalPopUp(screen);
    bonus.suppliesMenu = AddShop(root);
    bonus.optionButton = AddMenu(screen, AddOptions(root), board, bonus);
}

} // namespace game::scenes

/*
 * Runs the daily bonus round on the match-3 board, steered by the state that it shares with
 * PuzzleManager. OnFrame starts the round, checks the bars after each player turn, and gives the
 * board back by way of EnemyTurn. One full bar is enough to end the round, after which Waiter
 * plays the ending. Pop-ups hold the board in SkillPopUp and put oldState back when they close.
 */
#include "base/DailyBonusActionManager.h"

#include "base/AttractorScript.h"
#include "base/Supplies.h"
#include "battle/flow/ScreenPlacement.h"
#include "battle/units/CameraShake.h"
#include "board/PuzzleManager.h"
#include "core/DefaultGameValues.h"
#include "core/SceneFader.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/effects/SizeBlinker.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

PuzzleManager& Board()
{
    return *PuzzleManager::Instance;
}

} // namespace

void DailyBonusActionManager::OnCreate()
{
    // A second manager removes its own object, so the first one stays the Instance.
    if (Instance) {
        Object().Destroy();
    } else {
        Instance = this;
    }
}

void DailyBonusActionManager::OnFirstFrame()
{
    constexpr float kPace = 1.25f;
    constexpr engine::Vec3 kGravity{0, -7.53f, 6.3f};

    // The hub sets the time scale back to 1 on its own first frame.
    engine::SetTimeScale(kPace);
    engine::Service<engine::Physics>().gravity = kGravity;
    DefaultGameValues& game = Values();
    game.sceneGoalPopUp = goalPopUp;
    game.sceneSceneFader = sceneFaderScript;
    game.enteringMission = false;
    game.missionSuccess = false;
    game.currentWave = 0;

    // Playing gives up whatever bonus is running.
    for (int bar = 0; bar < kBars; ++bar) {
        dailyBonusScript.at(bar)->attractorValue = 0;
        // Full scale covers the whole bar, which is how an empty one looks.
        dailyBonusScript.at(bar)->attractorMask->SetLocalScale(1);
        game.bonusActive.at(bar) = 0;
    }

    Board().DisablePuzzleBg->SetActive(false);
    Board().state = GameState::SkillPopUp;
    // A retry skips the intro. StartGame then finds it closed and frees the board from SkillPopUp.
    const bool isRetry = game.goBack == NameOf(SceneName::DailyBonusScene);
    if (!isRetry) {
        ShowPopUp(kIntro);
    }
}

void DailyBonusActionManager::OnFrame()
{
    PuzzleManager& board = Board();
    if (board.state == GameState::MissionOver || bonusTowerPopUp->IsSwitchedOn()) {
        return;
    }
    // There are no enemies here, so this state lasts only until the next frame that gets this far,
    // which hands the board straight back to the player.
    if (board.state == GameState::EnemyTurn) {
        board.state = GameState::None;
        UncoverBoard();
        // This waits until no spark is in flight. Judging a turn earlier could miss a bar that the
        // last sparks are about to fill.
        board.StartCheckForPotentialMatches();
    } else if (bonusComplete || particlesMoving != 0) {
        return;
    } else if (!bonusStarted) {
        StartGame();
    } else if (board.state == GameState::PlayerTurn) {
        BonusTurn();
    }
}

void DailyBonusActionManager::StartGame()
{
    optionButton->SetActive(true);
    bonusStarted = true;
    // With the intro still open the board stays in SkillPopUp, and closing the intro releases it.
    if (!introPopUp->IsSwitchedOn()) {
        Board().state = GameState::None;
    }
    UncoverBoard();
    Board().SetEnabled(true);
    puzzleArea->SetActive(true);
    missionStateTexts->SetActive(true);
}

void DailyBonusActionManager::UncoverBoard()
{
    Board().DisablePuzzleBg->SetActive(false);
    Board().TileDimmer(1);
}

void DailyBonusActionManager::BonusTurn()
{
    for (int bar = 0; bar < kBars; ++bar) {
        dailyBonusFull.at(bar) = dailyBonusScript.at(bar)->IsFull();
        // The loop does not stop at the first full bar, because one turn can fill several and
        // dailyBonusFull must record each.
        bonusComplete |= dailyBonusFull.at(bar);
    }
    if (bonusComplete) {
        MissionEnded();
    } else {
        Board().state = GameState::EnemyTurn;
    }
}

void DailyBonusActionManager::MissionEnded()
{
    PuzzleManager& board = Board();
    optionButton->SetActive(false);
    board.StopCheckForPotentialMatches();
    board.timesRun = 0;
    board.CheckPuzzleCounters(true);
    // This state makes OnFrame return at its first check, so clearing bonusStarted below does not
    // start another round.
    board.state = GameState::MissionOver;
    bonusStarted = false;
    Values().missionSuccess = true;
    StartRoutine(Waiter());
}

engine::Routine DailyBonusActionManager::Waiter()
{
    constexpr float kPauseSeconds = 2;
    constexpr float kLiftSeconds = 2;
    constexpr float kLift = 4;
    constexpr float kLiftedScale = 1.5f;

    // The pause leaves the full bars blinking and shaking for a while before they lift.
    co_await engine::Seconds(kPauseSeconds);
    for (const auto& bar : dailyBonusScript) {
        if (bar->IsFull()) {
            bar->attractorBlinker->SetEnabled(false);
            bar->attractorShake->SetEnabled(false);
            engine::Tween(bar->Object(), kLiftSeconds)
                .Move(bar->Object().Position() + engine::kUp * kLift)
                .Scale(kLiftedScale)
                .Easing(engine::Ease::ElasticInOut);
        }
    }
    // The wait is as long as the tween, so the board gives way to the result only after the bars
    // have risen.
    co_await engine::Seconds(kLiftSeconds);
    missionStateTexts->SetActive(false);
    puzzleArea->SetActive(false);
    missionState->SetActive(true);
}

void DailyBonusActionManager::ShowPopUp(int barNum)
{
    PlaySound(Sound::Click);
    // A pop-up's own state is not remembered. Otherwise, going from one pop-up to another would
    // store SkillPopUp, and closing the second would leave the board held.
    if (Board().state != GameState::SkillPopUp && Board().state != GameState::OptionsMenu) {
        oldState = Board().state;
    }
    const bool isAnyShown =
        dailyBonusPopUp->IsSwitchedOn() || bonusTowerPopUp->IsSwitchedOn() || introPopUp->IsSwitchedOn();
    // Asking for the pop-up that is already open closes it, and asking for a different one
    // replaces it: the ammo bar twice opens and closes, ammo and then energy swaps. kClose with
    // nothing open does nothing.
    if (isAnyShown && (barNum == kClose || barNum == oldBar)) {
        Board().state = oldState;
        // A closed intro stays the pop-up opened last.
        if (popupActive != introPopUp) {
            popupActive = nullptr;
        }
        HidePopUps();
    } else if (barNum != kClose) {
        OpenPopUp(barNum);
    }
}

void DailyBonusActionManager::OpenPopUp(int barNum)
{
    Board().state = GameState::SkillPopUp;
    HidePopUps();
    oldBar = barNum;
    // Numbers below kBars stand for a bar, and these share one pop-up that is moved and refilled.
    // ShowPopUp has already filtered out kClose.
    if (barNum < kBars) {
        PlaceBarPopUp(barNum);
        popupActive = dailyBonusPopUp;
    } else {
        popupActive = barNum == kIntro ? introPopUp : bonusTowerPopUp;
    }
    popupActive->SetActive(true);
}

void DailyBonusActionManager::HidePopUps() const
{
    dailyBonusPopUp->SetActive(false);
    bonusTowerPopUp->SetActive(false);
    introPopUp->SetActive(false);
}

void DailyBonusActionManager::PlaceBarPopUp(int barNum) const
{
    // The order follows the bars' ids: energy, ammo, med bay.
    constexpr std::array kExplanations{Line::EnergyBarHelp, Line::AmmoBarHelp, Line::MedBayBarHelp};

    PlaceOver(*dailyBonusPopUp, dailyBonusScript.at(barNum)->attractorIcon->Position());
    ShowText(dailyBonusPopUp->Child(0).Get<engine::Label>(), kExplanations.at(barNum));
}

void DailyBonusActionManager::ShowSupplies(engine::SceneObject& popup)
{
    popupActive = nullptr;
    popup.SetActive(false);
    // The view is chosen before the shop is switched on, so that it is in place when the shop
    // activates.
    suppliesMenu->Get<Supplies>().viewChoice = Supplies::ViewFor(popup.Name());
    suppliesMenu->SetActive(true);
}

void DailyBonusActionManager::ShadowToggle()
{
    gameShadows = !gameShadows;
    engine::SetQualityLevel(gameShadows ? 1 : 0);
}

} // namespace game

/*
 * Takes the battle from one cleared wave to the next, and closes it when the mission ends.
 * MoveScene is a coroutine that runs LeaveWave, MarchToNextWave and BeginWave in that order with
 * waits in between, and missionStarted stays false from the march until BeginWave. MissionEnded
 * stands outside that chain: it halts the board, saves the squad's results and then shows the
 * outcome.
 */
#include "battle/flow/ActionManager.h"

#include "battle/flow/Field.h"
#include "battle/flow/ZoomInCamera.h"
#include "battle/units/EnemySetup.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Trigger_trap.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Tween.h"

namespace game {
namespace {

constexpr float kBreatherSeconds = 1;
constexpr float kMarchSeconds = 4;
/// So long before the march ends, the old wave's traps are out of sight.
constexpr float kArrivalSeconds = 1;

/// Items and special tiles last for one wave.
void ResetForNextWave(Hero_actions& member, PuzzleManager& board)
{
    board.needRevive.at(member.classType) = 0;
    board.needOverheat.at(member.classType) = 0;
    board.needInfect.at(member.classType) = 0;

    member.alreadyRevived = false;
    member.fireTime = 0;
    member.isAttack = member.isReady = member.isDone = false;
    member.useKibbel = member.useSpray = member.useGum = false;
    // These drop back to their starting values, while health and experience are left alone and
    // carry over to the next wave.
    member.accuracy = member.startAccuracy;
    member.dexterity = member.startDexterity;
    member.currentEnemy = nullptr;
    member.currentEnemyScript = nullptr;
    member.ShowOutline(false);
}

// Empties the whole arrays, where ResetForNextWave zeroes one class's entries.
void ClearSpecialTiles(PuzzleManager& board)
{
    board.CheckPuzzleCounters(/*checkMoveSquad=*/true);
    board.needRevive = board.needOverheat = board.needInfect = {};
    board.classHasRevive = board.classHasOverheat = board.squadMemberHasRevive = {};
    board.usedClassOverheat = 0;
}

} // namespace

engine::Routine ActionManager::MoveScene()
{
    LeaveWave();
    co_await engine::Seconds(kBreatherSeconds);

    MarchToNextWave();
    co_await engine::Seconds(kMarchSeconds - kArrivalSeconds);

    // Comes three seconds into the four-second march, with the ground still sliding for one more.
    for (const Trigger_trap* trap : Traps()) {
        trap->Object().SetActive(false);
    }
    PlaySound(Sound::SquadArrived);
    co_await engine::Seconds(kArrivalSeconds);

    BeginWave();
}

void ActionManager::LeaveWave()
{
    PuzzleManager::Instance->CheckPuzzleCounters(/*checkMoveSquad=*/true);
    PuzzleManager::Instance->healthBar_UICanvas->DestroyChildren();
    PlaySound(Sound::MoveOut);
    checkedReload = false;
    firstWave = false;
    jackalsSpawned = 0;

    // Every other wave brings a new panel into view, and leaves an old one behind.
    if (currentWave % 2 == 0) {
        // currentWave still holds the wave being left, as MarchToNextWave raises it later. Leaving
        // wave 2 gives next = 2: panel 0 goes off and panel 2 comes on, while panel 1 stays.
        // Leaving wave 0 gives 1, and nothing is switched off.
        const int next = currentWave / 2 + 1;
        if (next >= 2) {
            sceneBoards.at(next - 2)->SetActive(false);
        }
        sceneBoards.at(next)->SetActive(true);
        MakePanelCurrent(next);
    }
}

/// The squad walks on the spot while the ground slides by.
void ActionManager::MarchToNextWave()
{
    missionStarted = false;
    Squad().squadSoundOn = false;
    PuzzleManager::Instance->state = GameState::SquadMoving;
    // The shared counter is raised first and then copied, so both agree from here on.
    currentWave = ++Values().currentWave;
    EnemySetup::Instance->SetEnabled(true);

    for (Hero_actions* member : Members()) {
        ResetForNextWave(*member, *PuzzleManager::Instance);
        member->Object().SetLocalRotation(engine::LookRotation(Object().Up()));
        member->isWalk = true;
    }
    // Runs as long as MoveScene's two waits together, so the ground has moved by one wave's length
    // at about the time BeginWave is called.
    engine::Tween(*PropsPoolHolder, kMarchSeconds).MoveLocalBy({0, -field::kWaveLength, 0});
}

void ActionManager::BeginWave()
{
    // Only children with the zombie tag are destroyed; whatever else hangs under the holder stays.
    for (engine::SceneObject* body : DeadSquadHolder->Children()) {
        if (body->Tag() == Zombie_actions::kTag) {
            body->Destroy();
        }
    }
    missionStarted = true;
    ShowButtons(true);
    waveComplete = false;

    PuzzleManager& board = *PuzzleManager::Instance;
    board.showWaveText = false;
    HandTurnToPlayer();
    board.AnnounceWave();
    board.StartCheckForPotentialMatches();
}

void ActionManager::MissionEnded(bool win)
{
    PuzzleManager& board = *PuzzleManager::Instance;
    ShowButtons(false);
    board.StopCheckForPotentialMatches();
    board.timesRun = 0;
    ClearSpecialTiles(board);
    // Has to come before missionState is switched on, since the panel reads these figures.
    RecordSquadResults();

    missionStarted = false;
    board.state = GameState::MissionOver;
    if (!win) {
        puzzleArea->SetActive(false);
    }
    Values().missionSuccess = win;
    if (ammoCrate || !win) {
        missionState->SetActive(true);
    } else {
        engine::Camera::Main()->Object().Get<ZoomInCamera>().SetEnabled(true);
    }
}

/// The result panel reads the battle's experience and the final health from the squad's slots.
void ActionManager::RecordSquadResults() const
{
    for (const Hero_actions* member : Members()) {
        SquadHero& record = *Squad().playerSquad.at(member->squadNumber);
        record.xp = member->xp;
        record.health = member->health;
        member->HideLaser();
    }
}

} // namespace game

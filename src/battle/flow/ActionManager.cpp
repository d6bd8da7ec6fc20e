/*
 * Directs a mission's battle by deciding on each frame whose turn is being played and whether it
 * has finished. The first frame joins the shared game state, shows the scenery and starts the hero
 * and enemy set-ups. The squad's run-in then ends in FinishRunIn, which opens the puzzle board.
 * From there the board's state selects one of the Watch methods, which wait for animations, skills
 * and enemies before passing the turn on.
 */
#include "battle/flow/ActionManager.h"

#include "battle/flow/SceneSetter.h"
#include "battle/units/Battlefield.h"
#include "battle/units/EnemySetup.h"
#include "battle/units/HeroSetup.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/ShootScript.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"
#include "core/Ambience.h"
#include "core/DefaultGameValues.h"
#include "core/GameLocations.h"
#include "core/PlayerSquad.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/scene/Time.h"
#include "missions/GameMissions.h"

#include <algorithm>

namespace game {
namespace {

/// Straight down for the tilted battlefield.
constexpr engine::Vec3 kGravity{0, -7.53f, 6.3f};
constexpr float kSunYaw = 25;

// A dead member counts as idle, or he would hold up the turn for good. Reloading counts too, so
// CheckReload's animation delays nothing.
bool IsIdle(const Hero_actions* member)
{
    return member->isDead ||
           (!member->skillActivated && (member->animator->IsInState("idle") || member->animator->IsInState("reload")));
}

// A living enemy that is switched off has not acted yet, even if it is marked ready.
bool HasActed(const ActionManager::ObjectRef& enemy)
{
    const auto& actions = enemy->Get<Zombie_actions>();
    return actions.isDead || (enemy->IsActive() && actions.isReady);
}

} // namespace

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::OnCreate()
{
    // The first instance stays, and a later one destroys its own object.
    if (Instance) {
        Object().Destroy();
    } else {
        Instance = this;
    }
}

void ActionManager::OnFirstFrame()
{
    JoinGame();
    if (Values().InTutorial()) {
        ShowButtons(false);
    }
    engine::Service<engine::Physics>().gravity = kGravity;
    sceneLight->Object().SetLocalEuler({0, Values().inLab ? 0 : kSunYaw, 0});

    // Location() reads missionDetails, so this must come before the ambience and the spores.
    missionDetails = Values().gameMissions->missionDetails;
    missionWaves = Values().gameMissions->missionWaves;
    ShowSceneBoard();

    ambience->Play(Location());
    HeroSetup::Instance->SetEnabled(true);
    EnemySetup::Instance->SetEnabled(true);
    MakePanelCurrent(0);
    flyingSpores->SetActive(Location().addSpores);
}

void ActionManager::JoinGame()
{
    DefaultGameValues& game = Values();
    engine::SetTimeScale(game.gameSpeed);
    Squad().squadSoundOn = false;
    game.actionManagerScript = this;
    game.sceneGoalPopUp = goalPopUp;
    game.sceneSceneFader = sceneFaderScript;
    // Updater_Energy pauses its credits while this flag is set.
    game.enteringMission = false;
    game.missionSuccess = false;
    game.currentWave = 0;
    if (!game.inLab) {
        ++game.missionsAttempted;
    }
}

const GameLocations& ActionManager::Location() const
{
    // The location type doubles as the index into gameLocations, so the two must keep the same
    // order.
    return gameLocations.at(static_cast<int>(missionDetails->locationType));
}

/// Each panel dresses itself on its first frame, and all but the first then hide again.
void ActionManager::ShowSceneBoard()
{
    // Whole-number division: one wave shows one panel, two or three show two, and four show three.
    for (int panel = 0; panel <= WaveCount() / 2; ++panel) {
        sceneBoards.at(panel)->SetActive(true);
    }
}

void ActionManager::MakePanelCurrent(int panel)
{
    const auto& setter = sceneBoards.at(panel)->Child(SceneSetter::kGround).Get<SceneSetter>();
    currentSideProps = setter.sideProps;
    currentMiddleProps = setter.middleProps;
}

void ActionManager::HeroActionsScriptSetup(engine::SceneObject& hero, int squadNumber)
{
    squadMemberScript.at(squadNumber) = hero.Get<Hero_actions>();
}

void ActionManager::OnFrame()
{
    // Runs before the mission-over return, so sounds that were paused are still resumed after the
    // mission has ended.
    PauseWeaponSounds();

    const GameState state = PuzzleManager::Instance->state;
    if (state == GameState::MissionOver) {
        return;
    }
    // Tested before any turn, so a lost squad ends the mission whoever is moving.
    if (squadAlive < 1) {
        MissionEnded(false);
    } else if (state == GameState::EnemyTurn) {
        // Until missionStarted is set, the squad's run-in is watched like a player's turn.
        WatchEnemyTurn();
    } else if ((state == GameState::PlayerTurn || !missionStarted) && !waveComplete) {
        WatchSquadTurn();
    } else {
        WatchPlayerMove();
    }
}

/// Sound does not follow the time scale, so gunfire would go on behind a menu.
void ActionManager::PauseWeaponSounds()
{
    if (engine::TimeScale() != 0) {
        // The exchange empties the list as it is read, so a source is resumed once. Only sources
        // that were paused here are touched.
        for (const auto& source : std::exchange(audioSourcesPaused_, {})) {
            source->Resume();
        }
        return;
    }
    for (const Hero_actions* member : Members()) {
        if (member->IsFamiliar() || !member->weaponScript->IsEnabled()) {
            continue;
        }
        // A paused source no longer plays, so later frames of the same pause do not list it again.
        if (const auto& source = member->weaponScript->audioData; source->IsPlaying()) {
            source->Pause();
            audioSourcesPaused_.push_back(source);
        }
    }
}

void ActionManager::WatchEnemyTurn()
{
    Values().UsingSkill = true;
    if (enemiesAlive < 1) {
        EnemyTurn();
        return;
    }
    if (!std::ranges::all_of(enemiesToMove, HasActed)) {
        return;
    }
    // CheckZombieToActivate may add enemies to the list. If three have acted and the list grows to
    // five, the turn goes on until the new two have acted as well.
    const std::size_t acted = enemiesToMove.size();
    CheckZombieToActivate();
    if (enemiesToMove.size() > acted) {
        return;
    }

    HandTurnToPlayer();
    PuzzleManager::Instance->StartCheckForPotentialMatches();
    for (Hero_actions* member : units::LivingMembers()) {
        if (member->isReady) {
            member->UpdateTarget();
        }
    }
}

void ActionManager::WatchSquadTurn()
{
    // Stays true until everyone in the squad is ready or dead; only then does the turn move on.
    Values().UsingSkill =
        !std::ranges::all_of(Members(), [](const Hero_actions* member) { return member->isReady || member->isDead; });
    if (Values().UsingSkill) {
        return;
    }
    if (missionStarted) {
        CheckReload();
        EnemyTurn();
    } else {
        FinishRunIn();
    }
}

void ActionManager::FinishRunIn()
{
    if (!Values().InTutorial()) {
        ShowButtons(true);
    }
    for (Zombie_actions* enemy : Enemies()) {
        // Enemies() also returns the dead, whose colliders must stay as they are.
        if (!enemy->isDead) {
            enemy->Object().Get<engine::BoxCollider>().SetEnabled(true);
        }
    }
    Squad().squadSoundOn = false;
    // From the next frame, OnFrame no longer takes the run-in's branch.
    missionStarted = true;
    HandTurnToPlayer();
    PuzzleManager::Instance->SetEnabled(true);
    puzzleArea->SetActive(true);
}

void ActionManager::HandTurnToPlayer()
{
    // WatchPlayerMove treats this state as a board at rest.
    PuzzleManager::Instance->state = GameState::None;
    TileDimmer(1);
}

void ActionManager::WatchPlayerMove()
{
    PuzzleManager& board = *PuzzleManager::Instance;
    if ((board.state == GameState::None || board.state == GameState::SelectionStarted) && enemiesAlive == 0) {
        // A skill or an item took the last enemy, so the move is over without a swap.
        board.state = GameState::None;
        board.StopCheckForPotentialMatches();
        board.NoMortars();
        return;
    }
    // Any other state means that a move is in progress, so nothing is judged yet.
    if (board.state != GameState::None) {
        return;
    }
    Values().UsingSkill = !std::ranges::all_of(Members(), IsIdle);
    // Enemies are left alive at this point, since the case of none returned above.
    if (!Values().UsingSkill && enemiesActive == 0) {
        // All that are left wait to enter, and there is nobody to shoot at.
        CheckReload();
        EnemyTurn();
    }
}

/// Once a wave, those with an empty magazine reload. It is only for show: no weapon ever stops firing.
void ActionManager::CheckReload()
{
    if (checkedReload || enemiesAlive < 1 || enemiesStunned) {
        return;
    }
    // Set only after the early exits, so a check that is skipped because enemies are stunned can
    // still happen later in the wave.
    checkedReload = true;
    for (Hero_actions* member : units::LivingMembers()) {
        if (member->IsFamiliar()) {
            continue;
        }
        if (member->currentAmmo < 1) {
            member->currentAmmo = member->maxAmmo;
            member->animator->SetTrigger("isReloading");
        }
        // The laser goes out for living members other than familiars, whether or not they reload.
        member->HideLaser();
    }
}

void ActionManager::ShowButtons(bool shown) const
{
    optionButton->SetActive(shown);
    inventoryButton->SetActive(shown);
}

// Skips empty squad slots but keeps the dead, so callers must test isDead themselves.
std::vector<Hero_actions*> ActionManager::Members() const
{
    std::vector<Hero_actions*> members;
    for (const auto& member : squadMemberScript) {
        if (member) {
            members.push_back(member.Get());
        }
    }
    return members;
}

// Everything under EnemyHolder must carry Zombie_actions. The list is built anew on each call.
std::vector<Zombie_actions*> ActionManager::Enemies() const
{
    std::vector<Zombie_actions*> enemies;
    for (const engine::SceneObject* enemy : EnemyHolder->Children()) {
        enemies.push_back(&enemy->Get<Zombie_actions>());
    }
    return enemies;
}

} // namespace game

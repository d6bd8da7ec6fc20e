#pragma once

#include "battle/flow/Field.h"
#include "core/ClassType.h"
#include "core/PlayerSquad.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "missions/EnemyStats.h"
#include "missions/layouts/LocationStats.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class AudioSource;
class Light;
} // namespace engine

namespace game {

enum class GameState;
struct GameLocations;
class Ambience;
class Hero_actions;
class MissionProps;
class SceneFader;
class SkillPopUpScript;
class Trigger_trap;
class Zombie_actions;

/// Drives a battle. Every frame it watches the board's state and the readiness of squad and enemies, and decides when
/// the run-in is over, whose turn it is, when the next wave comes and when the mission is won or lost.
class ActionManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    ActionManager();
    ~ActionManager() override;

    static inline engine::Ref<ActionManager> Instance;

    // The field.
    /// The parent of the living squad members.
    ObjectRef actionArea;
    /// Slides toward the squad at each wave change, with the panels and the three holders below.
    ObjectRef PropsPoolHolder;
    ObjectRef ActionPoolHolder;
    ObjectRef EnemyHolder;
    ObjectRef DeadSquadHolder;
    ObjectRef dummyPos;
    ObjectRef aimIcon;
    ObjectRef flyingSpores;
    std::vector<ObjectRef> sceneBoards;
    /// By location type.
    std::vector<GameLocations> gameLocations;
    engine::Ref<MissionProps> missionPropsScript;
    engine::Ref<engine::Light> sceneLight;
    /// Flashed by explosions.
    engine::Ref<engine::Light> mainLight;
    engine::Ref<engine::AudioSource> propSoundSource;
    /// The bed of `ambience`.
    engine::Ref<engine::AudioSource> locationSoundSource;
    engine::Ref<Ambience> ambience;
    engine::AnimatorController crawlAnimeController;
    engine::Material disguiseMaterial;

    // The screen.
    ObjectRef puzzleArea;
    std::array<ObjectRef, kSquadSize> statBars;
    ObjectRef UseButtonHolder;
    std::array<ObjectRef, kSquadSize> squadUseButtons;
    ObjectRef optionButton;
    ObjectRef inventoryButton;
    ObjectRef inventoryMenu;
    ObjectRef suppliesMenu;
    ObjectRef goalPopUp;
    ObjectRef grenadeTilePopUp;
    ObjectRef mortarTilePopUp;
    ObjectRef overheatTilePopUp;
    ObjectRef infectedTilePopUp;
    ObjectRef reviveTilePopUp;
    ObjectRef skillPopUp;
    engine::Ref<SkillPopUpScript> skillPopUpScript;
    /// The victory or defeat banner.
    ObjectRef missionState;
    /// The result panel.
    ObjectRef missionEnd;
    engine::Ref<SceneFader> sceneFader;
    engine::Ref<SceneFader> sceneFaderScript;

    // The mission.
    std::shared_ptr<const LocationStats> missionDetails;
    std::vector<Wave> missionWaves;
    int currentWave = 0;
    /// False during the run-in, the wave changes and after the end.
    bool missionStarted = false;
    bool firstWave = true;
    /// From the last kill of a wave until the next one has begun.
    bool waveComplete = false;
    ObjectRef currentSideProps;
    ObjectRef currentMiddleProps;
    /// A province's last mission has no crate outside its laboratory.
    ObjectRef ammoCrate;
    ObjectRef bossProp;

    // The squad.
    /// An empty slot has no member.
    std::array<engine::Ref<Hero_actions>, kSquadSize> squadMemberScript;
    /// The squad slots of each hero class.
    std::array<std::vector<int>, kHeroClassCount> tileSquadMembers;
    /// The class of the tiles being removed.
    int activeHeroClass = 0;
    int squadAlive = 0;
    int totalInfectedTiles = 0;
    bool checkedReload = false;

    // The enemies.
    /// Of this wave, those that still wait included.
    int enemiesAlive = 0;
    int enemiesActive = 0;
    bool enemiesStunned = false;
    int jackalsSpawned = 0;
    /// Those that act in this enemy turn.
    std::vector<ObjectRef> enemiesToMove;
    std::vector<ObjectRef> enemiesToActivate;
    /// Where the enemies will stand after this turn, as [row - 1][lane].
    std::array<std::array<engine::Ref<Zombie_actions>, field::kLanes>, field::kFrontRow> enemyAtPosition;
    /// The one enemy of each kind that may use its special attack in this turn.
    ObjectRef currentStomper;
    ObjectRef currentScreamer;
    ObjectRef currentSpitter;

    // Pop-ups.
    ObjectRef popupActive;
    /// The slot whose skill card was opened last.
    int oldBar = 0;
    /// The board's state before a pop-up opened.
    GameState oldState{};

    void HeroActionsScriptSetup(engine::SceneObject& hero, int squadNumber);
    /// The occupied slots' members, dead or alive.
    std::vector<Hero_actions*> Members() const;
    /// The enemy that will stand in a cell after this turn. None for a cell outside the field.
    Zombie_actions* Occupant(int lane, int row) const;
    const GameLocations& Location() const;
    bool IsLastWave() const { return currentWave >= WaveCount() - 1; }
    int WaveCount() const { return static_cast<int>(missionWaves.size()); }

    /// Plans and orders the enemies' moves, or closes the wave when none is left.
    void EnemyTurn();
    /// Gives every enemy that can act its cell and its target for this turn.
    void GetFuturePos();
    /// Rebuilds enemyAtPosition.
    void UpdateAllPositions();
    /// Whether an undisguised hero stands in the enemy's lane or the next.
    static bool CheckHeroInRange(const engine::SceneObject& enemyToCheck, const engine::SceneObject& heroToCheck);
    /// Whether the way ahead is blocked.
    bool CheckZombieInfront(const engine::SceneObject& enemyToCheck, int futureY, bool chargeCheck) const;
    /// Whether another enemy stands in that cell or plans to.
    bool CheckZombieFuturePos(const engine::SceneObject& enemyToCheck, int xPos, int yPos) const;

    /// Brings waiting enemies onto free entry cells.
    void CheckZombieToActivate();
    /// Springs the traps under an enemy, or ends its planned charge at one.
    void CheckTraps(Zombie_actions& enemyScript, bool checkForCharge) const;
    bool CheckForExistingTrap(int x, float y) const;
    /// For debugging: the next hit kills any enemy.
    void ClearEnemy() const;

    void MissionEnded(bool win);

    /// Opens, switches or closes the skill card of a slot; -1 only closes. An open tile pop-up is closed instead.
    void ShowPopUp(int barNum);
    void CloseSkillCard() const;
    void InventoryActionStarted() const;
    /// Gives the inventory back a second later.
    void InventoryActionFinished();
    static void TileDimmer(float dim);
    /// Leaves a shortage pop-up for the shop's matching view.
    void ShowSupplies(engine::SceneObject& popup);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void JoinGame();
    void ShowSceneBoard();
    void MakePanelCurrent(int panel);
    void PauseWeaponSounds();
    void WatchEnemyTurn();
    void WatchSquadTurn();
    void WatchPlayerMove();
    void FinishRunIn();
    static void HandTurnToPlayer();
    void CheckReload();
    void ShowButtons(bool shown) const;
    /// In the order of EnemyHolder's children.
    std::vector<Zombie_actions*> Enemies() const;
    engine::Ref<Zombie_actions>& EnemyAt(float lane, float row);

    void OrderEnemies();
    void CountDownRising(Zombie_actions& body);
    void MoveOrAttack(Zombie_actions& enemy);
    void ShowHealthBarUnlessCovered(const Zombie_actions& enemy) const;
    bool PlanSpecialAttack(Zombie_actions& enemy);
    bool PlanAdvance(Zombie_actions& enemy);
    bool PlanMelee(Zombie_actions& enemy) const;
    void PlanLaneSearch(Zombie_actions& enemy) const;
    int FirstSearchDirection(int lane) const;
    bool IsHeroVisible(int lane) const;
    /// Makes the hero of that lane its target, if one can be seen there.
    bool Target(Zombie_actions& enemy, int lane) const;

    std::vector<int> FreeEntryCells(const Zombie_actions& enemy) const;
    void PlaceEntering(Zombie_actions& enemy, int cell);
    static void SoundAlert();
    /// Those that are set, in the order of the pool.
    std::vector<Trigger_trap*> Traps() const;

    engine::Routine MoveScene();
    void LeaveWave();
    void MarchToNextWave();
    void BeginWave();
    void RecordSquadResults() const;

    /// False if none was open.
    bool CloseTilePopUps() const;
    void OpenSkillCard(int barNum);
    void LockInventory(bool locked) const;
    void LockInventoryButton(bool locked) const;
    engine::Routine Waited();

    std::vector<engine::Ref<engine::AudioSource>> audioSourcesPaused_;
};

} // namespace game

#pragma once

#include "board/BonusType.h"
#include "board/DebugUtilities.h"
#include "board/GameState.h"
#include "board/TileGroup.h"
#include "core/ClassType.h"
#include "core/Constants.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class ShapesArray;
struct AlteredCandyInfo;
struct GroupOrders;

/// The tiles that are explained by a pop-up the first time ever that one appears.
enum class TileLesson { Grenade, Mortar, Overheat, Infected, Revive };

/// Drives the match-3 board. A move is a swap or a tap on a bonus tile, followed by passes of removing, collapsing and
/// refilling until nothing matches. In a battle every removed group is an order to the heroes of its class; in the
/// daily bonus it fills a bar. The board's state is the state of the whole battle.
class PuzzleManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    /// One number for each hero class, or for each squad slot.
    using Counts = std::array<int, kHeroClassCount>;

    /// The centre of cell (0, 0), at the bottom left.
    static constexpr engine::Vec2 BottomRight{-2, -4.5f};
    static constexpr engine::Vec2 CandySize{0.8f, 0.8f};

    PuzzleManager();
    ~PuzzleManager() override;

    static inline engine::Ref<PuzzleManager> Instance;

    // Set by the scene.
    int puzzleRows = Constants::Rows;
    int puzzleColumns = Constants::Columns;
    float HintWaitTime = 2;
    bool ShowDebugInfo = false;
    engine::Ref<engine::Label> DebugText;
    /// The wave and combo banner.
    engine::Ref<engine::Label> ComboText;
    /// The banner for skills, items and classes that cannot act.
    engine::Ref<engine::Label> SkillText;
    /// The parent of the tiles and their effects.
    ObjectRef UIPoolHolder;
    ObjectRef CheckboardHolder;
    ObjectRef DisablePuzzleBg;
    ObjectRef tutorialHand;
    /// Lights the cell of the tile that is selected.
    ObjectRef selectionMark;
    ObjectRef Objects_UICanvas;
    ObjectRef healthBar_UICanvas;
    ObjectRef hitText_UICanvas;
    std::vector<engine::Template> CheckboardTemplates;
    /// Plain, grenade, mortar and special tiles, each in class order.
    std::vector<engine::Template> TileTemplates;
    std::vector<engine::Template> BonusTemplates;
    std::vector<engine::Template> Bonus2Templates;
    std::vector<engine::Template> SpecialTemplates;
    std::vector<engine::Color> classColors;

    // The turn.
    GameState state = GameState::PlayerTurn;
    /// None before the first frame.
    std::unique_ptr<ShapesArray> shapes;
    /// The depth of the combo: 1 in the first pass, and after a move its passes plus one.
    int timesRun = 0;
    /// The volley comes from the inventory: it is aimed, and hits harder.
    bool useMortarStrike = false;
    /// This wave's banner has been shown.
    bool showWaveText = false;
    /// The number of the premade board.
    int testLevel = 0;
    ObjectRef groupOpen;
    engine::Ref<engine::Button> inventoryButton;

    // Special tiles, by class.
    /// Tiles that the next refill is to place.
    Counts needRevive{};
    Counts needOverheat{};
    Counts needInfect{};
    /// Revive tiles on the board.
    Counts classHasRevive{};
    /// Turns that the class stays jammed.
    Counts classHasOverheat{};
    Counts classHasInfect{};
    /// By squad slot: 1 until a revive tile has taken its countdown from that fallen hero.
    Counts squadMemberHasRevive{};
    /// Groups that the class has fired in this move.
    Counts timesClassAttacked{};
    int usedClassRevive = 0;
    /// While it is 1 no further overheat comes.
    int usedClassOverheat = 0;

    static engine::Vec3 CellCenter(int row, int column);
    /// True in a battle, false in the daily bonus.
    static bool InMission();

    /// Takes over the inventory button and shows the wave's banner, unless showWaveText says it was shown.
    void AnnounceWave();
    void ShowComboText(bool newWave);
    /// Opens a pop-up group in place of the one that is open, or closes it if it is that one.
    void ButtonSelected(engine::SceneObject& group);
    /// Pauses the game to explain a tile, if that was never done before.
    void Teach(TileLesson lesson, int heroClass);
    /// Sets the opacity of the tiles and of the stat bars' fills; the bars' frames take `frameAlpha`.
    void TileDimmer(float dim, float frameAlpha = 0.5f) const;

    /// Pulses a possible move now and then, or reshuffles a board that has none.
    void StartCheckForPotentialMatches();
    void StopCheckForPotentialMatches();
    void ResetOpacityOnPotentialMatches() const;
    void RestartPuzzle();
    /// The three tiles of the current hint, or none.
    const TileGroup& PotentialMatches() const { return potentialMatches_; }

    /// Ends a move: gives it back if nothing matched, else hands the turn to the squad.
    void NoMortars();
    /// Whether a living enemy stands between the squad and this one.
    static bool CheckAimBlocked(const engine::SceneObject& enemyToCheck);

    /// The special tiles' tick at the end of a turn. With `checkMoveSquad` they all turn plain.
    void CheckPuzzleCounters(bool checkMoveSquad);
    /// Counts revive and overheat tiles down. A reset turns every tile of that kind plain and leaves the others alone.
    void UpdateSpecialCounters(bool checkMoveSquad, bool resetRevive, bool resetOverheat, bool resetInfect);
    void ResetReviveTiles() { UpdateSpecialCounters(false, true, false, false); }
    void ResetOverheatTiles() { UpdateSpecialCounters(false, false, true, false); }
    void DoRevives(const Counts& revives);
    void DoOverheats();
    void DoInfects();
    /// Infects one plain tile of the class, if there is one.
    void DoInfectTile(int infectClass) const;

    /// Drops that many shells for each class, while the squad takes cover.
    void DoMortars(const Counts& mortars);
    /// A shell calls this when it explodes: it hurts the enemies around it.
    void FindTargets(const engine::SceneObject& mortar) const;
    /// Every shell calls this once, when it is spent. The last one lets the squad stand up and the move end.
    void MortarLanded();

    /// The template for a cell of a premade board, such as "medic" or "sniper_B".
    engine::Template GetSpecificCandyOrBonusForPremadeLevel(std::string_view info) const;
    engine::Template GetBonusFromType(std::string_view type, BonusType kind) const;
    engine::Template GetBonus2FromType(std::string_view type) const;
    /// Replaces the board by a premade one.
    void LayOutBoard(const DebugUtilities::TokenGrid& tokens);

private:
    /// A cell in which a bonus tile is to appear once its group is gone.
    struct BonusMark {
        int row;
        int column;
        std::string type;
        BonusType kind;
    };

    void OnCreate() override;
    void OnActivate() override { AnnounceWave(); }
    void OnFirstFrame() override;
    void OnFrame() override;

    // Set-up.
    static bool IsTutorialOn();
    void InitializeCheckerBoard();
    void InitializeTypesOnTemplateShapesAndBonuses() const;
    void InitializeCandyAndSpawnPositions();
    void InitializeCandyAndSpawnPositionsFromPremadeLevel();
    void MakeEmptyGrid();
    engine::Template GetRandomClass(const std::vector<int>& tilesNotToUse = {}) const;
    void InstantiateAndPlaceNewCandy(int row, int column, const engine::Template& candy);
    Shape& PlaceTile(BonusType kind, const std::string& type, int row, int column, engine::Vec3 position);

    // Hints.
    engine::Routine CheckPotentialMatches();
    TileGroup FindHint() const;
    void ResetScaleOnPotentialMatches() const;
    engine::Routine Reshuffle();
    void DealTilesAnew() const;
    void ReplaceInfectedTiles();

    // Touch.
    void LockInventory(bool locked) const;
    void WatchForPress();
    void WatchSelection();
    void EndTutorial() const;
    void SelectTile(Shape& tile);
    void DragOnto(engine::SceneObject& object);
    void StartMove(const Tile& second);
    void CheckHitCollider(const engine::SceneObject& collider) const;
    void TapStatBar(const engine::SceneObject& bar) const;

    // The move.
    /// With no second tile, the move is a tap on the held bonus tile.
    engine::Routine FindMatchesAndCollapse(Tile second);
    engine::Routine SwapTiles(Tile first, Tile second);
    engine::Routine RemoveMatches();
    engine::Routine CloseGaps(std::vector<int> columns);
    AlteredCandyInfo CreateNewCandyInSpecificColumns(const std::vector<int>& columnsWithMissingCandy);
    void ListDueTiles();
    Shape& RefillCell(int row, int column, engine::Vec3 position);
    bool IsMoveHeldOpen() const;
    void DoCheckTurn();

    // Bonus tiles.
    /// The swapped tiles are given for the player's own match, and none for a cascade.
    void SortEachMatchGroup(const Tile& first, const Tile& second);
    void CheckCreateBonus(const TileGroup& group, const Tile& first, const Tile& second);
    void CreateBonus(const BonusMark& mark);
    void ActivateExistingBonuses();
    TileGroup ActivateSecondaryBonuses(const TileGroup& group, TileGroup& exceptGroup) const;
    /// The cells that a bonus tile's burst throws its shells at, counted from the tile.
    std::vector<engine::Vec2> GetBlastTargets(const Shape& tile) const;

    // Special tiles.
    void TickReviveTile(Shape& tile, bool reset);
    void TickOverheatTile(Shape& tile, bool reset);

    // Orders.
    engine::Routine RemoveGroups(std::vector<TileGroup> groupsToRemove, float yieldWait, bool isBonusGroup);
    void RemoveBattleGroup(const TileGroup& group, bool isBonusGroup);
    void RemoveDailyBonusGroup(const TileGroup& group);
    void CollectOrders(const Shape& tile, bool isBonusGroup, GroupOrders& orders);
    void GiveOrders(const GroupOrders& orders);
    void RemoveFromScene(Shape& tile, int heroClass, bool launchesShells);
    void ClassNotInSquad(int heroClass, bool jammed) const;
    void DoNewBullets(const std::vector<engine::Vec3>& bulletPosList, int activeHeroClass);
    void DoGrenades(const Counts& grenades);
    void FireVolley(int shells);
    void DropMortar(int dropPos);

    Tile hitGo_;
    std::vector<TileGroup> matchGroups_;
    std::vector<TileGroup> bonusGroups_;
    std::vector<BonusMark> matchGroupsBonuses_;
    /// The classes of the special tiles that the running refill has yet to place.
    std::vector<int> reviveList_;
    std::vector<int> overheatList_;
    /// A move may outlast its state, as when the squad falls in the middle of it.
    bool isMoving_ = false;
    /// The move's orders to fire and to throw, which take a moment to arrive.
    std::vector<engine::TaskHandle> orders_;
    int mortarsInFlight_ = 0;

    TileGroup potentialMatches_;
    engine::TaskHandle checkPotentialMatchesRoutine_;
    engine::TaskHandle animatePotentialMatchesRoutine_;
};

} // namespace game

/*
 * Builds the object trees of the mission board and the daily bonus board, and the pop-ups that
 * explain tiles. Both board builders begin with AddBoard, which makes the controller and its pool,
 * and then register tile and effect templates through Board::Pooled. A template that the
 * controller must know by itself goes into one of its lists as well as the pool. The builders hand
 * their results over by filling fields of the controller and of ActionManager.
 */
#include "scenes/board/Board.h"

#include "battle/flow/ActionManager.h"
#include "board/PuzzleManager.h"
#include "board/Puzzle_PoolManager.h"
#include "core/Constants.h"
#include "core/effects/Mover.h"
#include "scenes/board/Captions.h"
#include "scenes/board/Looks.h"
#include "scenes/board/StatBars.h"
#include "scenes/board/TileTemplates.h"
#include "scenes/kit/Kit.h"

namespace game::scenes {
namespace {

using namespace kit;

/// About what a board needs of each; the pool grows beyond that.
constexpr int kPlainTiles = 12;
constexpr int kRareTiles = 1;
constexpr int kEffects = 4;

// Holds references only, so a const Board can still add to the pool and the controller, and
// copying one makes no second board.
struct Board {
    PuzzleManager& controller;
    std::vector<PoolItem>& pool;

    // Records the template with its amount and returns it, so that one expression can both pool a
    // template and put it into a controller's list.
    engine::Template Pooled(engine::Template item, int amount) const
    {
        pool.push_back({item, amount});
        return item;
    }
};

/// The controller stands outside the area, which is hidden before and after the game.
Board AddBoard(SceneObject& world, SceneObject& puzzleArea)
{
    constexpr int kCellLooks = 3;

    SceneObject& object = world.AddChild("PuzzleManager");
    // Added disabled because its fields are still incomplete here: the callers go on to fill the
    // template lists.
    auto& controller = object.AddDisabled<PuzzleManager>();
    auto& pool = object.Add<Puzzle_PoolManager>();

    AddSprite(puzzleArea, "Backing", "board/backing", layer::kBacking, {}, {0, -2.4f});
    controller.CheckboardHolder = puzzleArea.AddChild("Checkerboard");
    controller.selectionMark = AddSprite(puzzleArea, "Selection", "board/selection", layer::kSelection).Object();
    controller.selectionMark->SetActive(false);
    controller.UIPoolHolder = puzzleArea.AddChild("Tiles");
    // Counts from 1 because the number becomes part of the image name: board/cell_1 to
    // board/cell_3.
    for (int look = 1; look <= kCellLooks; ++look) {
        controller.CheckboardTemplates.push_back(CheckerCellTemplate(look));
    }
    controller.DebugText =
        AddLabel(AddScreen(object, "BoardDebug"), "DebugText", Bottom({kSafeWidth, 600}), {}, text::kSmall.Outlined());
    return {controller, pool.itemsToPool};
}

// Each call adds one entry to TileTemplates and one to classColors, so the same index in both
// means the same type. The burst goes only into the pool.
void AddPlainTiles(const Board& board, ClassType type)
{
    board.controller.TileTemplates.push_back(board.Pooled(TileTemplate(type, BonusType::tile), kPlainTiles));
    board.controller.classColors.push_back(TileColor(type));
    board.Pooled(BurstTemplate(type, BonusType::tile), kEffects);
}

// Adds one entry to each of the plain, bonus, second bonus and special lists. Called in the order
// of kHeroTiles, it puts recon, for one, at index 1 of all four.
void AddHeroTiles(const Board& board, ClassType type)
{
    const auto rareTile = [&](BonusType kind) { return board.Pooled(TileTemplate(type, kind), kRareTiles); };

    AddPlainTiles(board, type);
    board.controller.BonusTemplates.push_back(rareTile(BonusType::DestroyWholeAdjacent));
    board.controller.Bonus2Templates.push_back(rareTile(BonusType::DestroyWholeClass));
    board.controller.SpecialTemplates.push_back(rareTile(BonusType::specialRevive));
    board.Pooled(BurstTemplate(type, BonusType::DestroyWholeAdjacent), kRareTiles);
    board.Pooled(BurstTemplate(type, BonusType::DestroyWholeClass), kRareTiles);
    board.Pooled(OrderSparksTemplate(type), kEffects);
}

/// Drags the tile that the tutorial's board wants moved one cell to the right. The fingertip pushes at the tile's lower
/// edge and the hand lies in the row below, so that the tile, the one it changes places with and the two it completes
/// above stay in sight.
SceneObject& AddDraggingHand(SceneObject& puzzleArea)
{
    constexpr Vec2 kFingertip{0.32f, 0.93f};
    constexpr float kBelowTheMiddle = 0.4f;

    // Starts from the centre of cell (3, 1) and goes down by 0.4 of a tile's height. The edge is
    // at 0.5, so the fingertip lands just inside it.
    const Vec2 taughtTile =
        Vec2(PuzzleManager::CellCenter(3, 1)) - Vec2(0, kBelowTheMiddle * PuzzleManager::CandySize.y);
    engine::SpriteRenderer& hand =
        AddSprite(puzzleArea, "TutorialHand", "board/hand", layer::kHand, {0.84f, 1.02f}, taughtTile);
    // The pivot is the point of the picture that sits on the object's position. Without it the
    // middle of the hand, not the fingertip, would touch the tile.
    hand.pivot = kFingertip;
    hand.Object().SetActive(false);
    auto& drag = hand.Object().Add<Mover>();
    drag.startNotFixed = true;
    drag.moveDist = PuzzleManager::CandySize.x;
    return hand.Object();
}

/// The rules fill child 0 with the tile and child 1 with its story. The window lies behind them on a canvas of its own.
SceneObject& AddTilePopUp(SceneObject& canvas, std::string name, ActionManager& battle, std::string_view badge = {})
{
    constexpr Vec2 kWindowSize{kSafeWidth, 1720};
    constexpr Vec2 kPicturePlace{0, 480};
    constexpr int kOnlyClose = -1;

    SceneObject& popUp = AddScreen(canvas, std::move(name), order::kPopUp + 1);
    popUp.SetActive(false);
    // The picture must be added first and the story next, because their places among the children
    // are what the rules go by. The canvas behind comes third, and its lower draw order keeps it
    // under both.
    SceneObject& picture = AddIcon(popUp, "Tile", Center(Vec2(340), kPicturePlace)).Object();
    if (!badge.empty()) {
        AddIcon(picture, "Badge", Fill(), badge);
    }
    AddLabel(popUp, "Story", Center({kSafeWidth - 3 * kMargin, 860}, {0, -160}));

    SceneObject& behind = AddScreen(popUp, "Behind", order::kPopUp);
    AddDimmer(behind);
    SceneObject& window = AddPanel(behind, "Window", Center(kWindowSize));
    AddImage(window, "Rays", Center(Vec2(700), kPicturePlace), "kit/rays", color::kGold.WithAlpha(0.45f));
    AddRibbon(window, caption::kNewTile, 820);
    // The button keeps a reference to the battle, which must therefore live as long as the pop-up
    // can be pressed.
    AddButton(window, "GotItButton", Bottom(kMainButtonSize, {0, kMargin}), Tone::Go, caption::kGotIt,
              [&battle] { battle.ShowPopUp(kOnlyClose); });
    return popUp;
}

} // namespace

// The returned controller belongs to an object under the world, so the caller must not keep the
// reference beyond that object's life.
PuzzleManager& BuildMissionBoard(SceneObject& world, ActionManager& battle, const engine::Template& hitText)
{
    constexpr int kHitTexts = 14;
    constexpr int kBlastSparks = 10;

    SceneObject& area = world.AddChild("PuzzleArea");
    area.SetActive(false);
    battle.puzzleArea = area;

    const Board board = AddBoard(world, area);
    for (const ClassType type : kHeroTiles) {
        AddHeroTiles(board, type);
    }
    // Only a burst is pooled for this type; the loop above makes no tile of it.
    board.Pooled(BurstTemplate(ClassType::dead, BonusType::tile), kRareTiles);
    board.Pooled(BlastSparksTemplate(), kBlastSparks);
    board.Pooled(hitText, kHitTexts);
    board.controller.tutorialHand = AddDraggingHand(area);

    SceneObject& bars = area.AddChild("StatBars");
    for (int slot = 0; slot < kSquadSize; ++slot) {
        // The slot number is both the index in statBars and the bar's place in the row, so the two
        // orders cannot drift apart.
        battle.statBars.at(slot) = AddHeroStatBar(bars, slot);
    }
    return board.controller;
}

void BuildTilePopUps(SceneObject& canvas, ActionManager& battle)
{
    battle.grenadeTilePopUp = AddTilePopUp(canvas, "GrenadeTilePopUp", battle);
    battle.mortarTilePopUp = AddTilePopUp(canvas, "MortarTilePopUp", battle);
    battle.reviveTilePopUp = AddTilePopUp(canvas, "ReviveTilePopUp", battle, "tiles/badge_revive");
    battle.overheatTilePopUp = AddTilePopUp(canvas, "OverheatTilePopUp", battle, "tiles/badge_overheat");
    battle.infectedTilePopUp = AddTilePopUp(canvas, "InfectedTilePopUp", battle, "tiles/badge_infected");
}

// Uses the caller's area as it is and does not hide it. Only plain tiles are added, so the bonus
// and special lists get no entries here.
PuzzleManager& BuildDailyBonusBoard(SceneObject& world, SceneObject& puzzleArea)
{
    const Board board = AddBoard(world, puzzleArea);
    for (const ClassType type : kDailyBonusTiles) {
        AddPlainTiles(board, type);
        // Relies on the order of the ClassType values: a type that comes after medbay gets no
        // sparks.
        if (type <= ClassType::medbay) {
            board.Pooled(BarSparksTemplate(type), kEffects);
        }
    }

    // One cell size per column and row makes the cover span the whole grid, and the hand's draw
    // order puts it above tiles and effects. It has no image of its own, so a white sprite tinted
    // with the dimming colour is set below.
    engine::SpriteRenderer& cover =
        AddSprite(puzzleArea, "Cover", "", layer::kHand,
                  PuzzleManager::CandySize * Vec2(Constants::Columns, Constants::Rows), {0, -2.5f});
    cover.sprite = engine::Sprite::White();
    cover.color = color::kDim;
    board.controller.DisablePuzzleBg = cover.Object();
    return board.controller;
}

} // namespace game::scenes

/*
 * Sets up the board on the first frame and places tiles on it, both then and in later refills.
 * OnFirstFrame lays the checkered cells and clears the per-class counters, reads the tile types
 * from the template names, then fills the grid at random or from a premade level. Both ways of
 * filling begin with MakeEmptyGrid and end in PlaceTile, which takes an object from the pool; the
 * templates supply the kind and the type. The types must be set before a fill, because templates
 * are looked up by them and pool names contain them.
 */
#include "board/PuzzleManager.h"

#include "battle/flow/ActionManager.h"
#include "board/Puzzle_PoolManager.h"
#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "core/ClassType.h"
#include "core/GameLocations.h"
#include "engine/platform/Random.h"
#include "engine/platform/Strings.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

using Templates = std::vector<engine::Template>;

struct CheckerColors {
    engine::Color dark;
    engine::Color light;
};

CheckerColors CheckerColorsHere()
{
    constexpr CheckerColors kDailyBonusPurples{{0.37f, 0.234f, 0.371f, 0.656f}, {0.442f, 0.285f, 0.438f, 0.656f}};

    if (!PuzzleManager::InMission()) {
        return kDailyBonusPurples;
    }
    const ActionManager& battle = *ActionManager::Instance;
    const GameLocations& place = battle.gameLocations.at(static_cast<int>(battle.missionDetails->locationType));
    return {place.checkerDarkColor, place.checkerLightColor};
}

/// Its place in TileTemplates.
int TemplateIndex(const Shape& tile)
{
    // Outside a mission the classes start at energy, so energy + 2 has index 2. TileTemplates must
    // follow the order of the classes for this to hold.
    return tile.Class() - (PuzzleManager::InMission() ? 0 : static_cast<int>(ClassType::energy));
}

bool Mentions(std::string_view text, std::string_view word)
{
    // An empty word is found in any text.
    return text.find(word) != std::string_view::npos;
}

/// The first template whose text, as the projection reads it, contains the word.
template <typename TextOf>
engine::Template FirstMentioning(const Templates& templates, std::string_view word, TextOf textOf,
                                 const char* complaint)
{
    // The word may be just a part of the text and the first hit wins, so the order of the list
    // matters when one text contains another's word.
    for (const engine::Template& candy : templates) {
        if (Mentions(textOf(candy), word)) {
            return candy;
        }
    }
    throw std::runtime_error(complaint);
}

engine::Template FirstOfType(const Templates& templates, std::string_view type, const char* complaint)
{
    return FirstMentioning(
        templates, type, [](const engine::Template& candy) -> std::string_view { return candy.Get<Shape>().Type; },
        complaint);
}

/// A premade board names its grenade, mortar and special tiles by their templates' names.
engine::Template FirstNamed(const Templates& templates, std::string_view word, const char* complaint)
{
    return FirstMentioning(
        templates, word, [](const engine::Template& candy) -> std::string_view { return candy.Name(); }, complaint);
}

void TakeKindFromName(const engine::Template& candy)
{
    // Written into the template itself, where InstantiateAndPlaceNewCandy reads it. A name with
    // none of the words leaves the kind as it was.
    BonusType& kind = candy.Get<Shape>().Bonus;
    // The longer word is tested first, because a name with bonus2 also contains bonus.
    if (Mentions(candy.Name(), "bonus2")) {
        kind = BonusType::DestroyWholeClass;
    } else if (Mentions(candy.Name(), "bonus")) {
        kind = BonusType::DestroyWholeAdjacent;
    } else if (Mentions(candy.Name(), "special")) {
        kind = BonusType::specialRevive;
    }
}

} // namespace

void PuzzleManager::OnFirstFrame()
{
    InitializeCheckerBoard();
    InitializeTypesOnTemplateShapesAndBonuses();
    if (IsTutorialOn()) {
        testLevel = 1;
        InitializeCandyAndSpawnPositionsFromPremadeLevel();
    } else {
        InitializeCandyAndSpawnPositions();
    }
}

void PuzzleManager::InitializeCheckerBoard()
{
    constexpr int kCellLooks = 3;

    needRevive = needOverheat = needInfect = {};
    classHasRevive = classHasOverheat = classHasInfect = {};
    squadMemberHasRevive = timesClassAttacked = {};
    usedClassRevive = usedClassOverheat = 0;

    const CheckerColors colors = CheckerColorsHere();
    for (int row = 0; row < puzzleRows; ++row) {
        for (int column = 0; column < puzzleColumns; ++column) {
            engine::SceneObject& cell = CheckboardTemplates.at(engine::RandomInt(0, kCellLooks)).Copy(CheckboardHolder);
            cell.SetPosition(CellCenter(row, column));
            // Cell (0, 0) is dark, (0, 1) light and (1, 1) dark again.
            cell.Get<engine::SpriteRenderer>().color = (row + column) % 2 == 0 ? colors.dark : colors.light;
        }
    }
}

void PuzzleManager::InitializeTypesOnTemplateShapesAndBonuses() const
{
    for (const Templates* templates : {&TileTemplates, &BonusTemplates, &Bonus2Templates, &SpecialTemplates}) {
        for (const engine::Template& candy : *templates) {
            // The type is the second piece of the name, so tile_x gives x. A name without an
            // underscore makes at(1) throw.
            candy.Get<Shape>().Type = engine::Trimmed(engine::Split(candy.Name(), '_').at(1));
        }
    }
}

void PuzzleManager::MakeEmptyGrid()
{
    if (shapes) {
        StopCheckForPotentialMatches();
        // The old tiles must be switched off while the old grid can still list them.
        for (const Tile& tile : shapes->Tiles()) {
            tile->Object().SetActive(false);
        }
    }
    // The grid gets matchGroups_ to report into: GetMatches fills it, and the move reads it.
    shapes = std::make_unique<ShapesArray>(puzzleRows, puzzleColumns, matchGroups_);
}

void PuzzleManager::InitializeCandyAndSpawnPositions()
{
    MakeEmptyGrid();
    for (int row = 0; row < puzzleRows; ++row) {
        for (int column = 0; column < puzzleColumns; ++column) {
            // Cells are filled by rising row and column, so a new tile can complete a run just
            // with the two before it in its row or its column. If columns 0 and 1 share a type,
            // that type is barred from column 2. Up to two types are barred, so TileTemplates
            // needs at least three entries.
            std::vector<int> wouldMakeRun;
            const auto excludeIfPair = [&wouldMakeRun](const Tile& nearer, const Tile& farther) {
                // Where the farther tile has been laid the nearer one has too, so one test is
                // enough.
                if (farther && nearer->IsSameType(farther)) {
                    wouldMakeRun.push_back(TemplateIndex(*nearer));
                }
            };
            excludeIfPair(shapes->Find(row, column - 1), shapes->Find(row, column - 2));
            excludeIfPair(shapes->Find(row - 1, column), shapes->Find(row - 2, column));
            InstantiateAndPlaceNewCandy(row, column, GetRandomClass(wouldMakeRun));
        }
    }
}

void PuzzleManager::InitializeCandyAndSpawnPositionsFromPremadeLevel()
{
    // Zero and negative numbers load level 1.
    testLevel = std::max(testLevel, 1);
    LayOutBoard(DebugUtilities::FillShapesArrayFromResourcesData(testLevel));
}

void PuzzleManager::LayOutBoard(const DebugUtilities::TokenGrid& tokens)
{
    MakeEmptyGrid();
    for (int row = 0; row < puzzleRows; ++row) {
        for (int column = 0; column < puzzleColumns; ++column) {
            const engine::Template candy = GetSpecificCandyOrBonusForPremadeLevel(tokens.at(row).at(column));
            // Must come before the placement, which reads the kind from the template.
            TakeKindFromName(candy);
            InstantiateAndPlaceNewCandy(row, column, candy);
        }
    }
    if (IsTutorialOn()) {
        tutorialHand->SetActive(true);
    }
    StartCheckForPotentialMatches();
}

engine::Template PuzzleManager::GetSpecificCandyOrBonusForPremadeLevel(std::string_view info) const
{
    constexpr const char* kComplaint = "Wrong type, check your premade level";

    // type and suffix are views into these strings, so the pieces must stay in a named variable.
    const std::vector<std::string> pieces = engine::Split(info, '_');
    const std::string_view type = engine::Trimmed(pieces.front());
    if (pieces.size() == 1) {
        return FirstOfType(TileTemplates, type, kComplaint);
    }
    // x means a plain tile, x_B a grenade, x_B2 a mortar, and x_S, x_S2 or x_S3 a special tile of
    // that type. Three pieces leave the suffix empty and end in the exception below.
    const std::string_view suffix = pieces.size() == 2 ? engine::Trimmed(pieces.back()) : "";
    if (suffix == "B") {
        return FirstNamed(BonusTemplates, type, kComplaint);
    }
    if (suffix == "B2") {
        return FirstNamed(Bonus2Templates, type, kComplaint);
    }
    if (suffix == "S" || suffix == "S2" || suffix == "S3") {
        return FirstNamed(SpecialTemplates, type, kComplaint);
    }
    throw std::runtime_error(kComplaint);
}

engine::Template PuzzleManager::GetBonusFromType(std::string_view type, BonusType kind) const
{
    return FirstOfType(kind == BonusType::DestroyWholeClass ? Bonus2Templates : BonusTemplates, type, "Wrong type");
}

engine::Template PuzzleManager::GetBonus2FromType(std::string_view type) const
{
    return GetBonusFromType(type, BonusType::DestroyWholeClass);
}

engine::Template PuzzleManager::GetRandomClass(const std::vector<int>& tilesNotToUse) const
{
    // The exclusions are places in TileTemplates, not classes. With four templates, {1} leaves 0,
    // 2 and 3. At least one must remain for the draw.
    std::vector<int> candidates;
    for (int index = 0; index < std::ssize(TileTemplates); ++index) {
        if (std::ranges::count(tilesNotToUse, index) == 0) {
            candidates.push_back(index);
        }
    }
    return TileTemplates.at(engine::RandomItem(candidates));
}

void PuzzleManager::InstantiateAndPlaceNewCandy(int row, int column, const engine::Template& candy)
{
    const Shape& model = candy.Get<Shape>();
    PlaceTile(model.Bonus, model.Type, row, column, CellCenter(row, column));
}

Shape& PuzzleManager::PlaceTile(BonusType kind, const std::string& type, int row, int column, engine::Vec3 position)
{
    // The pool knows tiles by the word for their kind and their type. A pooled object may still
    // carry its last use, so place, scale, type, kind and group are all set anew.
    engine::SceneObject& object =
        *Puzzle_PoolManager::SharedInstance->GetPooledObject(fmt::format("{}_{}", PoolWord(kind), type));
    object.SetPosition(position);
    object.SetLocalScale(Shape::kScale);
    object.SetActive(true);

    auto& tile = object.Get<Shape>();
    tile.Assign(type, row, column);
    tile.Bonus = kind;
    tile.GroupID = 0;
    shapes->Put(tile, row, column);

    if (kind == BonusType::specialRevive) {
        tile.OnSpecialRevive();
    } else if (kind == BonusType::specialOverheat) {
        tile.OnSpecialOverheat();
    } else if (kind == BonusType::tile && tile.bonusIcon->Object().IsSwitchedOn()) {
        // It was infected when it last left the board.
        tile.OnDefault();
    }
    return tile;
}

} // namespace game

/*
 * Turns the matches of a pass into new bonus tiles and works out what the existing ones blow up.
 * SortEachMatchGroup only notes marks in matchGroupsBonuses_, because the cells are still
 * occupied; CreateBonus places a tile later, when its cell is empty. ActivateExistingBonuses
 * follows the blasts from matchGroups_ level by level into bonusGroups_.
 */
#include "board/PuzzleManager.h"

#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/effects/SizeBlinker.h"
#include "engine/platform/Random.h"

#include <algorithm>

namespace game {

void PuzzleManager::SortEachMatchGroup(const Tile& first, const Tile& second)
{
    if (!InMission()) {
        return;
    }
    for (const TileGroup& group : matchGroups_) {
        const int size = static_cast<int>(group.size());
        // A group of just the minimum size leaves no bonus tile and does not count towards the
        // record.
        if (size > Constants::MinimumMatches) {
            int& highestMatch = Values().highestMatch;
            highestMatch = std::max(highestMatch, size);
            CheckCreateBonus(group, first, second);
        }
    }
}

/// Four tiles leave a grenade tile and more a mortar tile; after a swap, where the swapped tile came to rest.
void PuzzleManager::CheckCreateBonus(const TileGroup& group, const Tile& first, const Tile& second)
{
    const int size = static_cast<int>(group.size());
    Tile tile = group.front();
    if (first) {
        // One swap can complete two groups of different types, so each group takes the swapped
        // tile of its own type. If `first` does not fit, `second` is used and must not be null.
        tile = first->Type == tile->Type ? first : second;
    } else if (tile->Direction != DirectionType::Vertical) {
        tile = engine::RandomItem(group);
    }
    const BonusType kind =
        size < Constants::MinimumMatchesForBonus2 ? BonusType::DestroyWholeAdjacent : BonusType::DestroyWholeClass;
    // Copies the cell and type, as the tile itself goes away with its group.
    matchGroupsBonuses_.push_back({tile->Row, tile->Column, tile->Type, kind});
}

void PuzzleManager::CreateBonus(const BonusMark& mark)
{
    // Groups that overlap may have marked the same cell.
    if (shapes->At(mark.row, mark.column)) {
        return;
    }
    const Shape& tile = PlaceTile(mark.kind, mark.type, mark.row, mark.column, CellCenter(mark.row, mark.column));
    tile.tileBlinker->SetEnabled(true);
    Teach(mark.kind == BonusType::DestroyWholeAdjacent ? TileLesson::Grenade : TileLesson::Mortar, tile.Class());
}

/// Each level of a chain of blasts becomes one group.
void PuzzleManager::ActivateExistingBonuses()
{
    // Suppose a matched grenade tile reaches a mortar tile. Level 0 lists the grenade's victims,
    // level 1 the mortar's; if those are all plain, the chain ends with two groups. An empty level
    // ends it too.
    constexpr int kLongestChain = 12;

    bonusGroups_.clear();
    TileGroup exceptGroup;
    for (TileGroup group : matchGroups_) {
        for (int level = 0; level < kLongestChain; ++level) {
            const TileGroup blasted = ActivateSecondaryBonuses(group, exceptGroup);
            if (!blasted.empty()) {
                bonusGroups_.push_back(blasted);
            }
            if (std::ranges::all_of(blasted, [](const Tile& tile) { return tile->Bonus == BonusType::tile; })) {
                break;
            }
            // Dropping duplicates here lets a bonus tile that was hit twice burst only once on the
            // next level.
            group.clear();
            AddDistinct(group, blasted);
        }
    }
}

/// A tile that two blasts of one level reach is listed twice.
TileGroup PuzzleManager::ActivateSecondaryBonuses(const TileGroup& group, TileGroup& exceptGroup) const
{
    // The bursting tiles are excluded before any victims are sought, so they cannot hit each other
    // or be hit again by later levels and match groups.
    AddDistinct(exceptGroup, group);
    TileGroup blasted;
    for (const Tile& tile : group) {
        const MatchesInfo area = shapes->GetBonusMatches(*tile);
        std::ranges::copy_if(area.MatchedCandy, std::back_inserter(blasted),
                             [&exceptGroup](const Tile& victim) { return !Contains(exceptGroup, victim); });
    }
    return blasted;
}

// Offsets are in cells, with the column as x: from column 3, row 2, a target at column 5, row 1
// gives (2, -1).
std::vector<engine::Vec2> PuzzleManager::GetBlastTargets(const Shape& tile) const
{
    const bool isMortar = tile.Bonus == BonusType::DestroyWholeClass;
    std::vector<engine::Vec2> offsets;
    for (const Tile& target : isMortar ? shapes->GetMatchesClass(tile) : shapes->GetNeighbors(tile)) {
        offsets.emplace_back(target->Column - tile.Column, target->Row - tile.Row);
    }
    return offsets;
}

} // namespace game

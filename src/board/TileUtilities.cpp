/*
 * Looks for a swap that would complete a run, and pulses the tiles of such a hint. Each check
 * describes its shapes as offsets from a starting cell, and FindPair() tests them against the
 * grid, where cells off the board simply fail to match. GetPotentialMatches() runs the six checks
 * on cell after cell from the bottom row up and stops as soon as it has enough to choose from.
 */
#include "board/TileUtilities.h"

#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "core/Constants.h"
#include "engine/platform/Random.h"
#include "engine/scene/Tween.h"

#include <array>

namespace game::TileUtilities {
namespace {

/// Where, counted from a tile, its partner stands, and the two places from which a third tile could join them.
struct Pattern {
    ShapeInfo partner;
    std::array<ShapeInfo, 2> movers;
};

TileGroup FindPair(int row, int column, const ShapesArray& shapes, const Pattern& pattern)
{
    // This cell must hold a tile, while the cells at the offsets may be empty or off the board. An
    // infected tile matches nothing and so gives no hint.
    const Tile& tile = shapes.At(row, column);
    const auto likeTileAt = [&](ShapeInfo offset) -> Tile {
        const Tile other = shapes.Find(row + offset.Row, column + offset.Column);
        return other && tile->IsSameType(other) ? other : nullptr;
    };

    if (const Tile partner = likeTileAt(pattern.partner)) {
        // The first mover that fits is taken, so one pattern yields at most one hint per cell.
        for (const ShapeInfo offset : pattern.movers) {
            if (const Tile mover = likeTileAt(offset)) {
                return {tile, partner, mover};
            }
        }
    }
    return {};
}

TileGroup FindPairOrGap(int row, int column, const ShapesArray& shapes, const Pattern& pair, const Pattern& gap)
{
    TileGroup hint = FindPair(row, column, shapes, pair);
    if (hint.empty()) {
        hint = FindPair(row, column, shapes, gap);
        if (!hint.empty()) {
            // The partner is the far tile here and the mover fills the gap, so the swap puts the
            // three in order along the line, as in the pair's hint.
            std::swap(hint.at(1), hint.at(2));
        }
    }
    return hint;
}

} // namespace

TileGroup CheckHorizontal1(int row, int column, const ShapesArray& shapes)
{
    // For a pair at row 2, columns 3 and 4, the third tile stands at column 2 in row 1 or 3 and
    // moves straight into row 2.
    return FindPair(row, column, shapes, {{0, 1}, {{{-1, -1}, {1, -1}}}});
}

TileGroup CheckHorizontal2(int row, int column, const ShapesArray& shapes)
{
    // From column 3, the pair takes a mover beside column 5; the gap form has its partner at
    // column 5 and a mover beside column 4.
    return FindPairOrGap(row, column, shapes, {{0, 1}, {{{-1, 2}, {1, 2}}}}, {{0, 2}, {{{-1, 1}, {1, 1}}}});
}

TileGroup CheckHorizontal3(int row, int column, const ShapesArray& shapes)
{
    // The mover lies in the same row with one cell between it and the pair, and slides one step
    // towards it.
    return FindPair(row, column, shapes, {{0, 1}, {{{0, 3}, {0, -2}}}});
}

TileGroup CheckVertical1(int row, int column, const ShapesArray& shapes)
{
    return FindPair(row, column, shapes, {{1, 0}, {{{-1, -1}, {-1, 1}}}});
}

TileGroup CheckVertical2(int row, int column, const ShapesArray& shapes)
{
    return FindPairOrGap(row, column, shapes, {{1, 0}, {{{2, -1}, {2, 1}}}}, {{2, 0}, {{{1, -1}, {1, 1}}}});
}

TileGroup CheckVertical3(int row, int column, const ShapesArray& shapes)
{
    return FindPair(row, column, shapes, {{1, 0}, {{{3, 0}, {-2, 0}}}});
}

TileGroup GetPotentialMatches(const ShapesArray& shapes, bool tutorial,
                              const engine::Ref<engine::SceneObject>& tutorialHand)
{
    constexpr int kEnoughHints = 3;
    constexpr std::array kChecks{CheckHorizontal1, CheckHorizontal2, CheckHorizontal3,
                                 CheckVertical1,   CheckVertical2,   CheckVertical3};

    std::vector<TileGroup> hints;
    for (int row = 0; row < shapes.Rows(); ++row) {
        for (int column = 0; column < shapes.Columns(); ++column) {
            for (const auto check : kChecks) {
                if (TileGroup hint = check(row, column, shapes); !hint.empty()) {
                    hints.push_back(std::move(hint));
                }
            }
            if (tutorial && !CheckVertical1(row, column, shapes).empty()) {
                if (tutorialHand) {
                    tutorialHand->SetActive(true);
                }
                // The list cannot be empty here, since the same check has just added its hint
                // above. The front may be an earlier hint of another shape.
                return hints.front();
            }
            // In the upper half of the board any hint will do. Of several, the last one found is never drawn.
            const int found = static_cast<int>(hints.size());
            if (found >= kEnoughHints || (found > 0 && row >= shapes.Rows() / 2)) {
                return hints.at(engine::RandomInt(0, found - 1));
            }
        }
    }
    // Reached only without a single hint: the last row counts as the upper half, where even one
    // hint returns.
    return {};
}

bool AreVerticalOrHorizontalNeighbors(const Shape& s1, const Shape& s2)
{
    // Diagonal cells are 1 + 1 = 2 steps apart and fail. A distance of 0 passes, so a tile counts
    // as its own neighbour.
    return std::abs(s1.Row - s2.Row) + std::abs(s1.Column - s2.Column) <= 1;
}

// The list is taken by value so that the routine still owns it after each wait.
engine::Routine AnimatePotentialMatches(TileGroup tiles)
{
    constexpr engine::Vec3 kSwollen{0.4f, 0.4f, 1};
    constexpr float kSwellSeconds = 0.3f;
    constexpr float kSettleSeconds = 0.5f;

    for (const Tile& tile : tiles) {
        engine::Tween(tile->Object(), kSwellSeconds).ScaleFrom(kSwollen);
    }
    co_await engine::Seconds(Constants::MoveAnimationMinDuration);
    for (const Tile& tile : tiles) {
        // Returns to the scale that OnDefault() gives a plain tile, so repeated pulses do not
        // drift.
        engine::Tween(tile->Object(), kSettleSeconds).Scale(Shape::kScale);
    }
    co_await engine::Seconds(Constants::MoveAnimationMinDuration);
}

} // namespace game::TileUtilities

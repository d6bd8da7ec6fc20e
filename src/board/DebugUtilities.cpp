/*
 * Turns premade boards from text into tokens and a live board back into text. Both put the highest
 * row on the first line, while in the grid from ParseBoard index 0 is the lowest row.
 */
#include "board/DebugUtilities.h"

#include "board/Shape.h"
#include "board/ShapesArray.h"
#include "core/Constants.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Strings.h"

#include <fmt/format.h>

#include <array>

namespace game::DebugUtilities {
namespace {

std::string_view BonusMark(BonusType kind)
{
    using namespace BonusTypeUtilities;
    constexpr std::array<std::pair<bool (*)(BonusType), std::string_view>, 5> kMarks{{
        {ContainsDestroyWholeAdjacent, "B"},
        {ContainsDestroyWholeClass, "B2"},
        {ContainsSpecial, "S"},
        {ContainsSpecial2, "S2"},
        {ContainsSpecial3, "S3"},
    }};
    // The first match wins, and the tests overlap: DestroyWholeAdjacent is 3 and contains the bit
    // of DestroyWholeClass, 2, so it has to be tested before it.
    for (const auto& [applies, mark] : kMarks) {
        if (applies(kind)) {
            return mark;
        }
    }
    return " ";
}

} // namespace

TokenGrid ParseBoard(std::string_view text)
{
    std::vector<std::string> lines = engine::Split(text, '\n');
    // Blank lines are dropped before counting, so they may stand anywhere in the text.
    std::erase(lines, "");
    if (std::ssize(lines) < Constants::Rows) {
        throw std::runtime_error("a premade board has too few lines");
    }

    TokenGrid tokens;
    for (int line = Constants::Rows - 1; line >= 0; --line) {
        std::vector<std::string>& cells = tokens.emplace_back(engine::Split(lines.at(line), '|'));
        if (std::ssize(cells) < Constants::Columns) {
            throw std::runtime_error("a line of a premade board has too few cells");
        }
        // Surplus cells are cut off, and lines beyond the first Constants::Rows are never read.
        cells.resize(Constants::Columns);
    }
    return tokens;
}

TokenGrid FillShapesArrayFromResourcesData(int testPuzzle)
{
    const std::string name = fmt::format("level{}", testPuzzle);
    const std::optional<std::string> text = engine::LoadTextResource(name);
    if (!text) {
        throw std::runtime_error(fmt::format("there is no premade board \"{}\"", name));
    }
    return ParseBoard(*text);
}

std::string GetArrayContents(const ShapesArray& shapes)
{
    std::string text;
    for (int row = Constants::Rows - 1; row >= 0; --row) {
        for (int column = 0; column < Constants::Columns; ++column) {
            const Tile& tile = shapes.At(row, column);
            // The type is cut to its first two characters to keep the columns narrow.
            text +=
                tile ? fmt::format("{:02}-{:02}{:.2}{} | ", tile->Row, tile->Column, tile->Type, BonusMark(tile->Bonus))
                     : "NULL  |";
        }
        text += '\n';
    }
    return text;
}

} // namespace game::DebugUtilities

/*
 * Lays out the added pictures in a grid and writes it as PNG pages. The first picture sets the
 * cell size for the whole sheet, and the label goes into the strip below each picture.
 */
#include "playtest/Sheet.h"

#include "engine/text/TextLayout.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {
namespace {

constexpr glm::ivec2 kLargestPage{1700, 1400};
constexpr int kLabelHeight = 38;
constexpr int kGap = 4;
constexpr engine::Color kPageColor = engine::Color::FromHex(0x10171c);
constexpr engine::Color kCellColor = engine::Color::FromHex(0x56707f);

void DrawLabel(engine::Bitmap& page, const std::string& label, glm::ivec2 corner, int width)
{
    engine::TextStyle style;
    style.size = 14;
    // The text box hangs below y = 0, as y points up here but down in the page; hence the negated
    // max.y.
    const engine::TextPicture text = engine::TextLayout(label, style, {{0, -kLabelHeight}, {width, 0}}).Rasterize(1);
    page.Draw(text.tintable, corner + glm::ivec2(text.area.min.x, -text.area.max.y));
}

} // namespace

void Sheet::Add(engine::Bitmap picture, std::string label)
{
    cells_.push_back({std::move(picture), std::move(label)});
}

std::vector<std::filesystem::path> Sheet::Save(const std::filesystem::path& stem) const
{
    if (cells_.empty()) {
        return {};
    }
    const glm::ivec2 size = cells_.front().picture.size;
    const glm::ivec2 pitch = size + glm::ivec2(kGap, kLabelHeight);
    // Pictures of 400x300 have a pitch of 404x338, so 4 columns and 4 rows fit. The lower bound of
    // 1 keeps the page loop advancing when a picture exceeds the page.
    const glm::ivec2 room = glm::max(kLargestPage / pitch, 1);
    const int total = static_cast<int>(cells_.size());
    const int columns = std::min(columns_ > 0 ? columns_ : room.x, total);

    std::vector<std::filesystem::path> files;
    for (int first = 0; first < total; first += columns * room.y) {
        const int count = std::min(columns * room.y, total - first);
        // Rounds the rows up: 2 cells left over in 4 columns still get one row.
        engine::Bitmap page(pitch * glm::ivec2(columns, (count + columns - 1) / columns), kPageColor);
        for (int i = 0; i < count; ++i) {
            const Cell& cell = cells_.at(first + i);
            const glm::ivec2 corner = pitch * glm::ivec2(i % columns, i / columns);
            // The backing must come first, or it would cover the picture.
            page.Draw(engine::Bitmap(size, kCellColor), corner);
            page.Draw(cell.picture, corner);
            DrawLabel(page, cell.label, corner + glm::ivec2(0, size.y), size.x);
        }
        const std::string number = files.empty() ? "" : fmt::format("-{}", files.size() + 1);
        page.SavePng(files.emplace_back(stem.string() + number + ".png"));
    }
    return files;
}

} // namespace playtest

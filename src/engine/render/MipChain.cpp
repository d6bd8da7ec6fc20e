#include "engine/render/MipChain.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

/// The rows of ABOVE followed by those of BELOW, which has the same width.
Bitmap Stacked(const Bitmap& above, const Bitmap& below)
{
    Bitmap both({below.size.x, above.size.y + below.size.y});
    std::ranges::copy(above.pixels, both.pixels.begin());
    std::ranges::copy(below.pixels, both.pixels.begin() + static_cast<std::ptrdiff_t>(above.pixels.size()));
    return both;
}

/// Each two rows of SOURCE from the top (or its only row) squeezed into one row of the result.
Bitmap Halved(const Bitmap& source, glm::ivec2 size)
{
    constexpr int kRounding = 2;
    Bitmap half(size);
    for (int y = 0; y < size.y; ++y) {
        const Bitmap::Pixel* top = &source.At(0, 2 * y);
        const Bitmap::Pixel* bottom = &source.At(0, std::min(2 * y + 1, source.size.y - 1));
        Bitmap::Pixel* to = &half.At(0, y);
        for (int x = 0; x < size.x; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, source.size.x - 1);
            const glm::ivec4 sum =
                glm::ivec4(top[left]) + glm::ivec4(top[right]) + glm::ivec4(bottom[left]) + glm::ivec4(bottom[right]);
            to[x] = (sum + kRounding) / 4;
        }
    }
    return half;
}

} // namespace

MipChain::MipChain(glm::ivec2 size, BandTaker take) : take_(std::move(take))
{
    for (int level = 0; level < LevelsOf(size); ++level) {
        levels_.push_back({glm::max(size >> level, 1)});
    }
}

int MipChain::LevelsOf(glm::ivec2 size)
{
    return std::bit_width(static_cast<unsigned>(std::max({size.x, size.y, 1})));
}

void MipChain::Take(const Bitmap& band)
{
    TakeAt(0, band);
}

void MipChain::TakeAt(std::size_t level, const Bitmap& band)
{
    Level& here = levels_[level];
    take_(static_cast<int>(level), band, here.rowsTaken);
    here.rowsTaken += band.size.y;
    if (level + 1 == levels_.size()) {
        return;
    }

    const Bitmap stacked = here.waiting.pixels.empty() ? Bitmap() : Stacked(here.waiting, band);
    const Bitmap& rows = stacked.pixels.empty() ? band : stacked;
    Level& next = levels_[level + 1];
    const int wanted = next.size.y - next.rowsTaken;
    // A level of one row makes a next level of one row too, from that row alone.
    const int made = here.size.y == 1 ? rows.size.y : std::min(rows.size.y / 2, wanted);
    here.waiting = {};
    if (const int used = 2 * made; made < wanted && used < rows.size.y) {
        here.waiting = Bitmap({rows.size.x, 1});
        std::copy_n(&rows.At(0, used), rows.size.x, here.waiting.pixels.begin());
    }
    if (made > 0) {
        TakeAt(level + 1, Halved(rows, {next.size.x, made}));
    }
}

} // namespace engine

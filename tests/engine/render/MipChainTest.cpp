#include "engine/render/MipChain.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Every pixel different, so that a row or column taken from the wrong place shows.
Bitmap Noise(glm::ivec2 size)
{
    constexpr unsigned kMultiplier = 2654435761U;
    Bitmap picture(size);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const unsigned value = static_cast<unsigned>(i) * kMultiplier;
        picture.pixels[i] = {value >> 24U, value >> 16U, value >> 8U, value};
    }
    return picture;
}

/// The next level made from the whole of LEVEL at once.
Bitmap WholeHalf(const Bitmap& level)
{
    Bitmap half(glm::max(level.size / 2, 1));
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            glm::ivec4 sum{0};
            for (const glm::ivec2& step : {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1)}) {
                const glm::ivec2 from = glm::min(2 * glm::ivec2(x, y) + step, level.size - 1);
                sum += glm::ivec4(level.At(from.x, from.y));
            }
            half.At(x, y) = (sum + 2) / 4;
        }
    }
    return half;
}

/// Feeds PICTURE in bands of BAND rows and puts the levels together from what the chain gives.
std::vector<Bitmap> LevelsInBands(const Bitmap& picture, int band)
{
    std::vector<Bitmap> levels;
    MipChain chain(picture.size, [&](int level, const Bitmap& rows, int top) {
        if (level == static_cast<int>(levels.size())) {
            levels.emplace_back(glm::ivec2(rows.size.x, 0));
        }
        Bitmap& whole = levels.at(level);
        EXPECT_EQ(top, whole.size.y) << "level " << level << " out of order";
        EXPECT_EQ(rows.size.x, whole.size.x);
        whole.pixels.insert(whole.pixels.end(), rows.pixels.begin(), rows.pixels.end());
        whole.size.y += rows.size.y;
    });
    for (int top = 0; top < picture.size.y; top += band) {
        Bitmap rows({picture.size.x, std::min(band, picture.size.y - top)});
        std::copy_n(&picture.At(0, top), rows.pixels.size(), rows.pixels.begin());
        chain.Take(rows);
    }
    return levels;
}

TEST(MipChain, LevelsMadeBandByBandAreThoseOfTheWholePicture)
{
    struct Case {
        glm::ivec2 size;
        int band;
    };
    // Odd sizes at every level, bands of odd and even heights, a single row or column, and one band for all.
    for (const auto& [size, band] : {Case{{16, 16}, 16}, Case{{16, 16}, 3}, Case{{243, 81}, 7}, Case{{90, 27}, 4},
                                     Case{{1, 9}, 2}, Case{{9, 1}, 1}, Case{{13, 40}, 1}}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y << " in bands of " << band);
        const Bitmap picture = Noise(size);
        const std::vector<Bitmap> levels = LevelsInBands(picture, band);
        ASSERT_EQ(levels.size(), MipChain::LevelsOf(size));
        Bitmap expected = picture;
        for (const Bitmap& level : levels) {
            ASSERT_EQ(level.size, expected.size);
            EXPECT_EQ(level.pixels, expected.pixels);
            expected = WholeHalf(expected);
        }
        EXPECT_EQ(levels.back().size, glm::ivec2(1));
    }
}

TEST(MipChain, APixelOfTheNextLevelIsTheRoundedMeanOfFour)
{
    Bitmap square({2, 2});
    square.pixels = {{0, 10, 255, 1}, {0, 20, 255, 1}, {0, 30, 255, 2}, {3, 41, 255, 2}};
    const std::vector<Bitmap> levels = LevelsInBands(square, 1);
    ASSERT_EQ(levels.size(), 2);
    const std::vector<Bitmap::Pixel> mean{{1, 25, 255, 2}};
    EXPECT_EQ(levels[1].pixels, mean);
}

} // namespace
} // namespace engine

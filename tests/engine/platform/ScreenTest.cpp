#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

using Part = Screen::Part;

constexpr float kMiddle = 0.5f;

Screen Arranged(glm::ivec2 window, std::optional<float> seam)
{
    Screen screen;
    screen.Resize(window);
    screen.SetSeam(seam);
    return screen;
}

struct Arrangement {
    glm::ivec2 window;
    std::optional<float> seam;
    glm::ivec2 picture;
    std::vector<Part> parts;
};

TEST(Screen, AWideWindowFoldsThePictureWhereThatMakesItLarger)
{
    const Arrangement arrangements[] = {
        // The narrowest picture, each part of it as wide as half the window less a gap on either side. The upper
        // part hangs from the top, the lower one stands on the bottom.
        {{720, 405}, kMiddle, {352, 762}, {{381, 381, {4, 20}}, {0, 381, {364, 4}}}},
        {{1280, 720}, kMiddle, {628, 1359}, {{679, 680, {6, 34}}, {0, 679, {646, 6}}}},
        // The window's height bounds the longer part, and the picture is as wide as it may be.
        {{1920, 400}, kMiddle, {588, 784}, {{392, 392, {186, 4}}, {0, 392, {1146, 4}}}},
        {{720, 405}, 0.3f, {352, 567}, {{397, 170, {4, 231}}, {0, 397, {364, 4}}}},
        // No seam, a seam at the very top or bottom (where the pillarbox is the larger), or a window that is not
        // wider than tall: the picture stays whole between bars.
        {{720, 405}, std::nullopt, {304, 405}, {{0, 405, {208, 0}}}},
        {{720, 405}, 0.0f, {304, 405}, {{0, 405, {208, 0}}}},
        {{720, 405}, 1.0f, {304, 405}, {{0, 405, {208, 0}}}},
        {{400, 400}, kMiddle, {300, 400}, {{0, 400, {50, 0}}}},
        {{540, 960}, kMiddle, {540, 960}, {{0, 960, {0, 0}}}},
    };
    for (const Arrangement& expected : arrangements) {
        const Screen screen = Arranged(expected.window, expected.seam);
        const std::string name =
            ::testing::PrintToString(expected.window) + " " + ::testing::PrintToString(expected.seam.value_or(-1));
        EXPECT_EQ(screen.PictureSize(), expected.picture) << name;
        EXPECT_EQ(screen.Parts(), expected.parts) << name;
        EXPECT_EQ(screen.IsFolded(), expected.parts.size() == 2) << name;
    }
}

TEST(Screen, EachPartOfAFoldedPictureKeepsAnEvenGapToTheWindowAndTheFold)
{
    const glm::ivec2 windows[] = {{720, 405}, {1280, 720}, {1920, 400}, {801, 600}, {2560, 1080}};
    for (const glm::ivec2& window : windows) {
        for (const float seam : {0.3f, kMiddle, 0.6f}) {
            const Screen screen = Arranged(window, seam);
            const std::string name = ::testing::PrintToString(window) + " " + ::testing::PrintToString(seam);
            ASSERT_TRUE(screen.IsFolded()) << name;
            const Part& upper = screen.Parts().front();
            const Part& lower = screen.Parts().back();
            const int gap = lower.origin.y;
            EXPECT_GE(gap, 1) << name;
            EXPECT_LE(gap, window.y / 50) << name;
            EXPECT_EQ(window.y - upper.origin.y - upper.rows, gap) << name;
            // Across each half the part is centred, no nearer the edge or the fold than the gap.
            const int half = window.x / 2;
            const int width = screen.PictureSize().x;
            EXPECT_LE(std::abs(half - upper.origin.x - width - upper.origin.x), 1) << name;
            EXPECT_GE(upper.origin.x, gap) << name;
            EXPECT_GE(lower.origin.x - half, gap) << name;
            EXPECT_LE(lower.origin.x + width, window.x - gap) << name;
            EXPECT_EQ(upper.rows + lower.rows, screen.PictureSize().y) << name;
        }
    }
}

TEST(Screen, TheSeamAndItsPartsFollowTheWindowAndTheScreen)
{
    Screen screen = Arranged({720, 405}, kMiddle);
    ASSERT_TRUE(screen.FoldLine());
    EXPECT_NEAR(*screen.FoldLine(), kMiddle, 1.0f / 762);
    EXPECT_NEAR(screen.Aspect(), Screen::kNarrowestAspect, 1e-3f);

    screen.Resize({405, 720});
    EXPECT_FALSE(screen.FoldLine());
    screen.Resize({720, 405});
    EXPECT_TRUE(screen.IsFolded());
    screen.SetSeam(std::nullopt);
    EXPECT_EQ(screen.PictureSize(), glm::ivec2(304, 405));
}

TEST(Screen, AFoldedPictureMapsEachHalfOfTheWindowThroughItsOwnPart)
{
    const Screen screen = Arranged({720, 405}, kMiddle);
    struct Case {
        Vec2 viewport;
        Vec2 window;
    };
    // Half a pixel in from the corners of each part.
    const Case cases[] = {
        {{0.5f / 352, 761.5f / 762}, {4.5f, 4.5f}},
        {{351.5f / 352, 381.5f / 762}, {355.5f, 384.5f}},
        {{0.5f / 352, 380.5f / 762}, {364.5f, 20.5f}},
        {{351.5f / 352, 0.5f / 762}, {715.5f, 400.5f}},
    };
    for (const Case& expected : cases) {
        const Vec2 window = screen.ToWindow(expected.viewport);
        EXPECT_NEAR(window.x, expected.window.x, 1e-3f) << expected.window.x << "," << expected.window.y;
        EXPECT_NEAR(window.y, expected.window.y, 1e-3f) << expected.window.x << "," << expected.window.y;
        const Vec2 back = screen.ToViewport(expected.window);
        EXPECT_NEAR(back.x, expected.viewport.x, 1e-5f);
        EXPECT_NEAR(back.y, expected.viewport.y, 1e-5f);
    }

    const Screen whole = Arranged({720, 405}, std::nullopt);
    EXPECT_EQ(whole.ToWindow({0, 1}), Vec2(208, 0));
    EXPECT_EQ(whole.ToViewport({512, 405}), Vec2(1, 0));
}

TEST(Screen, APressKeepsItsPartUntilItIsLetGo)
{
    Screen screen = Arranged({720, 405}, kMiddle);
    const float upper = screen.ToViewport({300, 200}).y;

    // Pressed on the upper part and dragged across the middle of the window, then let go there: the pointer goes
    // on to the right of that part, never onto the lower one.
    constexpr std::array kDragged{300.0f, 350.0f, 380.0f, 420.0f};
    for (std::size_t i = 0; i <= kDragged.size(); ++i) {
        const float x = kDragged.at(std::min(i, kDragged.size() - 1));
        const Vec2 point = screen.PointerToViewport({x, 200}, i < kDragged.size());
        EXPECT_FLOAT_EQ(point.y, upper) << x;
        EXPECT_NEAR(point.x, (x - 4) / 352, 1e-5f) << x;
    }
    // Once let go, the pointer maps where it is again.
    EXPECT_EQ(screen.PointerToViewport({420, 200}, false), screen.ToViewport({420, 200}, 1));
    EXPECT_LT(screen.PointerToViewport({420, 200}, true).y, kMiddle);
}

} // namespace
} // namespace engine

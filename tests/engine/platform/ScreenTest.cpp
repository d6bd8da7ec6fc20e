#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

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
        // The narrowest picture, each half of it as wide as half the window.
        {{720, 405}, kMiddle, {360, 779}, {{389, 390, {0, 7}}, {0, 389, {360, 8}}}},
        {{1280, 720}, kMiddle, {640, 1385}, {{693, 692, {0, 14}}, {0, 693, {640, 13}}}},
        // The window's height bounds the longer part, and the picture is as wide as it may be.
        {{1920, 400}, kMiddle, {600, 800}, {{400, 400, {180, 0}}, {0, 400, {1140, 0}}}},
        {{720, 405}, 0.3f, {360, 579}, {{405, 174, {0, 115}}, {0, 405, {360, 0}}}},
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

TEST(Screen, TheSeamAndItsPartsFollowTheWindowAndTheScreen)
{
    Screen screen = Arranged({720, 405}, kMiddle);
    ASSERT_TRUE(screen.FoldLine());
    EXPECT_NEAR(*screen.FoldLine(), kMiddle, 1.0f / 779);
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
        {{0.5f / 360, 778.5f / 779}, {0.5f, 8.5f}},
        {{359.5f / 360, 389.5f / 779}, {359.5f, 397.5f}},
        {{0.5f / 360, 388.5f / 779}, {360.5f, 8.5f}},
        {{359.5f / 360, 0.5f / 779}, {719.5f, 396.5f}},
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
        EXPECT_NEAR(point.x, x / 360, 1e-5f) << x;
    }
    // Once let go, the pointer maps where it is again.
    EXPECT_EQ(screen.PointerToViewport({420, 200}, false), screen.ToViewport({420, 200}, 1));
    EXPECT_LT(screen.PointerToViewport({420, 200}, true).y, kMiddle);
}

} // namespace
} // namespace engine

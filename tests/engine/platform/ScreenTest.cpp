#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <span>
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

struct Mapped {
    Vec2 window;
    Vec2 viewport;
};

/// Each window pixel maps to its point of the viewport, and that point back to the pixel.
void ExpectMapsBothWays(const Screen& screen, std::span<const Mapped> cases, float viewportError, float windowError)
{
    for (const Mapped& expected : cases) {
        const std::string name = ::testing::PrintToString(expected.window);
        const Vec2 viewport = screen.ToViewport(expected.window);
        EXPECT_NEAR(viewport.x, expected.viewport.x, viewportError) << name;
        EXPECT_NEAR(viewport.y, expected.viewport.y, viewportError) << name;
        const Vec2 back = screen.ToWindow(expected.viewport);
        EXPECT_NEAR(back.x, expected.window.x, windowError) << name;
        EXPECT_NEAR(back.y, expected.window.y, windowError) << name;
    }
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
        {{720, 405}, kMiddle, {352, 762}, {{381, 381, {4, 20}, 0, 352}, {0, 381, {364, 4}, 0, 352}}},
        {{1280, 720}, kMiddle, {628, 1359}, {{679, 680, {6, 34}, 0, 628}, {0, 679, {646, 6}, 0, 628}}},
        // The window's height bounds the longer part, and the picture is as wide as it may be.
        {{1920, 400}, kMiddle, {588, 784}, {{392, 392, {186, 4}, 0, 588}, {0, 392, {1146, 4}, 0, 588}}},
        {{720, 405}, 0.3f, {352, 567}, {{397, 170, {4, 231}, 0, 352}, {0, 397, {364, 4}, 0, 352}}},
        // No seam, a seam at the very top or bottom (where the pillarbox is the larger), or a window that is not
        // wider than tall: the picture stays whole between bars.
        {{720, 405}, std::nullopt, {304, 405}, {{0, 405, {208, 0}, 0, 304}}},
        {{720, 405}, 0.0f, {304, 405}, {{0, 405, {208, 0}, 0, 304}}},
        {{720, 405}, 1.0f, {304, 405}, {{0, 405, {208, 0}, 0, 304}}},
        {{400, 400}, kMiddle, {300, 400}, {{0, 400, {50, 0}, 0, 300}}},
        {{540, 960}, kMiddle, {540, 960}, {{0, 960, {0, 0}, 0, 540}}},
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

// Pop-ups' boxes: the usual one two fifths of the picture's height at the middle, a small one a tenth, a tall one nine
// tenths, one low in the picture and one that reaches its top.
constexpr Rect kUsualBox{{0.25f, 0.3f}, {0.75f, 0.7f}};
constexpr Rect kSmallBox{{0.4f, 0.45f}, {0.6f, 0.55f}};
constexpr Rect kTallBox{{0.1f, 0.05f}, {0.9f, 0.95f}};
constexpr Rect kLowBox{{0.2f, 0.05f}, {0.8f, 0.35f}};
constexpr Rect kBoxToTheTop{{0.1f, 0.4f}, {0.9f, 1.0f}};
// A bar along the picture's top, as the camp's, and panels apart from it below: one that fits a landscape window at its
// usual size under the bar, a taller one that does not, one nearly as tall as the picture and one reaching up to the
// bar.
constexpr Rect kBar{{0, 0.935f}, {1, 1}};
constexpr Rect kPanel{{0.125f, 0.33f}, {0.875f, 0.675f}};
constexpr Rect kTallerPanel{{0.1f, 0.2f}, {0.9f, 0.8f}};
constexpr Rect kTallPanel{{0.05f, 0.1f}, {0.95f, 0.9f}};
constexpr Rect kPanelUnderTheBar{{0.125f, 0.33f}, {0.875f, 0.94f}};

struct Focused {
    glm::ivec2 window;
    Rect box;
    glm::ivec2 picture;
    std::vector<Part> parts;
};

/// A screen of that window showing a pop-up in that box, with the bar in front of it if one is given, arranged as
/// expected: it is focused where that changes the picture, never folded, and nothing moves in its canvas.
Screen ExpectFocused(const Focused& expected, std::optional<Rect> bar = std::nullopt)
{
    Screen screen;
    screen.Resize(expected.window);
    const Vec2 canvas = screen.CanvasSize();
    screen.SetFocus(expected.box, std::nullopt, bar);
    const std::string name = ::testing::PrintToString(expected.window) + " " +
                             ::testing::PrintToString(expected.box.min) + " " +
                             ::testing::PrintToString(expected.box.max);
    EXPECT_EQ(screen.PictureSize(), expected.picture) << name;
    EXPECT_EQ(screen.IsFocused(), expected.picture != Arranged(expected.window, std::nullopt).PictureSize()) << name;
    EXPECT_FALSE(screen.IsFolded()) << name;
    EXPECT_EQ(screen.CanvasSize(), canvas) << name;
    EXPECT_EQ(screen.Parts().size(), expected.parts.size()) << name;
    for (std::size_t i = 0; i < std::min(screen.Parts().size(), expected.parts.size()); ++i) {
        Part part = screen.Parts()[i];
        const Part& want = expected.parts[i];
        EXPECT_NEAR(part.scale, want.scale, 1e-3f) << name << " part " << i;
        part.scale = want.scale;
        EXPECT_EQ(part, want) << name << " part " << i;
    }
    return screen;
}

TEST(Screen, AWideWindowShowsAPopUpsBoxAloneAsLargeAsItsHeightAllows)
{
    const Focused arrangements[] = {
        // The box and its margin fill the window's height but for a small gap, centred, and the picture keeps the whole
        // one's proportions (304 x 405).
        {{720, 405}, kUsualBox, {718, 956}, {{279, 398, {173, 3}, 172, 374}}},
        // Low in the picture, the box is still shown in the window's middle; this one only as large as a picture of
        // the usual size shows it, and so is a small one.
        {{720, 405}, kLowBox, {721, 960}, {{40, 304, {136, 50}, 137, 447}}},
        {{720, 405}, kSmallBox, {721, 960}, {{424, 112, {280, 146}, 281, 159}}},
        {{1280, 720}, kUsualBox, {720, 960}, {{280, 400, {452, 160}, 172, 376}}},
        // One that reaches the picture's top, as what stands in front of a panel may, hangs from the window's top.
        {{1280, 720}, kBoxToTheTop, {720, 960}, {{376, 584, {344, 136}, 64, 592}}},
        // A box nearly as tall as the picture gains too little; a window as tall as a usual picture, or one that is
        // not wider than tall, gains nothing: the picture stays whole between bars.
        {{720, 405}, kTallBox, {304, 405}, {{0, 405, {208, 0}, 0, 304}}},
        {{1920, 1080}, kUsualBox, {810, 1080}, {{0, 1080, {555, 0}, 0, 810}}},
        {{540, 960}, kSmallBox, {540, 960}, {{0, 960, {0, 0}, 0, 540}}},
        {{405, 720}, kUsualBox, {405, 720}, {{0, 720, {0, 0}, 0, 405}}},
    };
    for (const Focused& expected : arrangements) {
        ExpectFocused(expected);
    }
}

TEST(Screen, WhatAPopUpDrawsNowIsKeptWithinItsBox)
{
    Screen screen;
    screen.Resize({720, 405});
    screen.SetFocus(kUsualBox, Rect{{0.3f, 0.2f}, {0.7f, 0.6f}});
    EXPECT_EQ(screen.FocusNow(), (Rect{{0.3f, 0.3f}, {0.7f, 0.6f}}));
    // The box stays as it was, and so does the arrangement.
    const std::vector<Part> parts = screen.Parts();
    screen.SetFocus(kUsualBox);
    EXPECT_EQ(screen.FocusNow(), kUsualBox);
    EXPECT_EQ(screen.Parts(), parts);
}

TEST(Screen, AFoldingSeamComesBeforeAPopUpsBoxAndEachGoesBackToTheOther)
{
    Screen screen = Arranged({720, 405}, kMiddle);
    screen.SetFocus(kUsualBox);
    EXPECT_TRUE(screen.IsFolded());
    EXPECT_FALSE(screen.IsFocused());
    screen.SetSeam(std::nullopt);
    EXPECT_TRUE(screen.IsFocused());
    EXPECT_EQ(screen.PictureSize(), glm::ivec2(718, 956));
    screen.SetFocus(std::nullopt);
    EXPECT_EQ(screen.Parts(), Arranged({720, 405}, std::nullopt).Parts());
    EXPECT_FALSE(screen.IsDrawnApart());
}

TEST(Screen, APopUpsBoxMapsBothWaysAndAPixelBesideItLandsOnThePictureAtTheSameScale)
{
    Screen screen;
    screen.Resize({720, 405});
    screen.SetFocus(kUsualBox);
    ASSERT_TRUE(screen.IsFocused());
    const Vec2 picture(718, 956);
    // The part's corner (173, 3) from the bottom left shows the picture's pixel (172, 279).
    const Mapped cases[] = {
        // Half a pixel in from the part's bottom left and top right corners.
        {{173.5f, 401.5f}, Vec2(172.5f, 279.5f) / picture},
        {{546.5f, 4.5f}, Vec2(545.5f, 676.5f) / picture},
        // Beside the part, on at the same scale.
        {{20, 200}, Vec2(19, 481) / picture},
        {{700, 390}, Vec2(699, 291) / picture},
    };
    ExpectMapsBothWays(screen, cases, 1e-5f, 1e-3f);
    for (const Mapped& expected : cases) {
        EXPECT_EQ(screen.PointerToViewport(expected.window, false), screen.ToViewport(expected.window));
    }
    // Past the picture's sides at that scale, a pixel lands half a pixel inside them, where the dimmer still lies.
    EXPECT_EQ(screen.ToViewport({0, 0}), Vec2(0.5f, 681) / picture);
    EXPECT_EQ(screen.ToViewport({719, 404}), Vec2(717.5f, 277) / picture);
}

TEST(Screen, ABarAboveAPopUpIsABandAlongTheWindowsTopWhereThatShowsThePopUpLarger)
{
    // The box is the panel's.
    const Focused cases[] = {
        // The panel at its usual size in the middle of the rest, its upper margin under the band, and the bar in what
        // is left: 59 rows of its 63.
        {{720, 405}, kPanel, {721, 960}, {{897, 63, {21, 346}, 0, 721, 902.4f / 960}, {309, 347, {81, 3}, 82, 557}}},
        {{800, 480}, kPanel, {720, 960}, {{897, 63, {40, 417}, 0, 720, 1}, {309, 347, {122, 39}, 82, 556}}},
        // A panel that does not fit at its usual size takes what the bar's share leaves, and the bar is shown no
        // larger than the panel.
        {{720, 405}, kTallerPanel, {440, 586}, {{547, 39, {140, 366}, 0, 440, 1}, {112, 362, {179, 4}, 39, 362}}},
    };
    for (const Focused& expected : cases) {
        // What the pop-up draws now is its own; the bar is shown whole.
        EXPECT_EQ(ExpectFocused(expected, kBar).FocusNow(), expected.box);
    }

    // Where one box shows the panel as large, or the bar is not apart from it, or the window is not wide, the bar is
    // in one box with the panel, as without a band.
    const auto asOneBox = [](glm::ivec2 window, const Rect& panel, const Rect& bar) {
        Screen apart;
        apart.Resize(window);
        apart.SetFocus(panel, std::nullopt, bar);
        Screen whole;
        whole.Resize(window);
        whole.SetFocus(Rect{glm::min(panel.min, bar.min), glm::max(panel.max, bar.max)});
        const std::string name = ::testing::PrintToString(window) + " " + ::testing::PrintToString(panel.max);
        EXPECT_EQ(apart.Parts(), whole.Parts()) << name;
        EXPECT_EQ(apart.PictureSize(), whole.PictureSize()) << name;
        EXPECT_EQ(apart.IsFocused(), whole.IsFocused()) << name;
        if (whole.IsFocused()) {
            EXPECT_EQ(apart.FocusNow(), whole.FocusNow()) << name;
        }
    };
    asOneBox({1280, 720}, kPanel, kBar);
    asOneBox({720, 405}, kPanelUnderTheBar, kBar);
    asOneBox({540, 960}, kPanel, kBar);
    // A panel nearly as tall as the picture gains nothing from a band, as it gains too little from one box.
    asOneBox({720, 405}, kTallPanel, kBar);
}

TEST(Screen, ABandAboveAPopUpMapsThePointerAtItsOwnScaleAndAPressKeepsIt)
{
    Screen screen;
    screen.Resize({720, 405});
    screen.SetFocus(kPanel, std::nullopt, kBar);
    ASSERT_EQ(screen.Parts().size(), 2U);
    const float scale = screen.Parts().front().scale;
    const Vec2 picture(721, 960);
    // The band's corner (21, 346) from the bottom left shows the picture's pixel (0, 897); the panel's part's corner
    // (81, 3) shows (82, 309).
    const Mapped cases[] = {
        // In the band, at its scale.
        {{100, 10}, Vec2(79 / scale, 897 + 49 / scale) / picture},
        {{362, 30}, Vec2(341 / scale, 897 + 29 / scale) / picture},
        // Under the band's foot, through the panel's part: at the panel's scale, on the dimmer between them.
        {{360, 60}, Vec2(361, 651) / picture},
        {{100, 390}, Vec2(101, 321) / picture},
        // Beside the panel.
        {{20, 200}, Vec2(21, 511) / picture},
    };
    ExpectMapsBothWays(screen, cases, 1e-4f, 1e-2f);
    // Pressed on the band and dragged down onto the panel, the pointer keeps the band's scale until let go.
    const Vec2 pressed = screen.PointerToViewport({362, 30}, true);
    const Vec2 dragged = screen.PointerToViewport({362, 200}, true);
    EXPECT_NEAR((pressed.y - dragged.y) * picture.y, 170 / scale, 1e-2f);
    EXPECT_EQ(screen.PointerToViewport({362, 200}, false), dragged);
    EXPECT_EQ(screen.PointerToViewport({362, 200}, false), screen.ToViewport({362, 200}));
    EXPECT_NE(screen.ToViewport({362, 200}), dragged);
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

TEST(Screen, ALandscapeScreenIsTheWholeWideWindowWithTextAsLargeAsAtTheUsualSize)
{
    struct Case {
        glm::ivec2 window;
        bool landscape;
        Vec2 canvas;
    };
    const float usualPixelsPerUnit = static_cast<float>(Screen::kUsualSize.y) / Screen::kCanvasHeight;
    const Case cases[] = {
        // A unit is as many pixels at 720 x 405 as at the usual size, and more in a taller window.
        {{720, 405}, true, {2016, 1134}},
        {{1280, 720}, true, {2016, 1134}},
        {{2560, 720}, true, {4032, 1134}},
        // Closer to square, the canvas keeps the width of 16 to 9 and grows taller instead.
        {{1000, 900}, true, {2016, 1814.4f}},
        // A window that is not wider than tall keeps its portrait picture.
        {{900, 900}, false, {2016, 2688}},
        {{540, 960}, false, {1512, 2688}},
    };
    for (const Case& expected : cases) {
        const std::string name = ::testing::PrintToString(expected.window);
        Screen screen;
        screen.Resize(expected.window);
        const Screen portrait = screen;
        screen.SetLandscape(true);
        ASSERT_EQ(screen.IsLandscape(), expected.landscape) << name;
        if (!expected.landscape) {
            EXPECT_EQ(screen.Parts(), portrait.Parts()) << name;
            EXPECT_EQ(screen.CanvasSize(), portrait.CanvasSize()) << name;
            continue;
        }
        EXPECT_EQ(screen.PictureSize(), expected.window) << name;
        EXPECT_EQ(screen.Parts(), std::vector<Part>({{0, expected.window.y, {0, 0}, 0, expected.window.x}})) << name;
        EXPECT_FALSE(screen.IsDrawnApart()) << name;
        EXPECT_NEAR(screen.CanvasSize().x, expected.canvas.x, 0.5f) << name;
        EXPECT_NEAR(screen.CanvasSize().y, expected.canvas.y, 0.5f) << name;
        EXPECT_GE(screen.PixelsPerCanvasUnit(), usualPixelsPerUnit * 0.999f) << name;
        // Back to the portrait picture just as it was.
        screen.SetLandscape(false);
        EXPECT_EQ(screen.Parts(), portrait.Parts()) << name;
        EXPECT_EQ(screen.CanvasSize(), portrait.CanvasSize()) << name;
    }
}

TEST(Screen, ALandscapeScreenComesBeforeASeamAndAPopUpAndMapsThePointerThroughTheWholeWindow)
{
    Screen screen = Arranged({720, 405}, kMiddle);
    screen.SetFocus(kUsualBox);
    screen.SetLandscape(true);
    EXPECT_TRUE(screen.IsLandscape());
    EXPECT_FALSE(screen.IsFolded());
    EXPECT_FALSE(screen.IsFocused());
    EXPECT_FALSE(screen.FoldLine());

    struct Case {
        Vec2 window;
        Vec2 viewport;
    };
    const Case cases[] = {
        {{0, 0}, {0, 1}},
        {{720, 405}, {1, 0}},
        {{180, 101.25f}, {0.25f, 0.75f}},
        // Either half of the window, pressed or not, maps through the one picture.
        {{540, 303.75f}, {0.75f, 0.25f}},
    };
    for (const Case& expected : cases) {
        const std::string name = ::testing::PrintToString(expected.window);
        EXPECT_EQ(screen.ToViewport(expected.window), expected.viewport) << name;
        EXPECT_EQ(screen.PointerToViewport(expected.window, true), expected.viewport) << name;
        EXPECT_EQ(screen.ToWindow(expected.viewport), expected.window) << name;
    }
    screen.PointerToViewport({0, 0}, false);

    // Once it no longer stands landscape, the seam folds the picture again.
    screen.SetLandscape(false);
    EXPECT_TRUE(screen.IsFolded());
}

} // namespace
} // namespace engine

/*
 * Checks how a rendered target is smoothed while it is copied into the window. Each test paints
 * flat rectangles into the target with scissored clears, then resolves a part, copies it over a
 * blue window and reads the result back. Blue appears in no painted picture, so wherever it is
 * left the copy did not write. Positions count from the bottom row, as in GL, both when painting
 * and when reading.
 */
#include "engine/render/gl/Smoother.h"

#include "engine/platform/Window.h"

#include <gtest/gtest.h>

namespace engine::gl {
namespace {

constexpr glm::ivec2 kSize{64, 64};
constexpr Color kBlue{0, 0, 1};

void Paint(const PixelBox& box, Color color)
{
    // Clearing is limited to the scissor box, which turns it into a way to fill a rectangle. It
    // fills the framebuffer bound for drawing, whichever that is.
    box.SetAsScissor();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// A target of one sample a pixel, painted by hand, and a window that it is copied into.
class Smoothing : public testing::Test {
protected:
    Smoothing()
    {
        // Without the scissor test each Paint would clear the whole framebuffer.
        glEnable(GL_SCISSOR_TEST);
        target_.Begin(target_.Box(), kBlack);
    }

    /// The window, bottom row first, after `part` of the target is copied over blue to the same place.
    Bitmap Copied(const PixelBox& part)
    {
        target_.Resolve(part);
        // The window stays bound after this, so a test that wants to paint the target again has to
        // call Begin first.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        Paint({{}, kSize}, kBlue);
        smoother_.Copy(target_, part, part.origin, false);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        Bitmap window = ReadPixels({{}, kSize});
        // The pixels come with the top row first. Swapping row y with row 63 - y makes them match
        // the boxes.
        for (int y = 0; y < kSize.y / 2; ++y) {
            std::swap_ranges(&window.At(0, y), &window.At(0, y) + kSize.x, &window.At(0, kSize.y - 1 - y));
        }
        return window;
    }

    Window window_{{.title = "test", .size = kSize, .offscreen = true}};
    Target target_{kSize, 1};
    Smoother smoother_;
};

TEST_F(Smoothing, AStaircaseBecomesARampThatKeepsItsPlaceAndFlatPartsStayAsTheyWere)
{
    // White below a line that climbs one pixel every four columns.
    const auto whiteRows = [](int x) { return 16 + x / 4; };
    for (int x = 0; x < kSize.x; ++x) {
        Paint({{x, 0}, {1, whiteRows(x)}}, kWhite);
    }
    const Bitmap window = Copied(target_.Box());

    int softened = 0;
    for (int x = 4; x < kSize.x - 4; ++x) {
        float whiteInColumn = 0;
        for (int y = 0; y < kSize.y; ++y) {
            const int red = window.At(x, y).r;
            EXPECT_EQ(red, window.At(x, y).b) << "grey stays grey at " << x << ", " << y;
            // The whites and greys of a column add up to its height in white rows, so a smoothed
            // edge that moved up or down would change the sum.
            whiteInColumn += static_cast<float>(red) / 255;
            softened += red > 10 && red < 245 ? 1 : 0;
        }
        EXPECT_NEAR(whiteInColumn, static_cast<float>(whiteRows(x)), 1.0f) << "column " << x;
        // Rows 4 and 60 are far from the edge, which stays between rows 16 and 31, and must be
        // untouched.
        EXPECT_EQ(window.At(x, 4).r, 255) << "column " << x;
        EXPECT_EQ(window.At(x, kSize.y - 4).r, 0) << "column " << x;
    }
    EXPECT_GT(softened, kSize.x - 8) << "each column has a soft pixel on the edge";
}

TEST_F(Smoothing, OnlyThePartIsCopiedAndNothingBesideItSoftensItsSides)
{
    Paint(target_.Box(), kWhite);
    const PixelBox part{{16, 20}, {24, 20}};
    // The part is black amid white, so a copy that looked past its sides would mix grey into its
    // border.
    Paint(part, kBlack);
    const Bitmap window = Copied(part);

    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            const bool inside = x >= part.origin.x && x < part.origin.x + part.size.x && y >= part.origin.y &&
                                y < part.origin.y + part.size.y;
            const Bitmap::Pixel expected = inside ? Bitmap::Pixel(0, 0, 0, 255) : Bitmap::Pixel(0, 0, 255, 255);
            ASSERT_EQ(window.At(x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(Smoothing, EachCopyFillsItsWholePartEvenWhereTheLastOneWasFlat)
{
    // The first picture is flat everywhere; the second has an edge down its middle.
    Paint(target_.Box(), kWhite);
    Copied(target_.Box());
    // Begin clears only the box it is given, so the left half keeps its white and the edge lies
    // between columns 31 and 32.
    target_.Begin({{kSize.x / 2, 0}, {kSize.x / 2, kSize.y}}, kBlack);
    const Bitmap window = Copied(target_.Box());

    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            const Bitmap::Pixel pixel = window.At(x, y);
            ASSERT_EQ(pixel.r, pixel.b) << "nothing of the blue beneath is left at " << x << ", " << y;
            // Only columns 31 and 32 touch the edge and may be any grey. Comparing them with
            // themselves lets them pass.
            const int expected = x < kSize.x / 2 - 1 ? 255 : x > kSize.x / 2 ? 0 : pixel.r;
            ASSERT_EQ(pixel.r, expected) << x << ", " << y;
        }
    }
}

} // namespace
} // namespace engine::gl

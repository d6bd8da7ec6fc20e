/*
 * Checks how ApartFrom divides quads between those that can be painted apart from a part of the
 * picture and the rest. Squares given in pixels become batch entries, the split is made, and the
 * outcome is written as one letter per quad, to be compared with the expected string.
 */
#include "engine/render/gl/QuadPainter.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::gl {
namespace {

constexpr Vec2 kPixels{100, 100};
/// The upper half of the picture.
const PixelBox kPart{{0, 50}, {100, 50}};

// The area is given by two opposite corners, unlike the pixel box above, which is a corner and a
// size.
struct Square {
    /// In pixels of the picture.
    Rect area;
    /// In fractions of it.
    Rect clip = kUnitRect;
};

QuadBatch::Entry EntryOf(const Square& square)
{
    const auto clip = [](Vec2 pixel) { return Vec4(pixel / kPixels * 2.0f - 1.0f, 0, 1); };
    const auto corners = square.area.Corners();
    return {.corners = {clip(corners[0]), clip(corners[1]), clip(corners[2]), clip(corners[3])}, .clip = square.clip};
}

/// For each quad in turn, whether it went with those apart (`a`) or with the rest (`r`).
std::string Sides(const std::vector<Square>& squares)
{
    std::vector<QuadBatch::Entry> entries;
    for (const Square& square : squares) {
        entries.push_back(EntryOf(square));
    }
    // The quads point into the entries, so these must all be in place first; a growing vector
    // would move them.
    std::vector<QuadPainter::Placed> quads;
    for (const QuadBatch::Entry& entry : entries) {
        quads.push_back({&entry, {}});
    }
    const QuadPainter::Split split = ApartFrom(quads, kPart, kPixels);

    std::string sides;
    auto apart = split.apart.begin();
    auto rest = split.rest.begin();
    for (const QuadBatch::Entry& entry : entries) {
        // Each side is walked once, in step with the entries, so a quad that is missing or out of
        // its order shows as '?'.
        if (apart != split.apart.end() && apart->entry == &entry) {
            sides += 'a';
            ++apart;
        } else if (rest != split.rest.end() && rest->entry == &entry) {
            sides += 'r';
            ++rest;
        } else {
            sides += '?';
        }
    }
    return sides;
}

TEST(ApartFrom, TakesTheQuadsThatCoverNoPixelOfThePartNorMeetOneThatDoesEachInItsOrder)
{
    struct Case {
        const char* name;
        std::vector<Square> squares;
        const char* sides;
    };
    // Pixel centres decide: the part's first row has its centres at 50.5, which 50.2 misses and
    // 50.6 covers. A quad below the part also stays with the rest if it overlaps an earlier one
    // there, since painting it sooner would change which lies on top; overlapping a later one does
    // not hold it back, as the first case shows.
    const std::vector<Case> cases{
        {"below it, and reaching into it", {{{{0, 0}, {100, 40}}}, {{{0, 0}, {100, 60}}}}, "ar"},
        {"ending short of the centres of its first row, and over them",
         {{{{0, 0}, {100, 50.2f}}}, {{{0, 0}, {100, 50.6f}}}},
         "ar"},
        {"clipped out of it", {{{{0, 0}, {100, 100}}, {{0, 0}, {1, 0.4f}}}}, "a"},
        {"below it, but on one that reaches into it",
         {{{{0, 30}, {50, 60}}}, {{{0, 0}, {40, 35}}}, {{{60, 0}, {100, 40}}}},
         "rra"},
        {"below it, and clear of one that reaches into it",
         {{{{0, 0}, {10, 10}}}, {{{0, 30}, {100, 60}}}, {{{0, 0}, {100, 20}}}, {{{20, 40}, {30, 70}}}},
         "arar"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Sides(test.squares), test.sides) << test.name;
    }
}

} // namespace
} // namespace engine::gl

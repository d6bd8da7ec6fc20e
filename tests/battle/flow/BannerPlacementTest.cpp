#include "battle/flow/BannerPlacement.h"

#include <gmock/gmock.h>

#include <vector>

namespace game {
namespace {

struct Case {
    const char* what;
    std::vector<Band> taken;
    float wanted;
    float expected;
};

// A banner 100 high in a field from 0 to 1000; it keeps at least 30 from what it must not cover.
TEST(BannerPlacementTest, ABannerTakesTheNearestFreeHeightInTheField)
{
    const Band room{0, 1000};
    const std::vector<Case> cases{
        {"an empty field leaves it where it is wanted", {}, 600, 600},
        {"an enemy under it sends it into the road below him", {{520, 700}}, 600, 440},
        {"an enemy nearer below sends it into the sky above him", {{300, 650}}, 600, 730},
        {"it never leaves the field", {}, 990, 950},
        {"with two enemies it takes the gap between them", {{0, 300}, {560, 1000}}, 700, 480},
    };
    for (const Case& one : cases) {
        EXPECT_FLOAT_EQ(ClearHeight(one.taken, 100, room, one.wanted), one.expected) << one.what;
    }
}

TEST(BannerPlacementTest, AFieldWithNoRoomLeftGetsTheBannerWhereItCoversLeast)
{
    const std::vector<Band> taken{{0, 450}, {520, 1000}};
    // Anywhere over the narrow gap it covers as little as it can; far from it, a whole enemy.
    const float centre = ClearHeight(taken, 100, {0, 1000}, 900);
    EXPECT_GE(centre, 440);
    EXPECT_LE(centre, 530);
}

struct AcrossCase {
    const char* what;
    std::vector<Patch> taken;
    std::vector<Lane> lanes;
    float expected;
};

// A banner 100 high across a road 1000 across, in a field from 0 to 1000, wanted at 300.
TEST(BannerPlacementTest, ABannerAcrossTheRoadKeepsOffTheShotsWhereThatLeavesItRoom)
{
    const Patch enemy{-100, 100, {700, 850}};
    const Lane shot{{0, 0}, {0, 700}};
    const std::vector<AcrossCase> cases{
        {"no shot leaves it where it is wanted", {enemy}, {}, 300},
        {"a shot under it sends it over the enemy", {enemy}, {shot}, 930},
        {"with no room over the enemy it stays over the shot, not over him", {{-100, 100, {700, 1000}}}, {shot}, 300},
        {"a shot that ends low lets it stand just above the end", {}, {{{0, 0}, {0, 400}}}, 480},
    };
    for (const AcrossCase& one : cases) {
        EXPECT_FLOAT_EQ(ClearHeightAcross(one.taken, one.lanes, 100, {0, 1000}, 300), one.expected) << one.what;
    }
}

struct SpotCase {
    const char* what;
    std::vector<Patch> taken;
    std::vector<Lane> lanes;
    engine::Vec2 expected;
};

// A banner 200 wide and 100 high on a road 1000 across, wanted at its middle just above the squad. Its columns run
// from 30 inside one edge of the road to 30 inside the other.
TEST(BannerPlacementTest, ABannerStandsAsideOutOfTheSquadsLineOfFire)
{
    const Band across{-500, 500};
    const Band room{0, 1000};
    const engine::Vec2 wanted{0, 200};
    const std::vector<SpotCase> cases{
        {"an empty road leaves it where it is wanted", {}, {}, wanted},
        {"a shot straight up the middle sends it to the next column", {}, {{{0, 0}, {0, 900}}}, {-185, 200}},
        {"shots up both sides leave it in the middle", {}, {{{-300, 0}, {-300, 900}}, {{300, 0}, {300, 900}}}, wanted},
        {"a shot up to the right sends it aside to the left", {}, {{{-100, 0}, {400, 1000}}}, {-185, 200}},
        {"sent to the edge it keeps off it",
         {},
         {{{-185, 0}, {-185, 900}}, {{0, 0}, {0, 900}}, {{185, 0}, {185, 900}}},
         {-370, 200}},
        {"over the enemy's column it keeps below him, clear of his bar", {{-500, 500, {400, 800}}}, {}, {0, 200}},
    };
    for (const SpotCase& one : cases) {
        const engine::Vec2 spot = ClearSpot(one.taken, one.lanes, {200, 100}, across, room, wanted);
        EXPECT_FLOAT_EQ(spot.x, one.expected.x) << one.what;
        EXPECT_FLOAT_EQ(spot.y, one.expected.y) << one.what;
    }
}

TEST(BannerPlacementTest, ARoadFullOfShotsGetsTheBannerWhereItCrossesTheLeast)
{
    // Shots from the squad's line fan out over the whole road; only high up is there a gap between two of them.
    std::vector<Lane> lanes;
    for (const float x : {-400.0f, -200.0f, 0.0f, 200.0f, 400.0f}) {
        lanes.push_back({{x, 0}, {x, 500}});
    }
    const engine::Vec2 spot = ClearSpot({}, lanes, {200, 100}, {-500, 500}, {0, 1000}, {0, 200});
    EXPECT_GE(spot.y, 500 + 30 + 50);
}

} // namespace
} // namespace game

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

} // namespace
} // namespace game

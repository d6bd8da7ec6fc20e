/*
 * Checks the hero prices against tables of argument and expected value, then how far left a price
 * starts as it gains digits.
 */
#include "heroes/Prices.h"

#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <map>

namespace game {
namespace {

void ExpectPrices(int (*price)(int), const std::map<int, int>& table)
{
    for (const auto& [argument, expected] : table) {
        EXPECT_EQ(price(argument), expected) << "for " << argument;
    }
}

TEST(HeroPrices, GrowWithStarsAndRank)
{
    ExpectPrices(PromotionPrice, {{0, 1}, {1, 2}, {3, 10}, {5, 26}});
    ExpectPrices(RevivePrice, {{1, 1}, {9, 1}, {10, 2}, {25, 3}});
    ExpectPrices(RankUpPrice, {{1, 200}, {9, 1000}, {99, 10'000}});
}

TEST(HeroPrices, TrainingCostsAQuarterOfTheExperienceInWholeHundreds)
{
    // A quarter of 2799 is 699, cut to 600. The least price is 100, and 400'004 pays its exact
    // quarter of 100'001.
    ExpectPrices(TrainingPrice,
                 {{0, 100}, {300, 100}, {1000, 200}, {2799, 600}, {399'999, 99'900}, {400'004, 100'001}});
}

TEST(HeroPrices, ALongerPriceStartsFurtherLeft)
{
    engine::SceneObject holder("Holder");
    for (const auto& [price, x] : std::map<int, float>{{9, -30}, {10, -50}, {1000, -95}, {123'456, -120}}) {
        // One holder serves all the prices, so each call must set x afresh.
        PlacePrice(holder, price, -30);
        EXPECT_EQ(holder.LocalPosition().x, x);
    }
}

} // namespace
} // namespace game

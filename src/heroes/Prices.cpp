/*
 * Works out prices from a hero's stars, rank or experience and handles payment in resources.
 * CheckResources only asks and PayResources subtracts without asking, so a purchase goes on to the
 * second only when the first returns true.
 */
#include "heroes/Prices.h"

#include "core/DefaultGameValues.h"
#include "core/Sound.h"
#include "engine/ui/Label.h"
#include "heroes/Markup.h"
#include "missions/SquadSetup.h"

#include <algorithm>
#include <array>

namespace game {

int PromotionPrice(int stars)
{
    return stars * stars + 1;
}

int RevivePrice(int rank)
{
    constexpr int kRanksPerGold = 10;
    // Ranks 0 to 9 cost 1 gold, rank 10 costs 2.
    return rank / kRanksPerGold + 1;
}

int RankUpPrice(int rank)
{
    constexpr int kPerRank = 100;
    return (rank + 1) * kPerRank;
}

int TrainingPrice(int experience)
{
    constexpr int kExperiencePerResource = 4;
    constexpr int kStep = 100;
    constexpr int kHighestRounded = 99'999;

    const int price = experience / kExperiencePerResource;
    // Prices round down to whole hundreds but not below 100: 1000 experience gives 250 and costs
    // 200, while 0 costs 100. Above 99,999 the exact price stands.
    return price > kHighestRounded ? price : std::max(kStep, price / kStep * kStep);
}

void PlacePrice(engine::SceneObject& holder, int price, float y)
{
    constexpr std::array kXByDigits{-30.0f, -50.0f, -70.0f, -95.0f, -120.0f};
    // Three digits pick the third offset, -70; anything longer than five digits keeps the last,
    // -120.
    const std::size_t digits = std::min(std::to_string(price).size(), kXByDigits.size());
    holder.SetLocalPosition({kXByDigits.at(digits - 1), y, 0});
}

void ShowResourcePrice(engine::Label& label, int price)
{
    constexpr float kPriceY = -30;
    label.SetText(std::to_string(price));
    label.SetColor(Values().resources < price ? markup::kRed : engine::kWhite);
    PlacePrice(*label.Object().Parent(), price, kPriceY);
}

bool CheckResources(int price)
{
    if (Values().resources >= price) {
        return true;
    }
    SquadSetup& setup = *SquadSetup::Instance;
    RefuseNextPopUp();
    setup.ShowPopUp(*setup.resourcesPopUpText->Object().Parent());
    return false;
}

void PayResources(int price)
{
    Values().resources -= price;
    Values().statsChanges = true;
    SquadSetup::Instance->UpdateSceneStats();
}

} // namespace game

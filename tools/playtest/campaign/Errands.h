#pragma once

#include <string>

namespace game {
struct BuildingPlan;
}

namespace playtest {

class Hands;

/// The gold that is never spent on comforts, so that revives can be paid.
inline constexpr int kGoldKeptBack = 30;

/// The resources that are being put by for the ammo bay's next level.
int ResourcesKeptBack();

/// What a player does in the base between two battles. Each errand starts and ends there, and is skipped when there is
/// nothing to gain.
class Errands {
public:
    explicit Errands(Hands& hands) : hands_(hands) {}

    void PlayDailyBonus();
    void CollectGoals();
    void Recruit();
    void Build();
    /// In the newest province.
    void Scavenge();

    /// Returns how many it took to have that much gold.
    int WatchVideos(int atMost, int goldWanted);
    void BuyResources();
    void BuyItems();

private:
    void Upgrade(const std::string& building, const game::BuildingPlan& plan, int timesThePrice);
    /// In the open shop; returns whether there was the gold to spare.
    bool Buy(const std::string& tab, const std::string& offer);

    Hands& hands_;
};

} // namespace playtest

/*
 * Brings the player's state up on the first frame and works out what follows from it. Defaults are
 * set first, then the save is loaded, and only then are limits, level, language and campaign place
 * derived from the loaded values. The level comes from the experience alone, by walking a curve
 * whose working values are kept in members between steps.
 */
#include "core/DefaultGameValues.h"

#include "core/Campaign.h"
#include "core/Constants.h"
#include "core/GameSettings.h"
#include "core/SharedInstance.h"
#include "core/TimeStamp.h"
#include "core/Volume.h"
#include "core/storage/SaveFile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/RewardedVideos.h"
#include "engine/render/Light.h"
#include "heroes/ArmourType.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr int kGoldLimit = 9999;
constexpr int kHeroesPerTent = 10;
constexpr int kLeastResourcesLimit = 3000;
/// For each player level and each mission reached.
constexpr int kResourcesPerStep = 500;
constexpr int kLeastEnergyLimit = 23;
constexpr int kLevelsPerEnergy = 4;
/// Only damaged preferences hold such a speed, at which a battle would crawl or stand still.
constexpr float kTooSlow = 0.25f;
constexpr float kTooFast = 1.5f;
constexpr float kFastest = 1.25f;
/// A whole calendar day without play ends the run of days.
constexpr int kDaysThatEndARun = 2;

/// A level saves four minutes up to level 10, then three, and from level 20 on two.
int RecoveryMinutes(int medBayLevel)
{
    // The pieces meet at their borders: level 10 takes 80 minutes, level 11 takes 77, level 19
    // takes 53 and level 20 takes 50.
    if (medBayLevel <= 10) {
        return 120 - 4 * medBayLevel;
    }
    return medBayLevel < 20 ? 110 - 3 * medBayLevel : 90 - 2 * medBayLevel;
}

/// Each level of the ammo bay adds a little less than the one before, and a little more for every 8 player levels.
int SquadCostLimit(int ammoBayLevel, int playerLevel)
{
    constexpr int kWithoutAmmoBay = 4;
    constexpr int kFirstShare = 22;
    constexpr float kSharePerPlayerLevel = 0.125f;

    int limit = kWithoutAmmoBay;
    for (int level = 0; level < ammoBayLevel; ++level) {
        // The player's part is rounded up, so it grows at levels 1, 9, 17 and so on. At player
        // level 9, two ammo bay levels give 4 + 24 + 23 = 51.
        limit += engine::CeilToInt(static_cast<float>(playerLevel) * kSharePerPlayerLevel) + kFirstShare - level;
    }
    return limit;
}

} // namespace

void DefaultGameValues::OnCreate()
{
    BecomeSharedInstance(*this);
    // The callback holds a bare pointer to this object, so it must not be called once the object
    // is gone.
    engine::Service<FirstRows>().write = [this] { WriteFirstRows(); };
}

void DefaultGameValues::OnFirstFrame()
{
    gameId = engine::Service<GameSettings>().videoServiceId;
    engine::Service<engine::RewardedVideos>().Initialise(gameId);

    LoadGoals();
    energyLastUpdate = NowStamp();
    dailyBonusLastUpdate = playedLastUpdate = playedLastFromDB = recruitLastUpdate = kNever;
    LoadPreferences();
    LoadStats();

    engine::SetQualityLevel(gameShadows);
    InitVolumes();
    SetMaxValues();
    if (gameSpeed >= kTooFast) {
        gameSpeed = kFastest;
    } else if (gameSpeed <= kTooSlow) {
        gameSpeed = 1;
    }
    missionsAttempted = std::max(missionsAttempted, missionsCompleted);
    ApplyLanguage(Language());
    // Has to be asked before the stamp is renewed below, or the gap would be gone. Play on the day
    // before counts as 1 and keeps the run.
    if (CalendarDaysSince(playedLastUpdate) >= kDaysThatEndARun) {
        consecutiveDays = 0;
    }
    FindPlaceInCampaign();

    playedLastUpdate = NowStamp();
    statsChanges = true;
    startedUp_ = true;
    if (!SaveExists()) {
        AtOneSavePoint([this] { WriteFirstRows(); });
    }
}

void DefaultGameValues::FindPlaceInCampaign()
{
    countryReached = CountryOfProvince(provinceReached);
    if (provinceReached < kProvinceCount) {
        // Keeps missionReached from running ahead of the province. The last province has no such
        // cap, so kLastMission limits currentMission separately below.
        missionReached = std::min(missionReached, LastMissionOfProvince(provinceReached));
    }
    if (!IsIsland(currentMission)) {
        currentMission = std::max(1, std::min({currentMission, missionReached, kLastMission}));
    }
    // Must follow the clamping above, since province and country are both derived from the final
    // currentMission.
    currentProvinceNum = ProvinceOfMission(currentMission);
    if (IsIsland(currentMission)) {
        currentProvince = Constants::provinceName.Text(currentProvinceNum - 1);
    }
    currentCountryNum = CountryOfProvince(currentProvinceNum);
}

void DefaultGameValues::SetMaxValues()
{
    goldMax = kGoldLimit;
    rosterMax = kHeroesPerTent * buildingUpgraded.at(kTents);
    recoveryTime = RecoveryMinutes(buildingUpgraded.at(kMedBay));
    squadCostMax = SquadCostLimit(buildingUpgraded.at(kAmmoBay), playerLevel);
    resourcesMax = (playerLevel + missionReached) * kResourcesPerStep + kLeastResourcesLimit;
    // Whole division: the level adds nothing before level 4, so province 1 at level 1 gives 1 + 0
    // + 23 = 24.
    energyMax = provinceReached + playerLevel / kLevelsPerEnergy + kLeastEnergyLimit;
    UpdatePlayerLevel();
    specialTilesUnlocked.at(0) = 1;
}

void DefaultGameValues::UpdatePlayerLevel()
{
    // Starts the curve afresh, so repeated calls agree. With a baseXP of 100 the thresholds are
    // 300, 700, 1300 and 2200: 300 points are still level 1, and 301 are level 3. baseXP must be
    // above 0, or the threshold would never move and the loop not end.
    currentXP_ = 0;
    diffXP_ = 0;
    levelChange_ = 1;
    nextLevelXP = Constants::playerBaseMultiplier * baseXP;
    while (nextLevelXP < playerXP) {
        ++levelChange_;
        UpdateNextXP();
    }
    playerLevel = levelChange_;
}

// The first step has no length yet, which is why there is no level 2.
void DefaultGameValues::UpdateNextXP()
{
    currentLevelXP = nextLevelXP;
    // Stops at the largest int instead of overflowing, and no playerXP can exceed that, so the
    // loop ends.
    nextLevelXP += std::min(diffXP_, std::numeric_limits<int>::max() - nextLevelXP);
    diffXP_ = nextLevelXP - currentXP_ + (levelChange_ - 1) * baseXP;
    currentXP_ = nextLevelXP;
}

void DefaultGameValues::InitVolumes() const
{
    auto& mixer = engine::Service<engine::AudioMixer>();
    mixer.SetListenerVolume(gameVolume);
    mixer.SetLevel(kMusicLevel, Decibels(gameMusic));
    mixer.SetLevel(kAmbienceLevel, Decibels(gameAmbience));
}

std::vector<int>& DefaultGameValues::ArmourQty(ArmourType slot)
{
    // The order of the array must match the enumerators of ArmourType. The result refers to the
    // member itself, so writing to it changes the stock.
    return *std::array{&headsQty, &bodiesQty, &legsQty, &equipQty, &packQty}.at(static_cast<std::size_t>(slot));
}

HeroPtr DefaultGameValues::FindHero(int rosterID) const
{
    // The projection reads through each pointer, so the roster must hold no null entries.
    const auto found = std::ranges::find(playerRoster, rosterID, &SquadHero::rosterID);
    return found == playerRoster.end() ? nullptr : *found;
}

} // namespace game

/*
 * Checks the values the game derives when it starts or when its progress changes: level, limits,
 * place in the campaign, options and texts. Tests either set fields and call the update method
 * directly, or save and restart so that the loading code has to repair what it finds.
 */
#include "core/Constants.h"
#include "core/StartedGame.h"
#include "core/Text.h"
#include "core/Volume.h"
#include "engine/audio/AudioMixer.h"

namespace game {
namespace {

using StartUp = StartedGame;

TEST_F(StartUp, LevelsSkipTwoAndABoundBelongsToTheLowerLevel)
{
    DefaultGameValues& values = Values();
    const int base = values.baseXP;
    // Up to 3 times the base is level 1 and a single point more is level 3, so level 2 never
    // occurs.
    for (const auto& [experience, level] : {std::pair(3 * base, 1),
                                            {3 * base + 1, 3},
                                            {7 * base, 3},
                                            {7 * base + 1, 4},
                                            {22 * base, 5},
                                            {53 * base, 7}}) {
        values.playerXP = experience;
        values.UpdatePlayerLevel();
        EXPECT_EQ(values.playerLevel, level) << experience;
    }
    // This is a bound of level 7, the last case, and not the player's own 53 times the base.
    EXPECT_EQ(values.currentLevelXP, 35 * base);
}

TEST_F(StartUp, LimitsFollowTheBuildingsAndTheLevelOnEntry)
{
    struct Case {
        int level, medBay, ammoBay, minutes, cost;
    };
    DefaultGameValues& values = Values();
    EXPECT_EQ(std::tuple(values.energyMax, values.resourcesMax, values.rosterMax), std::tuple(24, 4000, 10));
    // Recovery takes 80 minutes at medical level 10 and 3 less for each further one: level 19
    // gives 80 - 27 = 53. The squad's cost limit grows with the ammunition building, and from
    // level 1 to level 9 by one point.
    for (const Case& each : {Case{1, 10, 0, 80, 4}, {1, 11, 1, 77, 27}, {1, 19, 2, 53, 49}, {9, 20, 1, 50, 28}}) {
        values.playerLevel = each.level;
        values.buildingUpgraded = {1, each.medBay, each.ammoBay};
        values.SetMaxValues();
        EXPECT_EQ(values.recoveryTime, each.minutes);
        EXPECT_EQ(values.squadCostMax, each.cost);
    }
}

TEST_F(StartUp, FindsThePlaceInTheCampaign)
{
    struct Case {
        int provinceReached, missionReached, stored, mission, province, country;
    };
    // A stored mission behind the furthest one is kept, as 230 is with 239 reached. Of the numbers
    // above 1000, 1005 stays in province 8, but 1015 gives way to mission 16 in province 2.
    // Mission 100 is brought down to 99 while province 6 is the furthest.
    for (const Case& each : {Case{20, 239, 230, 230, 20, 4},
                             {8, 110, 1005, 1005, 8, 2},
                             {2, 16, 1015, 16, 2, 1},
                             {6, 100, 100, 99, 6, 1}}) {
        Values().provinceReached = each.provinceReached;
        Values().missionReached = each.missionReached;
        Values().currentMission = each.stored;
        SaveAndRestart();
        EXPECT_EQ(std::tuple(Values().currentMission, Values().currentProvinceNum, Values().currentCountryNum),
                  std::tuple(each.mission, each.province, each.country));
        EXPECT_EQ(Values().countryReached, each.country);
    }
}

TEST_F(StartUp, RepairsOptions)
{
    // Speeds above the range come down to 1.25, silent music becomes -80 decibels, and the short
    // pop-up list is extended to 12 entries.
    Values().gameSpeed = 1.5f;
    Values().gameMusic = 0;
    Values().eventPopUps = {1, 1};
    SaveAndRestart();
    EXPECT_EQ(Values().gameSpeed, 1.25f);
    EXPECT_FLOAT_EQ(engine::Service<engine::AudioMixer>().Level(kMusicLevel), -80);
    EXPECT_EQ(Values().eventPopUps.size(), 12U);

    Values().gameSpeed = 0;
    SaveAndRestart();
    EXPECT_EQ(Values().gameSpeed, 1) << "a battle would never move";
}

TEST_F(StartUp, MissingLinesAreEmptyAndOnlyThaiHasItsOwnPlaceNames)
{
    Values().ApplyLanguage(LanguageType::th);
    EXPECT_EQ(Constants::provinceName.Text(3), "กรุงเทพ");
    EXPECT_EQ(Constants::packTitle.Text(3), "KIBBELTJES");
    Values().ApplyLanguage(LanguageType::ru);
    EXPECT_EQ(Constants::provinceName.Text(3), "BANGKOK");

    // Cuts the table off after three lines, so that later ones are missing. Both calls must cope
    // with that instead of reading past the end.
    Values().textLine.resize(3);
    Values().UpdateGoalDetails();
    EXPECT_EQ(LineText(Line::Max), "");
}

} // namespace
} // namespace game

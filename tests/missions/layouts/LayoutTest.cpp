#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "engine/platform/Assets.h"
#include "missions/GameMissions.h"
#include "missions/layouts/LayoutTable.h"
#include "missions/layouts/MissionWaves.h"
#include "playtest/Layouts.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using namespace testing;

TEST(LayoutTable, DrawsAnewAndCopiesPanels)
{
    LayoutTable table;
    table.Read("land", "mission 7 farm tractor armour,gold # a comment\n"
                       " panel 2 180 2\n"
                       "  lettuce 3 -1 5,14:10 -243\n"
                       " panel 0 0 2 = 7/1\n");
    std::set<int> drawn;
    for (int round = 0; round < 100; ++round) {
        const LocationStats layout = table.Generate("land", 7).value();
        const auto& copied = layout.locationScene.at(1).sceneProps;
        EXPECT_EQ(copied.at(0), (PropStats{ScenePropName::lettuce, 3, -1, 5, -243}));
        EXPECT_EQ(layout.missionLoot.at(1).lootType, LootType::gold);
        drawn.insert(copied.at(1).propYPos);
    }
    EXPECT_THAT(drawn, ElementsAre(11, 12, 13, 14));
    EXPECT_FALSE(table.Generate("elsewhere", 7));
}

TEST(LayoutTable, ReportsAFaultWithItsLine)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {" panel 0 0 1\n  cabbage 1 1 0 0", "land.txt:3: unknown name"},
        {" panel 0 0 1\n  lettuce 1 1 x 0", "land.txt:3: \"x\" is not"},
        {" panel 0 0 1\n  lettuce 1 1 0", "land.txt:3: expected"},
        {" panel 0 0 3\n  lettuce 1 1 0,4 0", "land.txt:2: the panel has 2 rows"},
        {" panel 0 0 3", "land.txt:2: the panel has 0 rows"},
        {" panel 0 0 3 = 1/1", "land.txt:2: only an earlier panel"},
        {"mission 1 farm cave -", "land.txt:2: this mission already"},
    };
    for (const auto& [lines, message] : cases) {
        EXPECT_THAT([&] { LayoutTable().Read("land", "mission 1 beach cave -\n" + lines); },
                    ThrowsMessage<engine::AssetError>(HasSubstr(message)));
    }
}

class Generation : public Test {
protected:
    Generation() { player.StartIn("GoalsScene"); }

    static const GameMissions& Generate(int number)
    {
        playtest::GenerateLayout(number);
        return *Values().gameMissions;
    }

    static std::vector<std::vector<int>> ClassesOf(int number)
    {
        std::vector<std::vector<int>> waves;
        for (const Wave& wave : Generate(number).missionWaves) {
            std::vector<int>& classes = waves.emplace_back();
            for (const EnemyStats& enemy : wave) {
                classes.push_back(static_cast<int>(enemy.name));
            }
        }
        return waves;
    }

    playtest::Player player;
};

TEST_F(Generation, EveryLayoutFitsTheCampaignTables)
{
    const std::vector<int> numbers = LayoutTable::Campaign().Missions();
    ASSERT_EQ(numbers.size(), 271U);
    for (const int number : numbers) {
        SCOPED_TRACE(number);
        const GameMissions& mission = Generate(number);
        const LocationStats& layout = *mission.missionDetails;
        const auto& bunkers = Constants::missionLocations.at(static_cast<int>(LocationTypeName::lab));
        EXPECT_EQ(layout.locationScene.size(), mission.missionWaves.size() / 2 + 1);
        EXPECT_EQ(layout.locationType, mission.locationsType);
        EXPECT_EQ(mission.isLab, playtest::IsLab(number));
        EXPECT_EQ(layout.bossProp == BossPropName::bunker, std::ranges::count(bunkers, number) == 1);
    }
}

TEST_F(Generation, AtMostNineEnemiesStartEachInACellOfItsOwn)
{
    for (const int number : LayoutTable::Campaign().Missions()) {
        for (const Wave& wave : Generate(number).missionWaves) {
            std::set<std::pair<float, float>> cells;
            for (int slot = 0; const EnemyStats& enemy : wave) {
                EXPECT_TRUE(enemy.IsWaiting() || (slot < 9 && cells.emplace(enemy.xStart, enemy.yStart).second))
                    << number;
                ++slot;
            }
        }
    }
}

TEST_F(Generation, ClassesDebutLastAndEvenMissionsEaseOff)
{
    using Waves = std::vector<std::vector<int>>;
    EXPECT_EQ(ClassesOf(1), (Waves{{0, 0}, {0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(ClassesOf(4), (Waves{{0, 0}, {0, 0, 0}, {0, 0, 1}}));
    EXPECT_THAT(ClassesOf(9), ElementsAre(Not(Contains(2)), Not(Contains(2)), ElementsAre(Ne(2), Ne(2), Ne(2), 2)));
    EXPECT_EQ(ClassesOf(10), (Waves{{0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_THAT(ClassesOf(18), ElementsAre(ElementsAre(_, _, 10), ElementsAre(_, _, 10), ElementsAre(_, _, 10, 10),
                                           ElementsAre(_, _, 10, 10)));
    EXPECT_EQ(ClassesOf(36).at(2).at(3), 8);
}

TEST_F(Generation, IslandsAndLaboratoriesBuildUpToTheirLastWave)
{
    const auto island = ClassesOf(1000);
    EXPECT_THAT(island.at(island.size() - 2), ElementsAre(12, 12, 12, 12));
    EXPECT_THAT(island.back(), ElementsAre(12, 12, 12, 12, 13));
    EXPECT_EQ(ClassesOf(1015).back().back(), 5);
    EXPECT_THAT(ClassesOf(1099).back(), ElementsAre(0, 2, 2, 6, 6, 7, 7, 7, 9));

    const EnemyStats& overlord = Values().gameMissions->missionWaves.back().back();
    EXPECT_EQ(engine::Vec2(overlord.xStart, overlord.yStart), engine::Vec2(2, 1));
}

TEST_F(Generation, ANumberWithoutALayoutChangesNothing)
{
    const GameMissions& mission = Generate(1015);
    const auto layout = mission.missionDetails;
    Values().missionWavesLaos->GenerateMissionWaves(1);
    EXPECT_EQ(mission.missionDetails, layout);
    EXPECT_TRUE(mission.isLab);
    EXPECT_EQ(mission.missionWaves.size(), 3U);
}

} // namespace
} // namespace game

/*
 * Checks the layouts of the missions on three levels. First the reader of the layout text is tried
 * on small examples and on faulty lines. Then the props of the campaign's own layouts are counted
 * against tables; because some values are drawn at random, each mission is built many times and
 * compared with itself to tell fixed values from drawn ones. Last, a running game generates whole
 * missions, and their waves, panels and start cells are compared with the campaign's tables.
 */
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "engine/platform/Assets.h"
#include "missions/GameMissions.h"
#include "missions/layouts/LayoutNames.h"
#include "missions/layouts/LayoutTable.h"
#include "missions/layouts/MissionWaves.h"
#include "playtest/Layouts.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace game {
namespace {

using namespace testing;

TEST(LayoutTable, DrawsAnewAndCopiesPanels)
{
    LayoutTable table;
    // The panel's last number is its count of rows. One prop line makes a row for each y in its
    // comma list, here a fixed 5 and a draw from 14:10. The second panel is a copy of panel 1 of
    // mission 7.
    table.Read("land", "mission 7 farm tractor armour,gold # a comment\n"
                       " panel 2 180 2\n"
                       "  lettuce 3 -1 5,14:10 -243\n"
                       " panel 0 0 2 = 7/1\n");
    std::set<int> drawn;
    // With four values to draw from, a hundred rounds make it all but certain that each one turns
    // up.
    for (int round = 0; round < 100; ++round) {
        const LocationStats layout = table.Generate("land", 7).value();
        const auto& copied = layout.locationScene.at(1).sceneProps;
        EXPECT_EQ(copied.at(0), (PropStats{ScenePropName::lettuce, 3, -1, 5, -243}));
        EXPECT_EQ(layout.missionLoot.at(1).lootType, LootType::gold);
        drawn.insert(copied.at(1).propYPos);
    }
    // The first end of 14:10 can be drawn and the second cannot, so 10 is missing.
    EXPECT_THAT(drawn, ElementsAre(11, 12, 13, 14));
    // An unknown set of layouts gives an empty result rather than an error.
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
        // Each case gets a new table, so no mission read earlier can cause the error.
        EXPECT_THAT([&] { LayoutTable().Read("land", "mission 1 beach cave -\n" + lines); },
                    ThrowsMessage<engine::AssetError>(HasSubstr(message)));
    }
}

/// What some missions make of one kind of prop. Over many builds, a value that never changes is taken as fixed.
struct Tally {
    // Left, right and middle add up to this number, and so do the fixed and the drawn values of y
    // and of rotation.
    int props = 0;
    int left = 0;
    int right = 0;
    int middle = 0;
    /// The lowest and the highest fixed y.
    std::pair<int, int> fixedY{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    int drawnY = 0;
    // From each fixed rotation to the number of props that have it.
    std::map<int, int> fixedRotations;
    int drawnRotations = 0;

    bool operator==(const Tally&) const = default;
};

// The test library finds this function by its name and the namespace of Tally, and uses it when a
// comparison fails.
void PrintTo(const Tally& tally, std::ostream* out)
{
    *out << tally.props << " props, sides " << tally.left << "/" << tally.right << "/" << tally.middle << ", y "
         << tally.fixedY.first << ".." << tally.fixedY.second << " and " << tally.drawnY << " drawn, rotations "
         << PrintToString(tally.fixedRotations) << " and " << tally.drawnRotations << " drawn";
}

/// A prop as the layouts of some missions place it. Over many builds, a value that never changes is taken as fixed.
struct Placed {
    std::string_view kind;
    // Taken from the first build. Where a flag below is set, the value here is just one of many
    // draws and must not be compared.
    PropStats prop;
    bool drawnY = false;
    bool drawnRotation = false;
};

// Builds each mission repeatedly and follows every prop by its panel and row through all the
// builds. A field counts as drawn as soon as one build differs from the first. This needs panels
// and rows in the same number and order in each build; at() throws if a later one has fewer.
std::vector<Placed> PropsOf(const std::vector<int>& missions)
{
    // Even a draw between just two equal chances gives the same value 40 times only once in 2 to
    // the power of 39 runs.
    constexpr int kBuilds = 40;

    std::vector<Placed> props;
    for (const int mission : missions) {
        std::vector<LocationStats> builds;
        for (int build = 0; build < kBuilds; ++build) {
            builds.push_back(LayoutTable::Campaign().Generate("vietnam", mission).value());
        }
        for (std::size_t panel = 0; panel < builds.front().locationScene.size(); ++panel) {
            const auto& rows = builds.front().locationScene.at(panel).sceneProps;
            for (std::size_t row = 0; row < rows.size(); ++row) {
                const PropStats& prop = rows.at(row);
                // Takes a pointer to a member, so one comparison serves both y and rotation.
                const auto isDrawn = [&](int PropStats::* field) {
                    return std::ranges::any_of(builds, [&](const LocationStats& build) {
                        return build.locationScene.at(panel).sceneProps.at(row).*field != prop.*field;
                    });
                };
                // The prop is copied, as the builds it comes from end with this round of the loop.
                props.push_back({kScenePropNames.at(static_cast<std::size_t>(prop.propName)), prop,
                                 isDrawn(&PropStats::propYPos), isDrawn(&PropStats::propRot)});
            }
        }
    }
    return props;
}

// Sums up the props of one kind over all the given missions.
Tally TallyOf(const std::vector<int>& missions, std::string_view kind)
{
    Tally tally;
    for (const Placed& placed : PropsOf(missions)) {
        if (placed.kind != kind) {
            continue;
        }
        const PropStats& prop = placed.prop;
        ++tally.props;
        // The conditional yields one of the three counters itself, and that one is raised. A prop
        // at x 0 is in the middle.
        ++(prop.propXPos < 0 ? tally.left : prop.propXPos > 0 ? tally.right : tally.middle);
        if (placed.drawnY) {
            ++tally.drawnY;
        } else {
            // The range starts out reversed, so the first fixed y replaces both ends.
            tally.fixedY = {std::min(tally.fixedY.first, prop.propYPos), std::max(tally.fixedY.second, prop.propYPos)};
        }
        if (placed.drawnRotation) {
            ++tally.drawnRotations;
        } else {
            ++tally.fixedRotations[prop.propRot];
        }
    }
    return tally;
}

// The range as Tally starts it, still untouched when every y was drawn. It fits aloe_vera, with 16
// drawn out of 16.
constexpr std::pair kNoFixedY{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};

TEST(VietnamLayouts, TheIslandsPlaceEachKindAsTheirTableSays)
{
    // The numbers follow the order of Tally's fields. For stone_triple, 33 props are 19 on the
    // left and 14 on the right; the counts of its fixed rotations add up to 30, and 3 more are
    // drawn.
    const std::vector<std::pair<std::string_view, Tally>> kinds{
        {"stone_triple",
         {33,
          19,
          14,
          0,
          {-23, 22},
          0,
          {{-60, 2}, {0, 2}, {20, 3}, {40, 3}, {45, 1}, {60, 4}, {80, 3}, {150, 3}, {180, 9}},
          3}},
        {"wood_fence_combo", {33, 12, 21, 0, {-22, 17}, 0, {{0, 18}, {180, 15}}, 0}},
        {"tree_4_dual_bent",
         {32, 14, 18, 0, {-23, 20}, 0, {{-174, 5}, {0, 5}, {5, 1}, {10, 8}, {15, 1}, {68, 9}, {180, 3}}, 0}},
        {"tree_4_single_bent",
         {28,
          10,
          18,
          0,
          {-23, 23},
          0,
          {{-170, 4}, {4, 1}, {5, 4}, {7, 2}, {10, 9}, {15, 2}, {20, 4}, {72, 1}, {180, 1}},
          0}},
        {"plants_combo", {26, 18, 8, 0, {-23, 22}, 4, {{-180, 1}, {-175, 1}, {0, 16}}, 8}},
        {"stone_b", {23, 6, 17, 0, {-23, 23}, 0, {{0, 3}, {40, 7}, {130, 10}}, 3}},
        {"crate_wood_combo", {22, 10, 12, 0, {8, 8}, 19, {{0, 2}}, 20}},
        {"stone_a", {22, 11, 11, 0, {-20, 24}, 1, {{-100, 4}, {-44, 1}, {160, 4}, {180, 5}}, 8}},
        {"plant_2", {17, 11, 6, 0, {-15, 10}, 7, {{0, 8}}, 9}},
        {"plant_1", {16, 9, 7, 0, {-15, 10}, 7, {{0, 8}}, 8}},
        {"aloe_vera", {16, 10, 6, 0, kNoFixedY, 16, {{0, 16}}, 0}},
        {"plant_3", {15, 5, 1, 9, {-18, 7}, 4, {}, 15}},
        {"waves", {15, 6, 9, 0, {0, 14}, 0, {{0, 9}, {180, 6}}, 0}},
        {"stone_dual", {15, 12, 3, 0, {-23, 23}, 0, {{120, 4}, {130, 3}}, 8}},
        {"tree_2",
         {13, 10, 3, 0, {-7, 23}, 0, {{-90, 4}, {0, 1}, {20, 1}, {34, 1}, {60, 1}, {80, 1}, {84, 1}, {90, 3}}, 0}},
        {"tree_4_dual_straight",
         {12, 4, 8, 0, {-10, 8}, 0, {{-138, 1}, {-6, 3}, {-5, 1}, {0, 1}, {10, 3}, {192, 3}}, 0}},
        {"tree_1", {6, 4, 2, 0, {-9, 5}, 0, {{10, 4}, {180, 2}}, 0}},
        {"tree_4_single_straight", {1, 0, 1, 0, {12, 12}, 0, {{20, 1}}, 0}},
    };
    const std::vector<int> islands{1007, 1008, 1009, 1010, 1011};
    int props = 0;
    for (const auto& [kind, expected] : kinds) {
        EXPECT_EQ(TallyOf(islands, kind), expected) << kind;
        props += expected.props;
    }
    EXPECT_EQ(props, 345) << "a kind that the table lacks";
}

TEST(VietnamLayouts, TheProvincesPlaceTheirKindsAsTheirDescriptionsSay)
{
    using Kinds = std::vector<std::string_view>;
    const Kinds stones{"stone_a", "stone_b", "stone_dual", "stone_triple"};
    const Kinds palms{"tree_4_dual_bent", "tree_4_dual_straight", "tree_4_single_bent", "tree_4_single_straight"};
    // The conditions below tell one placed prop from another and are combined freely with missions
    // and kinds in the table.
    const auto drawsY = [](const Placed& placed) { return placed.drawnY; };
    const auto drawsRotation = [](const Placed& placed) { return placed.drawnRotation; };
    const auto turned = [](int rotation) {
        // A drawn rotation can hit the wanted angle by chance, so only fixed ones count. The angle
        // is captured by value because the inner function outlives this call.
        return [rotation](const Placed& placed) { return !placed.drawnRotation && placed.prop.propRot == rotation; };
    };
    const auto onTheLeft = [](const Placed& placed) { return placed.prop.propXPos < 0; };
    const auto standsAt = [](int y) {
        return [y](const Placed& placed) { return !placed.drawnY && placed.prop.propYPos == y; };
    };

    struct Count {
        std::vector<int> missions;
        Kinds kinds;
        // The conditions are closures of different types; std::function lets them stand in one
        // table.
        std::function<bool(const Placed&)> counts;
        int expected;
    };
    const std::vector<Count> counts{
        {{177, 180}, stones, drawsY, 53},
        {{185}, {"crate_wood_combo"}, drawsRotation, 6},
        {{197, 200}, {"grass"}, drawsY, 19},
        {{197, 200}, stones, drawsY, 39},
        {{197, 200}, {"tree_3"}, turned(-5), 3},
        {{198}, {"plant_1", "plant_2", "plant_3"}, turned(0), 2},
        {{198, 201}, palms, turned(0), 15},
        {{206, 207}, palms, turned(0), 6},
        {{206, 207}, palms, turned(66), 4},
        {{206, 207}, palms, turned(-130), 1},
        {{211, 212}, palms, turned(0), 9},
        {{211, 212}, palms, turned(-175), 3},
        {{218, 225}, {"highway_overhead_full"}, standsAt(14), 2},
        {{219, 221}, {"waves"}, onTheLeft, 8},
        {{231, 233}, {"stone_triple"}, turned(150), 2},
        {{231, 233}, {"stone_triple"}, drawsRotation, 1},
    };
    for (const auto& [missions, kinds, condition, expected] : counts) {
        // Holds all props of these missions, of any kind; the count below picks by kind and
        // condition together.
        const auto props = PropsOf(missions);
        const auto found = std::ranges::count_if(props, [&](const Placed& placed) {
            return std::ranges::find(kinds, placed.kind) != kinds.end() && condition(placed);
        });
        EXPECT_EQ(found, expected) << PrintToString(missions) << " " << PrintToString(kinds);
    }
}

TEST(VietnamLayouts, APanelPlacesItsKindsInTheOrderItsDescriptionNamesThem)
{
    // Names a mission, a panel counted from 1, and the kinds in the order of their first
    // appearance.
    struct Panel {
        int mission;
        std::size_t panel;
        std::vector<std::string_view> kinds;
    };
    const std::vector<Panel> panels{
        {178, 5, {"plant_1", "tree_1", "plant_2", "plants_combo", "stone_triple", "tree_2"}},
        {180, 5, {"stone_b", "grass", "tree_3", "stone_triple"}},
        {197, 5, {"tree_3", "woodpile_combo", "grass"}},
        {201, 5, {"aloe_vera", "stone_b", "crate_wood_combo", "tree_4_dual_straight", "wood_fence_combo"}},
        {202, 2, {"plants_combo", "tree_2", "crate_wood_combo", "stone_dual", "plant_1", "plant_2", "tree_1"}},
        {219, 3, {"waves", "tree_4_single_bent", "crate_wood_combo", "stone_b", "stone_a"}},
        {219,
         4,
         {"waves", "plants_combo", "stone_triple", "stone_b", "crate_wood_combo", "plant_1", "tree_4_dual_straight",
          "tree_4_single_bent", "tree_4_single_straight"}},
        {226, 2, {"building_combo", "vehicles", "street_signs_combo", "street_poles_combo"}},
    };
    for (const auto& [mission, panel, kinds] : panels) {
        const LocationStats layout = LayoutTable::Campaign().Generate("vietnam", mission).value();
        std::vector<std::string_view> firstSeen;
        for (const PropStats& prop : layout.locationScene.at(panel - 1).sceneProps) {
            const std::string_view kind = kScenePropNames.at(static_cast<std::size_t>(prop.propName));
            // Only the first prop of a kind is noted, so rows of stone_b, grass and stone_b again
            // read as stone_b, grass.
            if (std::ranges::find(firstSeen, kind) == firstSeen.end()) {
                firstSeen.push_back(kind);
            }
        }
        EXPECT_EQ(firstSeen, kinds) << mission << "/" << panel;
    }
}

// Runs a game for each test, because generating a mission works on the game's own values.
class Generation : public Test {
protected:
    Generation() { player.StartIn("GoalsScene"); }

    // Returns the game's current mission, not a copy. The next call generates into the same game,
    // so read what you need before it.
    static const GameMissions& Generate(int number)
    {
        playtest::GenerateLayout(number);
        return *Values().gameMissions;
    }

    // Gives the enemies' classes as numbers, wave by wave and in the order of their slots, so that
    // tests can write whole missions as lists.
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
    // Asserted first, as the loop below would pass over an empty list without checking anything.
    ASSERT_EQ(numbers.size(), 271U);
    for (const int number : numbers) {
        // Adds the mission's number to each failure reported from this round.
        SCOPED_TRACE(number);
        const GameMissions& mission = Generate(number);
        const LocationStats& layout = *mission.missionDetails;
        const auto& bunkers = Constants::missionLocations.at(static_cast<int>(LocationTypeName::lab));
        // Two waves share a panel and one panel is added, with the division cut: 3 waves need 2
        // panels, 4 waves need 3.
        EXPECT_EQ(layout.locationScene.size(), mission.missionWaves.size() / 2 + 1);
        EXPECT_EQ(layout.locationType, mission.locationsType);
        EXPECT_EQ(mission.isLab, playtest::IsLab(number));
        // Holds in both directions: a bunker stands in the listed missions and in no other. A
        // number listed twice would not count as listed.
        EXPECT_EQ(layout.bossProp == BossPropName::bunker, std::ranges::count(bunkers, number) == 1);
    }
}

TEST_F(Generation, AtMostNineEnemiesStartEachInACellOfItsOwn)
{
    for (const int number : LayoutTable::Campaign().Missions()) {
        for (const Wave& wave : Generate(number).missionWaves) {
            std::set<std::pair<float, float>> cells;
            for (int slot = 0; const EnemyStats& enemy : wave) {
                // Waiting enemies pass without a cell. Any other must be in one of the slots 0 to
                // 8, and emplace reports false when its start cell is already taken in this wave.
                EXPECT_TRUE(enemy.IsWaiting() || (slot < 9 && cells.emplace(enemy.xStart, enemy.yStart).second))
                    << number;
                // Waiting enemies use up a slot too, so the slot is the enemy's place in the wave,
                // not a count of those on the field.
                ++slot;
            }
        }
    }
}

TEST_F(Generation, ClassesDebutLastAndEvenMissionsEaseOff)
{
    using Waves = std::vector<std::vector<int>>;
    EXPECT_EQ(ClassesOf(1), (Waves{{0, 0}, {0, 0, 0}, {0, 0, 0}}));
    // Class 1 is new in mission 4 and comes as the very last enemy.
    EXPECT_EQ(ClassesOf(4), (Waves{{0, 0}, {0, 0, 0}, {0, 0, 1}}));
    // Class 2 likewise appears only in the last slot of mission 9. The other slots may hold any
    // other class, so only its absence is checked there.
    EXPECT_THAT(ClassesOf(9), ElementsAre(Not(Contains(2)), Not(Contains(2)), ElementsAre(Ne(2), Ne(2), Ne(2), 2)));
    // One mission after the debut of class 2, every enemy is of class 0 again.
    EXPECT_EQ(ClassesOf(10), (Waves{{0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}}));
    // The underscore matches any class; what counts is that each wave ends in class 10, with two
    // of them in the longer waves.
    EXPECT_THAT(ClassesOf(18), ElementsAre(ElementsAre(_, _, 10), ElementsAre(_, _, 10), ElementsAre(_, _, 10, 10),
                                           ElementsAre(_, _, 10, 10)));
    EXPECT_EQ(ClassesOf(36).at(2).at(3), 8);
}

TEST_F(Generation, IslandsAndLaboratoriesBuildUpToTheirLastWave)
{
    const auto island = ClassesOf(1000);
    // The wave before the last has four of class 12, and the last one adds a single enemy of class
    // 13.
    EXPECT_THAT(island.at(island.size() - 2), ElementsAre(12, 12, 12, 12));
    EXPECT_THAT(island.back(), ElementsAre(12, 12, 12, 12, 13));
    EXPECT_EQ(ClassesOf(1015).back().back(), 5);
    EXPECT_THAT(ClassesOf(1099).back(), ElementsAre(0, 2, 2, 6, 6, 7, 7, 7, 9));

    // Reads the waves that the call for 1099 has just left in the game, so no other mission may be
    // generated in between. Its last enemy is the one of class 9.
    const EnemyStats& overlord = Values().gameMissions->missionWaves.back().back();
    EXPECT_EQ(engine::Vec2(overlord.xStart, overlord.yStart), engine::Vec2(2, 1));
}

TEST_F(Generation, ANumberWithoutALayoutChangesNothing)
{
    const GameMissions& mission = Generate(1015);
    // Keeps what the mission held before the next call, for the comparison after it.
    const auto layout = mission.missionDetails;
    // There is no layout 1 in this set, so the call must leave the whole of mission 1015 in place:
    // its layout, its mark as a laboratory and its three waves.
    Values().missionWavesLaos->GenerateMissionWaves(1);
    EXPECT_EQ(mission.missionDetails, layout);
    EXPECT_TRUE(mission.isLab);
    EXPECT_EQ(mission.missionWaves.size(), 3U);
}

} // namespace
} // namespace game

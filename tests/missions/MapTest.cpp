/*
 * Plays the campaign map by taps, drags and the wheel, and checks which missions, locks and names
 * are in view and where the camera stands. Most tests start the map at a mission, act, and then
 * compare the camera with a button's position. The catalogue of places is checked without a
 * running game, and the size of the names is measured in players of their own, one for each
 * window.
 */
#include "core/Constants.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Yaml.h"
#include "engine/render/Camera.h"
#include "engine/ui/Picking.h"
#include "heroes/HiddenNames.h"
#include "missions/CampaignTest.h"

namespace game {
namespace {

using playtest::IsShown;

class MapTest : public CampaignTest {
protected:
    // Compares positions on the map's plane only, with a tolerance of 0.01 for the camera's
    // rounding.
    static bool IsCentred(std::string_view button)
    {
        const engine::Vec2 camera = engine::Camera::Main()->Object().Position();
        return glm::distance(camera, engine::Vec2(playtest::Player::Shown(button).Position())) < 0.01f;
    }

    void ZoomOut()
    {
        player.Wheel(-40);
        player.Wait(0.2f);
    }
};

TEST(MapCatalogue, EveryMissionHasAPlaceOfItsOwn)
{
    const engine::Yaml map = engine::Yaml::Load("catalogues/map.yaml");
    std::vector<engine::Vec2> spots;
    int province = 0;
    for (const engine::Yaml& entry : map["provinces"].Items()) {
        std::ranges::copy(entry["missions"].AsList<engine::Vec2>(), std::back_inserter(spots));
        // The list keeps growing from province to province, so its size after each one must equal
        // the number of that province's last mission.
        EXPECT_EQ(std::ssize(spots), LastMissionOfProvince(++province));
    }
    std::ranges::copy(map["islands"].AsList<engine::Vec2>(), std::back_inserter(spots));
    ASSERT_EQ(std::ssize(spots), kLastMission + kIslandCount);
    for (std::size_t a = 0; a < spots.size(); ++a) {
        // With b below a, each pair is measured once and no place is compared with itself.
        for (std::size_t b = 0; b < a; ++b) {
            EXPECT_GT(glm::distance(spots[a], spots[b]), 0.85f) << a << " and " << b;
        }
    }
}

TEST_F(MapTest, ShowsWhatIsReachedAndLocksTheRestOfTheCountry)
{
    player.StartIn("MapScene", 100);
    EXPECT_TRUE(IsCentred("Mission100"));
    for (const char* shown : {"Mission109", "Mission1004", "Lock8", "Lock10", "Fog"}) {
        EXPECT_TRUE(IsShown(shown)) << shown;
    }
    for (const char* hidden : {"Mission110", "Mission1005", "Lock7", "Lock11", "ProvinceName7"}) {
        EXPECT_FALSE(IsShown(hidden)) << hidden;
    }
}

TEST_F(MapTest, TheOverviewLeadsToAProvinceAndItsMissions)
{
    player.StartIn("MapScene", 70);
    ZoomOut();
    EXPECT_FALSE(IsShown("Mission70"));
    EXPECT_FALSE(IsShown("ProvinceName6"));
    player.Tap("ProvinceName5");
    player.Step();
    EXPECT_TRUE(IsCentred("Mission70"));

    ZoomOut();
    player.Tap("ProvinceName4");
    player.Step();
    EXPECT_TRUE(IsCentred("Mission38"));
    player.Drag({270, 480}, {300, 400});
    EXPECT_FALSE(IsCentred("Mission38"));
    // A drag moves the map but must not count as a tap on a mission.
    EXPECT_FALSE(Values().selectedMission);

    player.Wait(2);
    player.Tap("Mission38");
    player.Until("Briefing");
    EXPECT_EQ(Text("Briefing/Province"), "BANGKOK");
}

TEST_F(MapTest, OpensAfterTheCampaignWasSetBackBehindTheCurrentMission)
{
    // The start asks for mission 150, but the callback sets the campaign back, so the map has to
    // open at 92.
    player.StartIn("MapScene", 150, [] { ApplyHiddenName("BRIXOLE"); });
    EXPECT_TRUE(IsCentred("Mission92"));
    player.Tap("Mission92");
    player.Until("Briefing");
}

/// How many pixels high a province's name is drawn in a window of that size, with the map zoomed out as far as it goes.
float NameHeight(glm::ivec2 window)
{
    // The player is local, so one window's game ends before the next one is measured.
    playtest::Player player{{.size = window}};
    player.StartIn("MapScene", 70);
    player.Wheel(-40);
    player.Wait(0.2f);
    const float rows = static_cast<float>(engine::Service<engine::Screen>().PictureSize().y);
    // The bounds are a share of the viewport; times the picture's rows they become pixels.
    return engine::ViewportBoundsOf(playtest::Player::Shown("ProvinceName5")).Size().y * rows;
}

// A landscape window shows less of the map's height at a portrait window's scale, and its names no smaller.
TEST(MapInALandscapeWindow, ShowsTheProvincesNamesZoomedOutAtLeastAsLargeAsAPortraitWindowOfTheUsualSize)
{
    // Lets the landscape name be a thousandth smaller, so that rounding does not decide the test.
    constexpr float kRounding = 0.999f;
    EXPECT_GE(NameHeight({720, 405}), NameHeight(engine::Screen::kUsualSize) * kRounding);
}

} // namespace
} // namespace game

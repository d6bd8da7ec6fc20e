#include "playtest/Dump.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/campaign/Campaign.h"

#include <gtest/gtest.h>

#include <sstream>

namespace playtest {
namespace {

// Whatever the bot did to the game other than by input would be missing from the second run.
TEST(CampaignBot, ItsTapsAloneRepeatItsGame)
{
    std::stringstream script;
    Report ending;
    {
        Player player;
        std::ostringstream journal;
        Report report = Report::object();
        PlayCampaign(player, {.until = 16}, journal, report);
        script << player.Transcript();
        ending = Dump();
    }
    Player player;
    RunScript(player, script);
    EXPECT_EQ(Dump(), ending);
    EXPECT_EQ(ending["missionReached"], 16);
}

} // namespace
} // namespace playtest

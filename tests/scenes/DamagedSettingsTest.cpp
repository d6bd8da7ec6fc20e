#include "core/DefaultGameValues.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

#include <fstream>

namespace game {
namespace {

constexpr int kMission = 5;

/// Settings that the start cannot use are reset, as a first start would set them, but never in silence, and a veteran
/// is not sent back to the tutorial.
TEST(DamagedSettings, AreResetOnceWithAWordAndKeptAside)
{
    const playtest::TemporaryFolder scratch;
    const std::filesystem::path folder = scratch.Path();
    const std::filesystem::path file = folder / "preferences.json";
    playtest::Player({.dataFolder = folder}).StartIn("BaseScene", kMission);
    engine::TakeNotices();

    for (const char* damage : {R"({"saved": 0, "gameMusic": 0.25, "gameSpeed": 1.25})", R"({"saved": 1, "gameMu)"}) {
        std::ofstream(file) << damage;
        playtest::Player player({.dataFolder = folder});
        player.Until("BaseScene");
        EXPECT_EQ(Values().gameMusic, 1) << damage;
        EXPECT_FALSE(Values().InTutorial()) << damage;
        EXPECT_THAT(engine::TakeNotices(), testing::ElementsAre(testing::HasSubstr("were reset"))) << damage;
        player.Restart();
        player.Until("BaseScene");
        EXPECT_THAT(engine::TakeNotices(), testing::IsEmpty()) << "told again after " << damage;
    }
    EXPECT_EQ(engine::ReadFile(folder / "preferences.json.unreadable"),
              R"({"saved": 0, "gameMusic": 0.25, "gameSpeed": 1.25})");
    EXPECT_EQ(engine::ReadFile(folder / "preferences.json.unreadable-2"), R"({"saved": 1, "gameMu)");
}

} // namespace
} // namespace game

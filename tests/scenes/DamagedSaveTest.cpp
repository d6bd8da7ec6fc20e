/*
 * Damages a working save or its preferences file, runs the game on the result, and checks that it
 * either refuses with an error or keeps playing. The fixture first makes a sound pair of files in
 * a temporary folder and keeps their bytes in memory. The tests then alter the files on disk and
 * drive the game by button taps. The sound bytes are put back between cases, so damage does not
 * add up from one to the next.
 */
#include "core/DefaultGameValues.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Strings.h"
#include "engine/scene/Scenes.h"
#include "playtest/BoardPlayer.h"
#include "playtest/Monkey.h"
#include "playtest/Player.h"
#include "playtest/PreparedSave.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <climits>

namespace game {
namespace {

using nlohmann::json;
using playtest::Player;

// VisitEveryScene taps "Mission5" by name, so the two have to change together.
constexpr int kMission = 5;

// Where a row's JSON lives: the column holds it as Base64 text, which has to be decoded before a
// member can be changed.
struct Table {
    std::string name;
    std::string column;
};

/// Whatever has happened to a save, the game either says so and leaves it alone, or plays it.
class DamagedSave : public testing::Test {
protected:
    // The temporary player is gone at the end of its statement, so the files are read after it has
    // finished with them. The visit on the sound save proves that the taps do reach a battle;
    // without that, a route that got stuck early would let every damaged save pass.
    DamagedSave()
    {
        Player({.dataFolder = folder_.Path()}).StartIn("BaseScene", kMission);
        soundSave = engine::ReadFile(save).value();
        soundPreferences = engine::ReadFile(preferences).value();
        EXPECT_EQ(VisitEveryScene(), "MissionScene");
        Restore();
    }

    void Restore()
    {
        engine::ReplaceFile(save, soundSave);
        engine::ReplaceFile(preferences, soundPreferences);
    }

    // Expects the damage to be on disk already. A refusal must name the save, even when the
    // preferences were damaged, and must leave the save's bytes as they were; any other standard
    // exception counts as a crash.
    void ExpectRefusedOrPlayed()
    {
        const std::string before = engine::ReadFile(save).value();
        try {
            VisitEveryScene();
        } catch (const engine::FatalError& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(save.string()));
            EXPECT_TRUE(engine::ReadFile(save).value() == before);
        } catch (const std::exception& crash) {
            ADD_FAILURE() << crash.what();
        }
        // The count is dropped on purpose: a damaged file may log errors without failing the test.
        engine::TakeErrorCount();
        Restore();
    }

    // Each flip starts again from the sound bytes, so a case has exactly one wrong bit. The file
    // needs a non-zero byte, or the first loop never ends, and at least kCuts bytes, or the step
    // of the second is 0.
    void FlipBitsAndCutOff(const std::filesystem::path& file, int flips)
    {
        constexpr int kCuts = 7;
        engine::Random random(1);
        const std::string sound = engine::ReadFile(file).value();
        const auto size = static_cast<int>(sound.size());
        while (flips > 0) {
            std::string bytes = sound;
            // This draw and the one for the bit rely on Int leaving out its upper bound: a place
            // equal to size would throw, and a shift by 8 would flip nothing.
            const int place = random.Int(0, size);
            // Most of a database is unused.
            if (bytes.at(place) != 0) {
                SCOPED_TRACE(fmt::format("byte {}", place));
                bytes.at(place) = static_cast<char>(bytes.at(place) ^ (1 << random.Int(0, CHAR_BIT)));
                engine::ReplaceFile(file, bytes);
                ExpectRefusedOrPlayed();
                --flips;
            }
        }
        // A file of 700 bytes is cut to 1, 101, 201 and so on up to 601.
        for (int length = 1; length < size; length += size / kCuts) {
            SCOPED_TRACE(fmt::format("the first {} bytes", length));
            engine::ReplaceFile(file, sound.substr(0, length));
            ExpectRefusedOrPlayed();
        }
    }

    /// Hands `use` the row with each member in turn, or the first element of a list, replaced by the value.
    static void ForEachMember(const json& row, const json& value, const std::function<void(const json&)>& use)
    {
        for (const auto& [key, member] : row.items()) {
            SCOPED_TRACE(key + " = " + value.dump());
            // A fresh copy for each member keeps the others sound. The list [3, 4] becomes [value,
            // 4], while an empty list is replaced whole.
            json damaged = row;
            (member.is_array() && !member.empty() ? damaged[key][0] : damaged[key]) = value;
            use(damaged);
        }
    }

    /// Gives those members the number in every row of the table.
    void Overwrite(const Table& table, std::initializer_list<const char*> members, int number) const
    {
        SQLite::Database database(save.string(), SQLite::OPEN_READWRITE);
        SQLite::Statement rows(database, fmt::format("SELECT rowid, {} FROM {}", table.column, table.name));
        while (rows.executeStep()) {
            json row = json::parse(engine::DecodeBase64(rows.getColumn(1).getString()).value());
            for (const char* member : members) {
                // A member that the row lacks is added.
                row[member] = number;
            }
            database.exec(fmt::format("UPDATE {} SET {} = '{}' WHERE rowid = {}", table.name, table.column,
                                      engine::EncodeBase64(row.dump()), rows.getColumn(0).getInt()));
        }
    }

private:
    /// The damage may bring up a pop-up or the tutorial, so it presses only what it can. Gives the scene it ends in.
    std::string VisitEveryScene()
    {
        Player player({.dataFolder = folder_.Path(), .fps = 10});
        player.Until("BaseScene");
        for (const char* button : {"ConfirmLanguage", "TentButton", "CloseButton", "RecruitButton", "CloseButton",
                                   "ProfileButton", "GoalsTab", "BaseButton", "MapButton", "Mission5", "Slot0",
                                   "EditButton", "CloseEditor", "StartButton", "GoOnButton"}) {
            player.Wait(1.5f);
            if (player.CanTap(button)) {
                player.Tap(button);
            }
        }
        player.Wait(10);
        // The name is taken while the player still exists, as locals are destroyed only after the
        // return value is made.
        return engine::ActiveSceneName();
    }

    // Has to stay above the two paths: members are initialised in the order of declaration, and
    // both are built from this folder.
    playtest::TemporaryFolder folder_;

protected:
    const std::filesystem::path save = folder_.Path() / "Brindlemark_db";
    const std::filesystem::path preferences = folder_.Path() / "preferences.json";
    std::string soundSave;
    std::string soundPreferences;
};

TEST_F(DamagedSave, FlippedBitsAndLostEnds)
{
    FlipBitsAndCutOff(save, 60);
    FlipBitsAndCutOff(preferences, 15);
}

TEST_F(DamagedSave, ABattleIsFoughtWhileNothingCanBeWrittenAndKeptOnceItCan)
{
    // The folder itself is private to the fixture, so the tests reach it through the save's path.
    Player player({.dataFolder = save.parent_path()});
    player.StartIn("MissionScene", kMission);
    for (const std::filesystem::path& file : {save, preferences}) {
        std::filesystem::remove(file);
        // A directory under the file's name makes opening it for writing fail.
        std::filesystem::create_directory(file);
    }
    playtest::BoardPlayer(player).PlayToEnd();
    player.Until("ContinueButton");
    player.Tap("ContinueButton");
    player.Wait(2);
    EXPECT_GT(engine::TakeErrorCount(), 0);
    EXPECT_THAT(Player::Text("SaveNotice/Banner/Text"), testing::StartsWith("Your progress could not be saved"));
    player.Tap("SaveNotice/Banner");
    EXPECT_FALSE(player.CanTap("SaveNotice/Banner"));
    const auto progress = [] {
        return std::tuple(Values().missionReached, Values().enemyKills, Values().FindHero(0)->xp);
    };
    const auto earned = progress();
    // Without a win there would be no new progress for the last comparison to find.
    ASSERT_GT(Values().missionReached, kMission);

    std::filesystem::remove(save);
    std::filesystem::remove(preferences);
    // These bytes are from before the battle, so the progress expected after the restart has to
    // come from a later write.
    Restore();
    player.Tap("CloseGoalPopUp");
    player.Wait(1);
    player.Tap("BaseButton");
    player.Until("BaseScene");
    EXPECT_EQ(Player::Text("SaveNotice/Banner/Text"), "Your progress is saved again.");
    player.Restart();
    player.Until("BaseScene");
    EXPECT_EQ(progress(), earned);
}

TEST_F(DamagedSave, HugeNumbersArePlayedWithoutErrorOrStall)
{
    const playtest::RunOptions options{.dataFolder = save.parent_path(), .fps = 10};
    // The second number is one above the smallest int, which DamagedValue covers.
    for (const int huge : {std::numeric_limits<int>::max(), -std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(huge);
        Restore();
        Overwrite({"Stats", "stats"}, {"p2", "p3", "p4", "p21", "p22", "p23", "p24", "p26", "p29"}, huge);
        Overwrite({"Heroes", "hero"},
                  {"xp", "rank", "health", "stamina", "accuracy", "dexterity", "strength", "skill", "armourAcc",
                   "armourDex", "missions", "stars"},
                  huge);
        {
            // No ammo bay carries such a squad, so it is sent straight into battle.
            Player player(options);
            player.Until("BaseScene");
            // Loading has to bring the stars into range; either end is accepted for either number.
            EXPECT_THAT(Values().FindHero(0)->stars, testing::AnyOf(0, kMostStars));
            playtest::PrepareScene("MissionScene", kMission);
            engine::Service<engine::Scenes>().Load("MissionScene");
            player.Until("MissionScene");
            playtest::BoardPlayer(player).PlayToEnd();
            player.Until("ContinueButton");
        }
        // The player above is gone by now, and the monkey starts from the files as that battle
        // left them.
        playtest::Report report;
        playtest::RunMonkey(options, 5, 0, report);
        EXPECT_EQ(report["stalls"], 0);
    }
}

class DamagedValue : public DamagedSave, public testing::WithParamInterface<json> {};

TEST_P(DamagedValue, InARow)
{
    for (const Table& table : {Table{"Stats", "stats"}, Table{"Goals", "goal"}, Table{"Heroes", "hero"}}) {
        // Each call opens a connection that closes with its statement, so none is held while the
        // game runs.
        const auto open = [this] { return SQLite::Database(save.string(), SQLite::OPEN_READWRITE); };
        const std::string first = fmt::format("WHERE rowid = (SELECT min(rowid) FROM {})", table.name);
        const std::string stored =
            open().execAndGet(fmt::format("SELECT {} FROM {} {}", table.column, table.name, first));
        // The row is decoded once, before any damage, and ExpectRefusedOrPlayed restores the file
        // before the next member is tried.
        ForEachMember(json::parse(engine::DecodeBase64(stored).value()), GetParam(), [&](const json& row) {
            open().exec(fmt::format("UPDATE {} SET {} = '{}' {}", table.name, table.column,
                                    engine::EncodeBase64(row.dump()), first));
            ExpectRefusedOrPlayed();
        });
    }
}

TEST_P(DamagedValue, InThePreferences)
{
    ForEachMember(json::parse(soundPreferences), GetParam(), [this](const json& damaged) {
        engine::ReplaceFile(preferences, damaged.dump());
        ExpectRefusedOrPlayed();
    });
}

// Between them the values are at the limits of int, beyond them, or of the wrong type. The text of
// twenty nines would not fit 64 bits if parsed as a number, and the array put into a list nests
// it: [3, 4] becomes [[true], 4].
INSTANTIATE_TEST_SUITE_P(, DamagedValue,
                         testing::Values(json(std::numeric_limits<int>::max()), json(std::numeric_limits<int>::min()),
                                         json(1e300), json("99999999999999999999"), json(nullptr),
                                         json::array({true})));

} // namespace
} // namespace game

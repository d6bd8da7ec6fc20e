/*
 * Exercises saving and loading through the real files in the test's folder: an SQLite database
 * whose rows hold Base64 text of JSON, and a preferences file. The tests share one pattern: change
 * the game in memory or the file on disk, call Start to load it afresh, and compare. Start throws
 * away what was not saved, so whatever survives it was really stored. Failures are forced with
 * locks, SQL triggers, damaged bytes and a file size limit, to show that a save is refused,
 * retried or undone as a whole.
 */
#include "core/SceneFader.h"
#include "core/StartedGame.h"
#include "core/storage/IntArrayPreference.h"
#include "core/storage/RosterDbHeroScript.h"
#include "core/storage/SaveHealth.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Strings.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Save : public StartedGame {
protected:
    std::filesystem::path File() const { return Folder() / "Brindlemark_db"; }
    // Without the create flag a missing file makes this throw, so a test cannot bring an empty
    // database into being by looking at it.
    SQLite::Database Open() const { return {File().string(), SQLite::OPEN_READWRITE}; }
    std::string Bytes() const { return engine::ReadFile(File()).value(); }

    std::string MemberNames(const std::string& query) const
    {
        SQLite::Database database = Open();
        // The ordered form keeps members as they were written, so the comparison covers their
        // order as well as their names. The query's first row stands for the table.
        const auto row =
            nlohmann::ordered_json::parse(engine::DecodeBase64(database.execAndGet(query).getString()).value());
        std::string names;
        for (const auto& member : row.items()) {
            names += member.key() + " ";
        }
        return names;
    }

    // Base64 contains no quotes, so any JSON fits into the SQL literal unescaped. Replacing
    // deletes the old row and inserts a new one, which moves it behind the others.
    static std::string Put(std::string_view table, int key, std::string_view json)
    {
        return fmt::format("INSERT OR REPLACE INTO {} VALUES ('{}', '{}', '')", table, key, engine::EncodeBase64(json));
    }

    /// The stored Stats row as a build wrote it that had only the members up to p24.
    nlohmann::json OldStats() const
    {
        auto row = nlohmann::json::parse(
            engine::DecodeBase64(Open().execAndGet("SELECT stats FROM Stats").getString()).value());
        for (const char* later : {"p25", "p26", "p27", "p28", "p29", "p30"}) {
            row.erase(later);
        }
        return row;
    }

    void ExpectRefused()
    {
        // The message has to name the file, so that it tells which one could not be loaded.
        EXPECT_THAT([this] { Start(); }, testing::ThrowsMessage<engine::FatalError>(HasSubstr(File().string())));
    }

    void ExpectRefusedUntouched()
    {
        const std::string before = Bytes();
        ExpectRefused();
        // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
        EXPECT_TRUE(Bytes() == before);
    }
};

TEST_F(Save, AFirstStartWritesFiveHeroesAndTwoRowsThatASecondOnlyReads)
{
    EXPECT_EQ(Open().execAndGet("SELECT group_concat(rosterID) FROM Heroes").getString(), "0,1,2,3,4");
    EXPECT_EQ(MemberNames("SELECT hero FROM Heroes"),
              "inSquad squadMember classType heroName className prefab prefabNum head body legs equip pack weapon xp "
              "rank health stamina accuracy dexterity strength tall willpower skill uniform armourAcc armourDex medBay "
              "rosterID missions stars fatigues ");
    EXPECT_EQ(MemberNames("SELECT goal FROM Goals WHERE goalsID = '0'"), "p1 p2 p3 p4 p5 p6 p7 p8 p9 p10 p11 p12 ");
    EXPECT_THAT(MemberNames("SELECT stats FROM Stats WHERE statsID = '0'"),
                testing::MatchesRegex("p1 p2 (p[0-9]+ ){26}p29 p30 "));

    std::vector<SquadHero> roster;
    for (const HeroPtr& hero : Values().playerRoster) {
        roster.push_back(*hero);
    }
    const std::string before = Bytes();
    // The second start finds a complete save; identical bytes afterwards prove that loading writes
    // nothing back.
    Start();
    EXPECT_EQ(Values().rosterdbHeroScript->rosterDatabaseList, roster);
    EXPECT_TRUE(Bytes() == before);
}

TEST_F(Save, RowsWrittenByHandLoad)
{
    // Starts from a row without the later members and overrides some with values that are too
    // large, too small or too short. Loading has to repair these instead of refusing them.
    nlohmann::json stats = OldStats();
    stats.update(nlohmann::json::parse(
        R"({"p7": 40, "p3": 77, "p5": -1e30, "p4": -100, "p6": 2, "p14": [3, 0], "p17": [1,2,3,4,5,6], "p19": [2],
            "p16": "123"})"));
    Open().exec(Put("Stats", 0, stats.dump()));
    Open().exec(Put("Goals", 0, R"({"p2": [2, 1]})"));
    // Weapon 121 is still accepted, while the next test expects 122 to be refused. The row leaves
    // out className, which must then follow from classType 2.
    Open().exec(Put("Heroes", 1, R"({"weapon": 121, "classType": 2, "medBay": "diedAbove"})"));
    Start();

    const DefaultGameValues& values = Values();
    EXPECT_EQ(values.gold, 77);
    EXPECT_EQ(values.energy, 0) << "brought within bounds";
    EXPECT_EQ(values.resources, 0);
    EXPECT_EQ(values.missionReached, 24) << "capped to the province";
    // The stored [3, 0] is filled up to three buildings and raised to at least 1 each, giving 3,
    // 1, 1.
    EXPECT_THAT(values.buildingUpgraded, ElementsAre(3, 1, 1));
    EXPECT_THAT(values.specialMissions, testing::Each(0)) << "a member of a later version keeps its start value";
    EXPECT_THAT(values.bonusActive, testing::Each(0));
    EXPECT_THAT(values.eiQty, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(values.eiSlots, ElementsAre(2));
    EXPECT_EQ(values.weaponsQty.at(kDefaultWeapon), kOwned);
    EXPECT_EQ(values.playedLastFromDB, "123");
    // Member p2 fills index 1, and its two stored numbers are extended to the full 20.
    EXPECT_EQ(values.goalStats.at(1).size(), 20U);
    EXPECT_EQ(values.goalStats.at(1).at(0), 2);

    const SquadHero& latest = *values.playerRoster.back();
    EXPECT_EQ(latest.rosterID, 1) << "rows come in the order of insertion";
    EXPECT_EQ(latest.className, "sniper");
    EXPECT_EQ(latest.medBay, "") << "a battle that never ended leaves nobody stuck";
}

TEST_F(Save, DamageStopsTheStartAndLeavesTheFileAlone)
{
    const std::string sound = Bytes();
    const auto stored = [this](const char* query) {
        return nlohmann::ordered_json::parse(engine::DecodeBase64(Open().execAndGet(query).getString()).value());
    };
    const nlohmann::ordered_json stats = stored("SELECT stats FROM Stats");
    const nlohmann::ordered_json hero = stored("SELECT hero FROM Heroes WHERE rosterID = '0'");
    // One flipped bit renames a member; an empty name drops it.
    const auto Renamed = [](nlohmann::ordered_json row, const char* member, const char* name) {
        if (*name != 0) {
            row[name] = row[member];
        }
        row.erase(member);
        return row.dump();
    };
    // Several entries mark the edge of what loads. A stored p19 of [2] is accepted above but [5]
    // is not. A row without p25 to p30 loads as an older one, yet losing p25 alone while p26 to
    // p30 are present is damage. Hero rows may omit members, as the handwritten one does, but the
    // misspelt xq must be caught.
    for (const std::string& damage : {
             std::string("UPDATE Goals SET goal = '*not Base64*'"),
             Put("Stats", 0, "{\"p1\": "),
             Put("Stats", 0, R"({"p8": "text"})"),
             Put("Stats", 0, R"({"p19": [5]})"),
             Put("Heroes", 2, R"({"weapon": 122})"),
             Put("Heroes", 2, R"({"classType": 0, "head": -1})"),
             Put("Heroes", 4, R"({"classType": 4, "prefabNum": 7})"),
             "DROP TABLE Heroes; " + Put("Stats", 0, "[]"),
             std::string("DROP TABLE Stats"),
             std::string("DELETE FROM Stats"),
             std::string("DROP TABLE Heroes"),
             std::string("DELETE FROM Heroes"),
             std::string("DROP TABLE Goals"),
             Put("Stats", 0, Renamed(stats, "p7", "l7")),
             Put("Stats", 0, Renamed(stats, "p3", "")),
             Put("Stats", 0, Renamed(stats, "p25", "p2u")),
             Put("Heroes", 0, Renamed(hero, "xp", "xq")),
         }) {
        SCOPED_TRACE(damage);
        // Puts the good file back first, so that each case suffers from its own damage alone.
        engine::ReplaceFile(File(), sound);
        Open().exec(damage);
        ExpectRefusedUntouched();
    }
    // SQLite opens an empty file as a valid database without tables, so the game itself must tell
    // it from a first start.
    for (const std::string& bytes : {std::string(), std::string(4096, 'x'), sound.substr(0, sound.size() / 2)}) {
        engine::ReplaceFile(File(), bytes);
        ExpectRefusedUntouched();
    }
}

TEST_F(Save, AFileThatCannotBeOpenedIsNotTakenForANewGame)
{
    const std::string sound = Bytes();
    {
        // The lock lasts as long as this connection; the end of the block closes it, and the bytes
        // are read only after that.
        SQLite::Database lock = Open();
        lock.exec("BEGIN EXCLUSIVE");
        EXPECT_THAT([this] { Start(); }, testing::ThrowsMessage<engine::FatalError>(HasSubstr("in use by another")));
    }
    EXPECT_TRUE(Bytes() == sound);

    std::filesystem::remove(File());
    // A directory in the file's place must be refused too. Its bytes cannot be read, hence the
    // plain ExpectRefused.
    std::filesystem::create_directory(File());
    ExpectRefused();
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

/// Every file that this process writes stops at its first byte, as on a disk without room.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Lowers only the soft limit. The hard limit stays, because an ordinary process could not
        // raise it again in the destructor.
        const rlimit full{.rlim_cur = 0, .rlim_max = before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        // Writing beyond the limit sends SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write fails with an error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
    }
    // A copy would lift the limit when it is destroyed, while the other object is still in use.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit before_{};
};

TEST_F(Save, AFirstStartOnAFullDiskLeavesNothingBehindAndTheNextSaveStoresTheWholeGame)
{
    std::filesystem::remove(File());
    // Both files go, so that the folder is empty before the start and any leftover below comes
    // from the failed writes.
    std::filesystem::remove(Folder() / "preferences.json");
    {
        const FullDisk full;
        Start();
        Values().languageConfirmed = true;
        Values().SaveEverything();
    }
    EXPECT_TRUE(std::filesystem::is_empty(Folder()));
    EXPECT_EQ(engine::Service<SaveHealth>().Trouble(), SaveTrouble::diskFull);
    EXPECT_GT(engine::TakeErrorCount(), 0);

    Values().gold = 808;
    // Only the gold changed since the disk had room again, but no earlier write succeeded. This
    // save must therefore create the database and store all five heroes too.
    Values().SaveEverything();
    EXPECT_EQ(engine::Service<SaveHealth>().Trouble(), SaveTrouble::none);
    Start();
    EXPECT_EQ(Values().gold, 808);
    EXPECT_EQ(Values().playerRoster.size(), 5U);
}

TEST_F(Save, ClosingWritesEverythingButOnlyOnceALanguageIsConfirmed)
{
    Values().gold = 500;
    // No language has been confirmed yet, so this call must store nothing and the next start
    // brings back the initial gold.
    Values().SaveEverything();
    Start();
    EXPECT_NE(Values().gold, 500);
    EXPECT_EQ(engine::Service<engine::Preferences>().GetInt("gameLanguage"), kNoLanguage);

    Values().gold = 500;
    // A quarter is exact in binary, so it survives the way through text and can be compared with
    // EXPECT_EQ.
    Values().gameMusic = 0.25f;
    Values().goalStats.at(11).at(1) = 1;
    // Both kinds of quote and the Thai letters would show a mistake in escaping or encoding.
    Values().FindHero(3)->heroName = "O'Hara \"ยา\"";
    Values().FindHero(3)->MarkChanged();
    SaveAndRestart();
    EXPECT_EQ(Values().gold, 500);
    EXPECT_EQ(Values().gameMusic, 0.25f);
    EXPECT_EQ(Values().goalStats.at(11).at(1), 1);
    EXPECT_EQ(Values().FindHero(3)->heroName, "O'Hara \"ยา\"");
}

TEST_F(Save, AFailedWriteIsTriedAgain)
{
    DefaultGameValues& values = Values();
    values.gold = 321;
    values.statsChanges = values.goalsChanges = true;
    values.FindHero(0)->xp = 9;
    values.FindHero(0)->MarkChanged();
    {
        SQLite::Database lock = Open();
        lock.exec("BEGIN EXCLUSIVE");
        values.rosterdbHeroScript->AddRosterData({Squad().CreateNewHero(1, 0, 5, true, 1, SquadHero::kInRoster)});
        SceneFader::UpdateHeroesChanged();
        SceneFader::UpdatePlayerChanged();
    }
    // Four writes fail: the added hero, the marked hero, the stats and the goals. Their marks have
    // to stay set, or the next attempt would skip them.
    EXPECT_EQ(engine::TakeErrorCount(), 4);
    EXPECT_TRUE(values.statsChanges && values.goalsChanges && values.FindHero(0)->willpower == 1);
    EXPECT_EQ(engine::Service<SaveHealth>().Trouble(), SaveTrouble::inUse);

    // Hero 5 is not added a second time here; finding it after the restart shows that the failed
    // addition was kept and retried.
    SceneFader::UpdateHeroesChanged();
    SceneFader::UpdatePlayerChanged();
    Start();
    EXPECT_EQ(Values().gold, 321);
    EXPECT_EQ(Values().FindHero(0)->xp, 9);
    EXPECT_TRUE(Values().FindHero(5));
}

TEST_F(Save, ABatchOfHeroesThatIsCutOffStoresNoneOfThem)
{
    const auto storedExperience = [] {
        // Reads the rows from the file again, so the result shows what is stored and not the
        // heroes in memory.
        Values().rosterdbHeroScript->FetchRosterData();
        std::vector<int> experience;
        std::ranges::transform(Values().rosterdbHeroScript->rosterDatabaseList, std::back_inserter(experience),
                               &SquadHero::xp);
        return experience;
    };
    const std::vector<int> before = storedExperience();
    for (const HeroPtr& hero : Values().playerRoster) {
        hero->xp = 1000;
        hero->MarkChanged();
    }

    // Lets the heroes before number 3 through and fails on his row. RAISE(FAIL) does not undo
    // changes already made, so the old values return only if the game rolls the whole batch back.
    Open().exec("CREATE TRIGGER CutOff BEFORE UPDATE ON Heroes WHEN old.rosterID = '3' "
                "BEGIN SELECT RAISE(FAIL, 'the disk is full'); END");
    Values().SaveMarkedHeroes();
    EXPECT_EQ(engine::TakeErrorCount(), 1);
    EXPECT_EQ(storedExperience(), before);

    Open().exec("DROP TRIGGER CutOff");
    // Nobody is marked again in between: the failed batch must have left all five marks in place.
    Values().SaveMarkedHeroes();
    EXPECT_THAT(storedExperience(), ElementsAre(1000, 1000, 1000, 1000, 1000));
}

TEST_F(Save, ASavePointStoresTheHeroesOfAWinWithTheWinOrNeither)
{
    const auto stored = [this] {
        Start();
        return std::pair(Values().missionReached, Values().FindHero(0)->xp);
    };
    // Changes the hero and the campaign together, as a victory does, and stores both with one
    // call.
    const auto won = [] {
        Values().missionReached = 2;
        Values().FindHero(0)->xp = 777;
        Values().FindHero(0)->MarkChanged();
        Values().languageConfirmed = true;
        Values().SaveEverything();
    };
    const auto before = stored();
    // Fails the stats after the heroes have had their chance to be written. One error for the
    // whole save, and an unchanged hero after the restart, show that both belong to one
    // transaction.
    Open().exec("CREATE TRIGGER CutOff BEFORE INSERT ON Stats BEGIN SELECT RAISE(FAIL, 'the disk is full'); END");
    won();
    EXPECT_EQ(engine::TakeErrorCount(), 1);
    EXPECT_EQ(stored(), before);

    Open().exec("DROP TRIGGER CutOff");
    // The win has to be repeated, because stored restarted the game and dropped it from memory.
    won();
    EXPECT_EQ(stored(), std::pair(2, 777));
}

TEST_F(Save, PreferencesThatAreALinkAreWrittenThroughIt)
{
    const std::filesystem::path link = Folder() / "preferences.json";
    const std::filesystem::path target = Folder() / "kept" / "settings.json";
    std::filesystem::create_directory(target.parent_path());
    // Moves the real file away and puts a link in its place. Saving by renaming a new file over
    // the link would replace the link and leave the target out of date.
    std::filesystem::rename(link, target);
    std::filesystem::create_symlink(target, link);
    Values().gameMusic = 0.25f;
    Values().SetPlayerPreferences();
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(nlohmann::json::parse(engine::ReadFile(target).value())["gameMusic"], 0.25f);
}

TEST_F(Save, AVeteranWithUnreadablePreferencesSkipsTheTutorial)
{
    Values().missionReached = 5;
    SaveAndRestart();
    // Readable preferences decide, even with five missions reached. Only when they are broken does
    // the progress in the database speak for the player.
    ASSERT_TRUE(Values().InTutorial());
    engine::ReplaceFile(Folder() / "preferences.json", "{ broken");
    Start();
    EXPECT_FALSE(Values().InTutorial());
    // A second start must give the same answer, not return the player to the tutorial.
    Start();
    EXPECT_FALSE(Values().InTutorial());
}

TEST_F(Save, IntegerArraysHaveAFixedFormAndCorruptOnesReadAsEmpty)
{
    auto& store = engine::Service<engine::Preferences>();
    // A key that was never stored gives the default, here two sevens. Corrupt text below gives an
    // empty array and one logged error instead.
    EXPECT_THAT(GetIntArray("array", 7, 2), ElementsAre(7, 7));
    SetIntArray("array", {1, 0, -1});
    // Pins the stored text itself: another encoding could still read back what it wrote but would
    // no longer understand preferences stored before.
    EXPECT_EQ(store.GetString("array"), "AQEAAAAAAAAA/////w==");
    EXPECT_THAT(GetIntArray("array", 0, 0), ElementsAre(1, 0, -1));

    for (const char* corrupt : {"", "*", "AQEAAAAA", "AAEAAAA="}) {
        store.SetString("array", corrupt);
        EXPECT_THAT(GetIntArray("array", 7, 2), testing::IsEmpty()) << corrupt;
        EXPECT_EQ(engine::TakeErrorCount(), 1);
    }
}

} // namespace
} // namespace game

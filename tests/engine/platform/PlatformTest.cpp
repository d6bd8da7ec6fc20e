/*
 * Covers the platform layer: preferences and data folders on a real disk, pointer input, random
 * draws, text helpers and Yaml. The tests on files share a fixture with a temporary folder, and
 * read the errors and notices that the code leaves in counters of the whole process. Taking those
 * also clears them, so each check sees what came since the last one. Much of the weight lies on
 * failure: damaged files are kept, and messages name the place of the mistake.
 */
#include "engine/WorldTest.h"
#include "engine/platform/Assets.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Strings.h"
#include "engine/platform/Yaml.h"
#include "playtest/TemporaryFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>

namespace engine {
namespace {

class Platform : public WorldTest {
protected:
    /// Tests that ran before in the same process may have left errors and notices behind.
    void SetUp() override
    {
        TakeErrorCount();
        TakeNotices();
    }

    playtest::TemporaryFolder folder_;
    // Built from folder_, which must therefore be declared before it.
    std::filesystem::path file_ = folder_.Path() / "preferences.json";
};

TEST_F(Platform, PreferencesComeBackAndAFailedSaveSaysSo)
{
    Preferences written;
    written.Open(file_);
    written.SetInt("count", -3);
    written.SetFloat("volume", 0.3f);
    // Quotes and letters outside ASCII have to survive the escaping in the file.
    written.SetString("name", "Иван \"กขค\"");
    ASSERT_TRUE(written.Save());

    Preferences read;
    read.Open(file_);
    EXPECT_EQ(read.GetInt("count"), -3);
    EXPECT_EQ(read.GetFloat("volume"), 0.3f);
    EXPECT_EQ(read.GetString("name"), "Иван \"กขค\"");
    // A value of another type counts as absent, so the given default comes back.
    EXPECT_EQ(read.GetInt("name", 7), 7);

    // With its folder gone the file cannot be written, so the save must fail and log one error.
    std::filesystem::remove_all(folder_.Path());
    EXPECT_FALSE(read.Save());
    EXPECT_EQ(TakeErrorCount(), 1);
}

TEST_F(Platform, UnreadablePreferencesAreSetAsideNotOverwritten)
{
    std::ofstream(file_) << R"({"count": 3, "na)";
    Preferences store;
    store.Open(file_);
    EXPECT_TRUE(store.WasUnreadable());
    EXPECT_FALSE(store.Has("count"));
    EXPECT_THAT(TakeNotices(), testing::ElementsAre(testing::HasSubstr("were reset")));
    ASSERT_TRUE(store.Save());
    // The file just saved and the damaged one under its new name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 2);
}

TEST_F(Platform, EachDamagedPreferencesFileIsKeptUnderANameOfItsOwnAndThePlayerTold)
{
    // Text cut short, an empty file, bytes that are not text, and valid JSON that is not an
    // object. The third has its length given, because a plain literal would end at the zero byte.
    const std::vector<std::string> damaged{R"({"gameMusic": 0.25, "sa)", "", std::string("\x89PNG\0\xff\xfe", 7),
                                           "[1, 2]"};
    for (const std::string& content : damaged) {
        std::ofstream(file_, std::ios::binary) << content;
        Preferences store;
        store.Open(file_);
        EXPECT_TRUE(store.WasUnreadable() && !store.Has("gameMusic"));
        EXPECT_THAT(TakeNotices(), testing::ElementsAre(testing::HasSubstr("were reset")));
        ASSERT_TRUE(store.Save());
    }
    std::ofstream(file_) << R"({"saved": 0, "gameMusic": 0.25})";
    Preferences readable;
    readable.Open(file_);
    ASSERT_TRUE(readable.WasRead());
    // A file that parses can still be rejected by the caller. It is then emptied from memory and
    // kept on disk like a damaged one.
    readable.SetAside("they are not a whole save");
    EXPECT_FALSE(readable.Has("gameMusic"));
    EXPECT_THAT(TakeNotices(), testing::ElementsAre(testing::HasSubstr("not a whole save")));

    // The names of the kept files are left open, so contents are compared. Five are expected; if
    // one had overwritten another, the sets would differ.
    std::multiset<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        if (entry.path() != file_) {
            kept.insert(ReadFile(entry.path()).value());
        }
    }
    std::multiset<std::string> expected(damaged.begin(), damaged.end());
    expected.insert(R"({"saved": 0, "gameMusic": 0.25})");
    EXPECT_EQ(kept, expected);
}

TEST_F(Platform, PreferencesThatThisUserMayNotReadAreReportedAndLeftInPlace)
{
    constexpr uid_t kNobody = 65534;
    constexpr std::string_view kStored = R"({"saved": 1, "gameMusic": 0.25})";
    std::ofstream(file_) << kStored;
    std::filesystem::permissions(file_, std::filesystem::perms::none);
    // Lets the other user create files here, so that finding a single file below shows the store
    // chose not to.
    std::filesystem::permissions(folder_.Path(), std::filesystem::perms::all);
    // The block runs in a child process, so neither the change of user nor the exit touches the
    // other tests. The notices stay in that process too, so they are checked there and the result
    // comes back as the exit code: 0 for success, 1 for a failed check.
    EXPECT_EXIT(
        {
            // The superuser may read any file, so the store is opened as somebody who may not.
            if (geteuid() == 0 && setuid(kNobody) != 0) {
                // A code of its own tells a failed change of user from a failed check.
                std::_Exit(2);
            }
            Preferences store;
            store.Open(file_);
            store.SetFloat("gameMusic", 1);
            const std::vector<std::string> notices = TakeNotices();
            const bool told = notices.size() == 1 && notices[0].find("may not open") != std::string::npos;
            std::_Exit(store.WasUnreadable() && told && store.Save() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // Save reported success, yet nothing was set aside or added.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
    EXPECT_EQ(std::filesystem::status(file_).permissions(), std::filesystem::perms::none);
    EXPECT_EQ(ReadFile(file_), kStored);
}

TEST_F(Platform, ADataFolderBelongsToOneCopyOfTheGameAtATime)
{
    {
        // Holds the folder until the end of this scope. The second opening is refused even within
        // the same process.
        DataFolder first;
        first.Open(folder_.Path());
        EXPECT_THROW(DataFolder().Open(folder_.Path()), FatalError);
    }
    EXPECT_NO_THROW(DataFolder().Open(folder_.Path()));
}

TEST_F(Platform, WithoutAHomeInTheEnvironmentTheSavesGoToTheAccountsHome)
{
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Copied before the environment changes, as the pointer may go stale; afterwards the pointer
    // only tells whether the variable was set.
    const std::string keptDataHome = dataHome ? dataHome : "";
    // It would take precedence over the home folder.
    unsetenv("XDG_DATA_HOME");
    const std::filesystem::path expected =
        std::filesystem::path(getpwuid(getuid())->pw_dir) / ".local/share/Brindlemark/";
    // An empty HOME has to count as a missing one, or the path would become relative.
    for (const char* unset : std::initializer_list<const char*>{"", nullptr}) {
        unset ? setenv("HOME", unset, 1) : unsetenv("HOME");
        EXPECT_EQ(DataFolder::Default("Brindlemark"), expected) << (unset ? "empty" : "unset");
    }
    setenv("HOME", home.c_str(), 1);
    if (dataHome) {
        setenv("XDG_DATA_HOME", keptDataHome.c_str(), 1);
    }
}

TEST_F(Platform, AQuickClickIsSpreadOverTwoFrames)
{
    auto& input = Service<Input>();
    input.PostPointer({0.2f, 0.2f}, true);
    // Both events arrive before a step, so without spreading them a frame would see no button
    // held.
    input.PostPointer({0.2f, 0.2f}, false);
    Step();
    EXPECT_TRUE(input.Pressed() && input.Held() && !input.Released());
    Step();
    EXPECT_TRUE(input.Released() && !input.Held() && !input.Pressed());
}

TEST(Random, AnIntegerDrawIncludesItsFirstBoundAndExcludesItsSecondInEitherOrder)
{
    // The first bound is included whichever is larger: 14 and 10 give 11 to 14. Equal bounds give
    // that number.
    const std::vector<std::tuple<int, int, std::set<int>>> cases{
        {0, 3, {0, 1, 2}}, {14, 10, {11, 12, 13, 14}}, {1, -2, {-1, 0, 1}}, {5, 5, {5}}};
    Random random;
    for (const auto& [a, b, expected] : cases) {
        std::set<int> drawn;
        // With at most four values to find, 200 even draws practically cannot miss one.
        for (int i = 0; i < 200; ++i) {
            drawn.insert(random.Int(a, b));
        }
        EXPECT_EQ(drawn, expected);
    }
}

TEST(Strings, FloatsPrintWithSevenDigitsAndBase64RefusesOtherText)
{
    // The float 3.3f * 3 is not exactly 9.9; seven digits hide the difference.
    for (const auto& [value, text] :
         std::map<float, std::string>{{15, "15"}, {75.5f, "75.5"}, {3.3f * 3, "9.9"}, {1.0f / 3, "0.3333333"}}) {
        EXPECT_EQ(FloatText(value), text);
    }
    EXPECT_EQ(EncodeBase64("zombi"), "em9tYmk=");
    EXPECT_EQ(DecodeBase64("em9tYmk="), "zombi");
    // Missing padding, a foreign character, too much padding, and padding at the front.
    for (const char* text : {"em9tYmk", "em9*Ymk=", "e===", "=m9t"}) {
        EXPECT_FALSE(DecodeBase64(text)) << text;
    }
}

TEST(Strings, TextIsWrappedBetweenWordsAndALongPathAfterASlash)
{
    // "The saved game" has 14 characters and breaks before "game". The line break already in the
    // text is kept.
    EXPECT_EQ(WrappedText("The saved game cannot be read.\nMove it away.", 12),
              "The saved\ngame cannot\nbe read.\nMove it\naway.");
    // The path moves to a new line first and is then split after slashes, since "/home/ivan/" has
    // 11 characters.
    EXPECT_EQ(WrappedText("in /home/ivan/.local/share", 10), "in\n/home/\nivan/\n.local/\nshare");
    // With neither space nor slash to break at, the word is cut at the width.
    EXPECT_EQ(WrappedText("Brindlemark_db", 6), "Brindl\nemark_\ndb");
    // Characters are counted, not bytes.
    EXPECT_EQ(WrappedText("Сохранение не читается", 11), "Сохранение\nне читается");
    EXPECT_EQ(WrappedText("", 5), "");
}

TEST(Yaml, AMistakeIsReportedWithFileAndLine)
{
    const Yaml crate = Yaml::Parse("name: crate\nsize: big\ncolour: red\n", "crate.yaml");
    const auto reports = [](const char* place) {
        return testing::ThrowsMessage<AssetError>(testing::HasSubstr(place));
    };
    EXPECT_THAT([&] { crate.Get<float>("size"); }, reports("crate.yaml:2: "));
    EXPECT_THAT([&] { crate.AllowOnly({"name", "size"}); }, reports("crate.yaml:3: "));
    // A missing key has no line of its own, so the message is checked for its name.
    EXPECT_THAT([&] { crate.Get<int>("weight"); }, reports("weight"));
    EXPECT_THAT([] { Yaml::Parse("a: 1\nb: ]\n", "broken.yaml"); }, reports("broken.yaml:2: "));
}

TEST(Yaml, AliasesEmptyValuesAndQuotesAreReadAsWritten)
{
    const Yaml rotor = Yaml::Parse("front: &blade {length: 3, sides: [8, 12]}\n"
                                   "back: *blade\n"
                                   "none:\n"
                                   "tilde: ~\n"
                                   "quoted: \"null\"\n"
                                   "list: [a, 'b c']\n",
                                   "rotor.yaml");
    // An alias shares the content of its anchor but keeps the key it stands under.
    EXPECT_EQ(rotor["back"].Key(), "back");
    EXPECT_EQ(rotor["back"].Get<int>("length"), 3);
    EXPECT_EQ(rotor["back"]["sides"].AsList<int>(), (std::vector{8, 12}));
    EXPECT_EQ(rotor["front"].Key(), "front");
    for (const char* empty : {"none", "tilde"}) {
        // An empty value is of no kind, and looping over its items does nothing.
        EXPECT_FALSE(rotor[empty].IsScalar() || rotor[empty].IsList() || rotor[empty].IsMap()) << empty;
        EXPECT_TRUE(rotor[empty].Items().empty()) << empty;
    }
    // The quotes make it text, not an empty value.
    EXPECT_EQ(rotor.Get<std::string>("quoted"), "null");
    EXPECT_EQ(rotor["list"].AsList<std::string>(), (std::vector<std::string>{"a", "b c"}));
    // A repeated key is an error, so neither value silently wins.
    EXPECT_THROW(Yaml::Parse("a: 1\na: 2\n", "twice.yaml"), AssetError);
    EXPECT_THROW(Yaml::Parse("a: *nowhere\n", "alias.yaml"), AssetError);
}

} // namespace
} // namespace engine

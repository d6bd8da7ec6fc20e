#include "engine/WorldTest.h"
#include "engine/platform/Assets.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/Strings.h"
#include "engine/platform/Yaml.h"
#include "playtest/TemporaryFolder.h"

#include <fstream>

namespace engine {
namespace {

class Platform : public WorldTest {
protected:
    playtest::TemporaryFolder folder_;
    std::filesystem::path file_ = folder_.Path() / "preferences.json";
};

TEST_F(Platform, PreferencesComeBackAndAFailedSaveSaysSo)
{
    Preferences written;
    written.Open(file_);
    written.SetInt("count", -3);
    written.SetFloat("volume", 0.3f);
    written.SetString("name", "Иван \"กขค\"");
    ASSERT_TRUE(written.Save());

    Preferences read;
    read.Open(file_);
    EXPECT_EQ(read.GetInt("count"), -3);
    EXPECT_EQ(read.GetFloat("volume"), 0.3f);
    EXPECT_EQ(read.GetString("name"), "Иван \"กขค\"");
    EXPECT_EQ(read.GetInt("name", 7), 7);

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
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 2);
}

TEST_F(Platform, ADataFolderBelongsToOneCopyOfTheGameAtATime)
{
    {
        DataFolder first;
        first.Open(folder_.Path());
        EXPECT_THROW(DataFolder().Open(folder_.Path()), FatalError);
    }
    EXPECT_NO_THROW(DataFolder().Open(folder_.Path()));
}

TEST_F(Platform, AQuickClickIsSpreadOverTwoFrames)
{
    auto& input = Service<Input>();
    input.PostPointer({0.2f, 0.2f}, true);
    input.PostPointer({0.2f, 0.2f}, false);
    Step();
    EXPECT_TRUE(input.Pressed() && input.Held() && !input.Released());
    Step();
    EXPECT_TRUE(input.Released() && !input.Held() && !input.Pressed());
}

TEST(Random, AnIntegerDrawIncludesItsFirstBoundAndExcludesItsSecondInEitherOrder)
{
    const std::vector<std::tuple<int, int, std::set<int>>> cases{
        {0, 3, {0, 1, 2}}, {14, 10, {11, 12, 13, 14}}, {1, -2, {-1, 0, 1}}, {5, 5, {5}}};
    Random random;
    for (const auto& [a, b, expected] : cases) {
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) {
            drawn.insert(random.Int(a, b));
        }
        EXPECT_EQ(drawn, expected);
    }
}

TEST(Strings, FloatsPrintWithSevenDigitsAndBase64RefusesOtherText)
{
    for (const auto& [value, text] :
         std::map<float, std::string>{{15, "15"}, {75.5f, "75.5"}, {3.3f * 3, "9.9"}, {1.0f / 3, "0.3333333"}}) {
        EXPECT_EQ(FloatText(value), text);
    }
    EXPECT_EQ(EncodeBase64("zombi"), "em9tYmk=");
    EXPECT_EQ(DecodeBase64("em9tYmk="), "zombi");
    for (const char* text : {"em9tYmk", "em9*Ymk=", "e===", "=m9t"}) {
        EXPECT_FALSE(DecodeBase64(text)) << text;
    }
}

TEST(Strings, TextIsWrappedBetweenWordsAndALongPathIsCut)
{
    EXPECT_EQ(WrappedText("The saved game cannot be read.\nMove it away.", 12),
              "The saved\ngame cannot\nbe read.\nMove it\naway.");
    EXPECT_EQ(WrappedText("in /home/ivan/.local/share", 10), "in\n/home/ivan\n/.local/sh\nare");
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
    EXPECT_THAT([&] { crate.Get<int>("weight"); }, reports("weight"));
    EXPECT_THAT([] { Yaml::Parse("a: 1\nb: ]\n", "broken.yaml"); }, reports("broken.yaml:2: "));
}

} // namespace
} // namespace engine

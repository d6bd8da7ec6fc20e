/*
 * Checks how markup becomes styled runs and how those are laid out and drawn. The parser is tested
 * on its run list and its plain text; the layout on its line count, fitted size and missing
 * glyphs, or on rasterized pixels where only the picture shows the difference.
 */
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

const Rect kNoLimits{};

/// The number of bands of ink that clear rows divide a picture into.
int CountInkBands(const Bitmap& picture)
{
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < picture.size.y; ++y) {
        bool inked = false;
        for (int x = 0; x < picture.size.x; ++x) {
            inked = inked || picture.At(x, y).a > 0;
        }
        // Only the change from a clear row to an inked one counts, so rows of clear, ink, ink,
        // clear, ink give 2, and a band that reaches the last row needs no clear row after it.
        bands += inked && !inBand ? 1 : 0;
        inBand = inked;
    }
    return bands;
}

TEST(RichText, NestedTagsStyleTheirRuns)
{
    const auto runs = ParseRichText("a<b><size=80>b<color=white><size=110%>c</size></color></size></b><br>d", 40);

    // Sizes are stored as factors of the base size 40: 80 gives 2, and the nested 110% gives 1.1,
    // not 2.2, because a percentage refers to the base and not to the enclosing tag.
    EXPECT_THAT(runs, testing::ElementsAre(TextRun{"a"}, TextRun{"b", true, 2}, TextRun{"c", true, 1.1f, kWhite},
                                           TextRun{"\nd"}));
}

TEST(RichText, MalformedTagsNeverFail)
{
    // Stray closing tags vanish, while a tag with an unusable value or no end stays as literal
    // text.
    const std::pair<std::string, std::string> cases[] = {{"combo</voffset>", "combo"},
                                                         {"</b></color></size>x<b>", "x"},
                                                         {"1 < 2 > 0", "1 < 2 > 0"},
                                                         {"<<b>>", "<>"},
                                                         {"<size=nan><size=-3><color=>", "<size=nan><size=-3><color=>"},
                                                         {"<color=red", "<color=red"},
                                                         {"A<BR>B", "A\nB"}};
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(PlainText(markup), shown);
        EXPECT_EQ(PlainText(EscapeRichText(markup)), markup);
    }
}

TEST(TextLayout, ShrinksRatherThanSplitAWordAndReportsWhatCannotFit)
{
    const TextLayout word("Geschwindigkeit", {.size = 60}, {{0, 0}, {300, 200}});
    EXPECT_EQ(word.LineCount(), 1);
    EXPECT_LT(word.FontSize(), 60);
    EXPECT_FALSE(word.Overflows());

    EXPECT_EQ(TextLayout("Go", {.size = 60}, {{0, 0}, {300, 200}}).FontSize(), 60);
    EXPECT_TRUE(TextLayout("far too many words for so small a box", {.size = 60}, {{0, 0}, {90, 40}}).Overflows());
}

TEST(TextLayout, WrapsThaiBetweenWordsAlthoughItHasNoSpaces)
{
    // Text taken for one long word would shrink to fit, so the unchanged size matters as much as
    // the line count.
    const TextLayout layout("เลือกทหารของคุณแล้วเริ่มภารกิจต่อไป", {.font = {Script::Thai}, .size = 50}, {{0, 0}, {320, 600}});

    EXPECT_GT(layout.LineCount(), 1);
    EXPECT_EQ(layout.FontSize(), 50);
}

TEST(TextLayout, LinesNeverTouchAtTheTightestSpacing)
{
    for (const auto& [script, line] : {std::pair{Script::Thai, "ปี้ญู่ที่"}, {Script::LatinCyrillic, "ÄgЙy"}}) {
        const TextStyle style{.font = {script, FontRole::Title}, .size = 100, .lineSpacing = -80};
        const auto bands = [&](const std::string& text) {
            return CountInkBands(TextLayout(text, style, kNoLimits).Rasterize(1).tintable);
        };
        // One line may already hold several bands, as marks can stand clear of their letters. Two
        // lines that touched would merge a band and fall short of twice the count.
        EXPECT_EQ(bands(std::string(line) + "<br>" + line), 2 * bands(line)) << line;
    }
}

TEST(TextLayout, ChineseAndJapaneseHaveTheirOwnGlyphForms)
{
    const auto pixels = [](Script script) {
        return TextLayout("直骨", {.font = {script}}, kNoLimits).Rasterize(1).tintable.pixels;
    };
    EXPECT_TRUE(pixels(Script::Chinese) != pixels(Script::Japanese));
}

TEST(TextLayout, CountsMissingGlyphsAndSurvivesBadBytes)
{
    EXPECT_EQ(TextLayout("Aя ไทย 中 あ 한", {}, kNoLimits).MissingGlyphs(), 0);
    EXPECT_EQ(TextLayout("a\U0010FABC", {}, kNoLimits).MissingGlyphs(), 1);
    // 0xff never occurs in UTF-8 and 0xc3 is a lead byte with nothing after it.
    EXPECT_GT(TextLayout("a\xff\xc3", {.capitals = true}, kNoLimits).Size().x, 0);
}

} // namespace
} // namespace engine

/*
 * Compares the texts of each further language with the English ones, entry by entry. TextsOf
 * gathers a language's lines and tables into one map, and ExpectTranslationOf then checks each
 * pair for emptiness, marks and leftover English.
 */
#include "core/DefaultGameValues.h"
#include "engine/platform/Yaml.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace game {
namespace {

using Texts = std::vector<std::string>;

/// The lines and the tables of a language, by name. The files are read directly, because the game would fill a
/// missing table with the English one.
std::map<std::string, Texts> TextsOf(LanguageType language)
{
    std::map<std::string, Texts> texts{{"lines", DefaultGameValues::GetLanguageFromResourceData(language)}};
    const engine::Yaml tables = engine::Yaml::Load(fmt::format("text/tables_{}.yaml", NameOf(language)));
    for (const engine::Yaml& table : tables.Items()) {
        texts[table.Key()] = table.AsList<std::string>();
    }
    // These tables are left out of the comparison, so they may stay in English or be absent.
    for (const char* untranslated : {"provinceName", "islandName", "packTitle", "equipTitle"}) {
        texts.erase(untranslated);
    }
    return texts;
}

Texts TagsAndPlaceholders(const std::string& text)
{
    static const std::regex kMark("<[^>]*>|@");
    // Yields the matches in order of appearance, so "<b>@</b>" gives "<b>", "@", "</b>", and a
    // translation that swaps two different marks fails.
    return {std::sregex_token_iterator(text.begin(), text.end(), kMark), std::sregex_token_iterator()};
}

void ExpectTranslationOf(const std::string& english, const std::string& text)
{
    static const std::regex kThreeWords("[A-Za-z]{2,} [A-Za-z]{2,} [A-Za-z]{2,}");
    EXPECT_EQ(text.empty(), english.empty());
    EXPECT_EQ(TagsAndPlaceholders(text), TagsAndPlaceholders(english));
    // Looks at the first run of three words of two or more letters; shorter texts, such as names,
    // may be the same in both languages.
    if (std::smatch words; std::regex_search(english, words, kThreeWords)) {
        EXPECT_EQ(text.find(words.str()), std::string::npos) << "left in English";
    }
}

TEST(Translations, EveryLanguageHasEveryTextWithTheSameTagsAndPlaceholders)
{
    const auto english = TextsOf(LanguageType::en);
    for (int number = 1; number < kLanguageCount; ++number) {
        const auto language = static_cast<LanguageType>(number);
        auto translated = TextsOf(language);
        for (const auto& [name, texts] : english) {
            // A table the language lacks is created empty here and fails by its size. The
            // assertion must stop the test, or at() below would throw on a shorter table.
            ASSERT_EQ(translated[name].size(), texts.size()) << NameOf(language) << ' ' << name;
            for (std::size_t entry = 0; entry < texts.size(); ++entry) {
                SCOPED_TRACE(fmt::format("{} {} {}: {}", NameOf(language), name, entry, texts.at(entry)));
                ExpectTranslationOf(texts.at(entry), translated[name].at(entry));
            }
        }
    }
}

} // namespace
} // namespace game

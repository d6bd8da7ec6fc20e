/*
 * Loads the word tables of a language from its file and picks the row that a caller or the current
 * language needs. Other languages are laid over a copy of the English tables, so reading one of
 * them first reads English. Results stay in a cache for the life of the program, and the
 * references handed out point into it.
 */
#include "core/TextTable.h"

#include "core/DefaultGameValues.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Containers.h"
#include "engine/platform/Yaml.h"

#include <fmt/format.h>

#include <map>

namespace game {

namespace {

using Tables = std::map<std::string, TextTable::Row, std::less<>>;

constexpr int kLatinRow = 0;
constexpr int kThaiRow = 1;

const Tables& TablesOf(LanguageType language);

Tables ReadTables(LanguageType language)
{
    const bool isEnglish = language == LanguageType::en;
    Tables tables = isEnglish ? Tables() : TablesOf(LanguageType::en);
    const std::string path = fmt::format("text/tables_{}.yaml", NameOf(language));
    if (!isEnglish && !std::filesystem::exists(engine::AssetPath(path))) {
        return tables;
    }
    const engine::Yaml file = engine::Yaml::Load(path);
    for (const engine::Yaml& table : file.Items()) {
        TextTable::Row& row = tables[table.Key()];
        // Callers index a row by the same entry number in whatever language, so a translation must
        // be as long as the English row. A table unknown to English starts empty here and fails
        // too, unless it has no entries.
        if (!isEnglish && row.size() != table.Items().size()) {
            table.Fail(fmt::format("the English table has {} entries", row.size()));
        }
        row = table.AsList<std::string>();
    }
    return tables;
}

const Tables& TablesOf(LanguageType language)
{
    static std::map<LanguageType, Tables> cache;
    return engine::FindOrMake(cache, language, [language] { return ReadTables(language); });
}

int CountOf(TextTable::Rows rows)
{
    if (rows == TextTable::Rows::ByLanguage) {
        return kLanguageCount;
    }
    // A count is one more than the last row: 2 with Thai, 1 for English alone.
    return 1 + (rows == TextTable::Rows::LatinAndThai ? kThaiRow : kLatinRow);
}

} // namespace

void TextTable::ReadEnglish()
{
    TablesOf(LanguageType::en);
}

const TextTable::Row& TextTable::at(int row) const
{
    if (row < 0 || row >= CountOf(rows_)) {
        throw std::out_of_range(fmt::format("{} has no row {}", name_, row));
    }
    const bool isThai = rows_ == Rows::LatinAndThai && row == kThaiRow;
    // Outside the Thai case the row number itself serves as the language value. A table name that
    // no file gave makes the lookup throw.
    return TablesOf(isThai ? LanguageType::th : static_cast<LanguageType>(row)).at(std::string(name_));
}

const TextTable::Row& TextTable::Current() const
{
    const LanguageType language = Values().Language();
    if (rows_ == Rows::ByLanguage) {
        return at(static_cast<int>(language));
    }
    return at(rows_ == Rows::LatinAndThai && language == LanguageType::th ? kThaiRow : kLatinRow);
}

} // namespace game

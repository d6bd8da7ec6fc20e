#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Words that the rules put together themselves, with a row for each language. The rows are kept in
/// "assets/text/tables_<code>.yaml"; a language without a row of its own shows the English one.
class TextTable {
public:
    using Row = std::vector<std::string>;

    /// How the rows are numbered.
    enum class Rows { ByLanguage, LatinAndThai, EnglishOnly };

    constexpr explicit TextTable(std::string_view name, Rows rows = Rows::ByLanguage) : name_(name), rows_(rows) {}

    /// Reads the English rows, which every language falls back on. Throws an AssetError if their file is damaged.
    static void ReadEnglish();

    const Row& at(int row) const;
    /// The row that the current language reads.
    const Row& Current() const;
    /// An entry in the current language, by number or by enumerator.
    template <class Index>
    const std::string& Text(Index entry) const
    {
        return Current().at(static_cast<std::size_t>(entry));
    }

private:
    std::string_view name_;
    Rows rows_;
};

} // namespace game

/*
 * Parses the layout text of each country into missions, panels and rows, and turns a stored
 * mission into a concrete layout on request. A Reader walks one file from top to bottom: a mission
 * line opens a mission, a panel line opens a panel in it, and other lines add rows to the open
 * panel. Ranges are kept as written and drawn only in Generate, so one table can yield a fresh
 * layout per call. Malformed text ends in an AssetError that names the file and the line.
 */
#include "missions/layouts/LayoutTable.h"

#include "engine/platform/Assets.h"
#include "engine/platform/Random.h"
#include "engine/platform/Strings.h"
#include "missions/layouts/LayoutNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <span>

namespace game {
namespace {

using Words = std::vector<std::string>;

std::string FileOf(std::string_view country)
{
    return fmt::format("layouts/{}.txt", country);
}

// A '#' starts a comment that runs to the line's end; without one, find returns npos and substr
// keeps the whole line. Repeated spaces leave empty words, which are erased so that columns may be
// aligned and a blank line gives no words.
Words WordsOf(std::string_view line)
{
    Words words = engine::Split(engine::Trimmed(line.substr(0, line.find('#'))), ' ');
    std::erase(words, "");
    return words;
}

} // namespace

/// Reads one file, line by line.
class LayoutTable::Reader {
public:
    Reader(LayoutTable& table, std::string_view country) : missions_(table.missions_), country_(country) {}

    void Read(std::string_view text)
    {
        for (const std::string& line : engine::Split(text, '\n')) {
            // Counted before blank lines are skipped, so that errors give the line's true number
            // in the file.
            ++line_;
            const Words words = WordsOf(line);
            if (words.empty()) {
                continue;
            }
            if (words.front() == "mission") {
                ReadMission(words);
            } else if (words.front() == "panel") {
                ReadPanel(words);
            } else {
                ReadRows(words);
            }
        }
        // No further line closes the last panel, so its row count is checked here.
        ClosePanel();
    }

private:
    void ReadMission(const Words& words)
    {
        ClosePanel();
        Require(words.size() == 5, "expected: mission NUMBER LOCATION BOSS_PROP LOOT");
        Mission mission{std::string(country_),
                        Named<LocationTypeName>(kLocationNames, words.at(2)),
                        Named<BossPropName>(kBossPropNames, words.at(3)),
                        {},
                        {}};
        if (words.at(4) != "-") {
            for (const std::string& kind : engine::Split(words.at(4), ',')) {
                mission.loot.push_back({Named<LootType>(kMissionLootNames, kind)});
            }
        }
        // All countries share one map, so a number may occur only once among them. Map entries
        // stay put as others are added, which keeps mission_ valid.
        const auto [entry, isNew] = missions_.emplace(Number(words.at(1)), std::move(mission));
        Require(isNew, "this mission already has a layout");
        mission_ = &entry->second;
    }

    void ReadPanel(const Words& words)
    {
        ClosePanel();
        // ROW_COUNT includes copied rows: after "panel 2 0 5 = 3/1", where panel 3/1 has 4 rows,
        // one more must follow.
        const bool isCopy = words.size() == 6 && words.at(4) == "=";
        Require(words.size() == 4 || isCopy, "expected: panel GROUND ROTATION ROW_COUNT [= MISSION/PANEL]");
        Require(mission_ != nullptr, "a panel needs a mission");
        Panel panel{Number(words.at(1)), Number(words.at(2)), isCopy ? RowsOf(words.at(5)) : std::vector<Row>()};
        // Growing the vector may move the earlier panels, so panel_ is taken anew from each
        // insertion.
        panel_ = &mission_->panels.emplace_back(std::move(panel));
        panelLine_ = line_;
        rowCount_ = Number(words.at(3));
    }

    /// A list of places along the panel makes one row for each.
    void ReadRows(const Words& words)
    {
        Require(words.size() == 5, "expected: KIND AMOUNT SIDE Y ROTATION");
        Require(panel_ != nullptr, "a row needs a panel");
        // "3,7:9" makes two rows, one fixed at 3 and one with a draw bounded by 7 and 9; both
        // count towards ROW_COUNT.
        for (const std::string& y : engine::Split(words.at(3), ',')) {
            panel_->rows.push_back({Named<ScenePropName>(kScenePropNames, words.at(0)), Number(words.at(1)),
                                    Number(words.at(2)), ValueOf(y), ValueOf(words.at(4))});
        }
    }

    void ClosePanel()
    {
        if (panel_ && std::ssize(panel_->rows) != rowCount_) {
            throw engine::AssetError(FileOf(country_), panelLine_,
                                     fmt::format("the panel has {} rows, not {}", panel_->rows.size(), rowCount_));
        }
        panel_ = nullptr;
    }

    // Panels count from 1. The current mission is already in the map but the panel being read is
    // not, so a panel can copy an earlier one of its own mission but never itself. Ranges are
    // copied undrawn, so the copy gets draws of its own.
    std::vector<Row> RowsOf(std::string_view address) const
    {
        const Words parts = engine::Split(address, '/');
        Require(parts.size() == 2, "expected MISSION/PANEL after the =");
        const auto mission = missions_.find(Number(parts.at(0)));
        const int panel = Number(parts.at(1));
        Require(mission != missions_.end() && panel >= 1 && panel <= std::ssize(mission->second.panels),
                "only an earlier panel can be copied");
        return mission->second.panels.at(panel - 1).rows;
    }

    Value ValueOf(std::string_view word) const
    {
        const std::size_t colon = word.find(':');
        if (colon == std::string_view::npos) {
            return {Number(word), std::nullopt};
        }
        return {Number(word.substr(0, colon)), Number(word.substr(colon + 1))};
    }

    int Number(std::string_view word) const
    {
        int number = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // from_chars stops at the first character that does not fit, so "12a" would pass as 12
        // without the check on end.
        if (error != std::errc() || end != word.end()) {
            Fail(fmt::format("\"{}\" is not a whole number", word));
        }
        return number;
    }

    template <class Enum>
    Enum Named(std::span<const std::string_view> names, std::string_view word) const
    {
        const auto found = std::ranges::find(names, word);
        if (found == names.end()) {
            Fail(fmt::format("unknown name \"{}\"", word));
        }
        return static_cast<Enum>(found - names.begin());
    }

    void Require(bool condition, std::string_view reason) const
    {
        if (!condition) {
            Fail(reason);
        }
    }

    [[noreturn]] void Fail(std::string_view reason) const { throw engine::AssetError(FileOf(country_), line_, reason); }

    std::map<int, Mission>& missions_;
    std::string_view country_;
    int line_ = 0;
    Mission* mission_ = nullptr;
    Panel* panel_ = nullptr;
    int panelLine_ = 0;
    int rowCount_ = 0;
};

const LayoutTable& LayoutTable::Campaign()
{
    // Built once. If a file fails to load, the exception leaves the table unbuilt and the next
    // call tries again.
    static const LayoutTable campaign = [] {
        LayoutTable table;
        for (const std::string_view country : kCountries) {
            const std::optional<std::string> text = engine::ReadAsset(FileOf(country));
            if (!text) {
                throw engine::AssetError(FileOf(country), 0, "the file is missing");
            }
            table.Read(country, *text);
        }
        return table;
    }();
    return campaign;
}

void LayoutTable::Read(std::string_view country, std::string_view text)
{
    Reader(*this, country).Read(text);
}

std::vector<int> LayoutTable::Missions() const
{
    std::vector<int> numbers;
    for (const auto& [number, mission] : missions_) {
        numbers.push_back(number);
    }
    return numbers;
}

std::optional<LocationStats> LayoutTable::Generate(std::string_view country, int mission) const
{
    const auto found = missions_.find(mission);
    if (found == missions_.end() || found->second.country != country) {
        return std::nullopt;
    }
    const Mission& written = found->second;
    LocationStats layout{written.location, written.bossProp, written.loot, {}};
    for (const Panel& panel : written.panels) {
        SceneStats scene{panel.sceneNumber, panel.sceneRotation, {}};
        for (const Row& row : panel.rows) {
            // Braces evaluate their items from left to right, which fixes the order of the two
            // draws.
            scene.sceneProps.push_back({row.kind, row.amount, row.side, row.y.Draw(), row.rotation.Draw()});
        }
        layout.locationScene.push_back(std::move(scene));
    }
    return layout;
}

int LayoutTable::Value::Draw() const
{
    return to ? engine::RandomInt(from, *to) : from;
}

} // namespace game

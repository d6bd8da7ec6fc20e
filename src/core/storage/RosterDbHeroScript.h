#pragma once

#include "core/SquadHero.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <utility>
#include <vector>

namespace game {

namespace DataBank {
class TableDb;
struct Row;
} // namespace DataBank

/// Reads and writes the Heroes table, one row for each hero. Every batch clears `heroesDataSaving`.
/// A batch is stored with its save point or not at all; one that fails is logged and goes out with the next.
class RosterDbHeroScript : public engine::Behaviour {
public:
    /// The rows as last read.
    std::vector<SquadHero> rosterDatabaseList;

    /// Throws a FatalError if the save is damaged.
    void FetchRosterData();
    void AddRosterData(const std::vector<HeroPtr>& heroes);
    /// Passes over heroes that have no row.
    void UpdateRosterData(const std::vector<HeroPtr>& heroes);
    void DeleteRosterData(const std::vector<HeroPtr>& heroes);
    /// Writes the whole roster.
    void AddRosterData_old();
    bool HasUnwrittenRows() const { return !unwritten_.empty(); }

private:
    using Write = void (DataBank::TableDb::*)(const DataBank::Row&);

    void WriteBatch(Write write, const std::vector<HeroPtr>& heroes, const std::function<void()>& failed = [] {});
    void WriteUnwrittenRows() const;

    std::vector<std::pair<Write, HeroPtr>> unwritten_;
};

} // namespace game

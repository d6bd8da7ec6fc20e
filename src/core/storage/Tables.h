#pragma once

#include "core/storage/SqliteHelper.h"

namespace game::DataBank {

/// The key of the one row of the Goals table, and of that of the Stats table.
inline constexpr const char* kOnlyKey = "0";

/// A table of payloads by key, which is created if it is missing.
class TableDb : public SqliteHelper {
public:
    /// Inserts the row, or replaces the one with its key.
    void AddData(const Row& row);
    /// An absent key changes nothing.
    void UpdateData(const Row& row);
    void DeleteData(const Row& row);
    std::vector<Row> getAllData() const { return SqliteHelper::getAllData(table_); }
    std::vector<Row> getDataByString(const std::string& id) const;
    std::vector<Row> getLatestTimeStamp() const;
    void deleteDataByString(const std::string& id) { DeleteData({id}); }
    void deleteAllData();

protected:
    TableDb(std::string table, std::string keyColumn, std::string payloadColumn);

private:
    std::string table_;
    std::string keyColumn_;
    std::string payloadColumn_;
};

class GoalsDb : public TableDb {
public:
    static constexpr const char* TABLE_NAME = "Goals";

    GoalsDb() : TableDb(TABLE_NAME, "goalsID", "goal") {}
};

class RosterHeroDb : public TableDb {
public:
    static constexpr const char* TABLE_NAME = "Heroes";

    RosterHeroDb() : TableDb(TABLE_NAME, "rosterID", "hero") {}
};

class StatsDb : public TableDb {
public:
    static constexpr const char* TABLE_NAME = "Stats";

    StatsDb() : TableDb(TABLE_NAME, "statsID", "stats") {}
};

} // namespace game::DataBank

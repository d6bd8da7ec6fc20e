#pragma once

#include "core/storage/SqliteHelper.h"

namespace game::DataBank {

/// The key of the one row of the Goals table, and of that of the Stats table.
inline constexpr const char* kOnlyKey = "0";

/// Only a save point that creates the file calls this: a file without its tables is damage.
void CreateTables(SQLite::Database& file);

/// A table of payloads by key.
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
    static constexpr const char* KEY_COLUMN = "goalsID";
    static constexpr const char* PAYLOAD_COLUMN = "goal";

    GoalsDb() : TableDb(TABLE_NAME, KEY_COLUMN, PAYLOAD_COLUMN) {}
};

class RosterHeroDb : public TableDb {
public:
    static constexpr const char* TABLE_NAME = "Heroes";
    static constexpr const char* KEY_COLUMN = "rosterID";
    static constexpr const char* PAYLOAD_COLUMN = "hero";

    RosterHeroDb() : TableDb(TABLE_NAME, KEY_COLUMN, PAYLOAD_COLUMN) {}
};

class StatsDb : public TableDb {
public:
    static constexpr const char* TABLE_NAME = "Stats";
    static constexpr const char* KEY_COLUMN = "statsID";
    static constexpr const char* PAYLOAD_COLUMN = "stats";

    StatsDb() : TableDb(TABLE_NAME, KEY_COLUMN, PAYLOAD_COLUMN) {}
};

} // namespace game::DataBank

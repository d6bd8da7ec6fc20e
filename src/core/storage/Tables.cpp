/*
 * Builds the SQL for tables of payloads by key and passes it to the base class's Run with the
 * values to bind. Table and column names are formatted into the text, since SQL cannot bind
 * identifiers, while keys and payloads fill the question marks in order. CreateTables takes its
 * names from the same constants as the table classes, so schema and queries agree.
 */
#include "core/storage/Tables.h"

#include "engine/platform/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>

namespace game::DataBank {

void CreateTables(SQLite::Database& file)
{
    for (const auto& [table, keyColumn, payloadColumn] :
         {std::array{GoalsDb::TABLE_NAME, GoalsDb::KEY_COLUMN, GoalsDb::PAYLOAD_COLUMN},
          std::array{RosterHeroDb::TABLE_NAME, RosterHeroDb::KEY_COLUMN, RosterHeroDb::PAYLOAD_COLUMN},
          std::array{StatsDb::TABLE_NAME, StatsDb::KEY_COLUMN, StatsDb::PAYLOAD_COLUMN}}) {
        file.exec(fmt::format(
            "CREATE TABLE IF NOT EXISTS {} ( {} TEXT PRIMARY KEY, {} TEXT, date DATETIME DEFAULT CURRENT_TIMESTAMP )",
            table, keyColumn, payloadColumn));
    }
}

TableDb::TableDb(std::string table, std::string keyColumn, std::string payloadColumn)
    : table_(std::move(table)), keyColumn_(std::move(keyColumn)), payloadColumn_(std::move(payloadColumn))
{
}

void TableDb::AddData(const Row& row)
{
    // Replacing a row writes it anew, so its date falls back to the current time.
    Run(fmt::format("INSERT OR REPLACE INTO {} ( {}, {} ) VALUES ( ?, ? )", table_, keyColumn_, payloadColumn_),
        {row.id, row.payload});
}

void TableDb::UpdateData(const Row& row)
{
    // The payload is bound before the key, as the question marks stand. The date stays as it was.
    Run(fmt::format("UPDATE {} SET {} = ? WHERE {} = ?", table_, payloadColumn_, keyColumn_), {row.payload, row.id});
}

void TableDb::DeleteData(const Row& row)
{
    Run(fmt::format("DELETE FROM {} WHERE {} = ?", table_, keyColumn_), {row.id});
}

std::vector<Row> TableDb::getDataByString(const std::string& id) const
{
    return Run(fmt::format("SELECT * FROM {} WHERE {} = ?", table_, keyColumn_), {id});
}

std::vector<Row> TableDb::getLatestTimeStamp() const
{
    return Run(fmt::format("SELECT * FROM {} ORDER BY date DESC LIMIT 1", table_));
}

void TableDb::deleteAllData()
{
    engine::LogInfo("Tarvik: {}Db:\tDeleting Table", table_);
    SqliteHelper::deleteAllData(table_);
}

} // namespace game::DataBank

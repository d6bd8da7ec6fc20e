#include "core/storage/SqliteHelper.h"

#include "engine/platform/DataFolder.h"
#include "engine/scene/World.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace game::DataBank {

std::filesystem::path SqliteHelper::File()
{
    return engine::Service<engine::DataFolder>().Path() / database_name;
}

SqliteHelper::SqliteHelper()
    : connection_(std::make_unique<SQLite::Database>(File().string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE))
{
    connection_->exec("PRAGMA journal_mode = DELETE");
}

SqliteHelper::~SqliteHelper() = default;

std::vector<Row> SqliteHelper::getAllData(const std::string& table_name) const
{
    if (!Connection().tableExists(table_name)) {
        return {};
    }
    return Run("SELECT * FROM " + table_name + " ORDER BY rowid");
}

void SqliteHelper::deleteAllData(const std::string& table_name)
{
    Run("DROP TABLE IF EXISTS " + table_name);
}

void SqliteHelper::InOneTransaction(const std::function<void()>& write)
{
    SQLite::Transaction transaction(Connection());
    write();
    transaction.commit();
}

void SqliteHelper::CheckIntegrity() const
{
    const std::string verdict = Connection().execAndGet("PRAGMA integrity_check").getString();
    if (verdict != "ok") {
        throw std::runtime_error(verdict);
    }
}

void SqliteHelper::close()
{
    connection_.reset();
}

std::vector<Row> SqliteHelper::Run(const std::string& statement, const std::vector<std::string>& values) const
{
    SQLite::Statement query(Connection(), statement);
    int parameter = 0;
    for (const std::string& value : values) {
        query.bind(++parameter, value);
    }
    std::vector<Row> rows;
    while (query.executeStep()) {
        rows.push_back(
            {query.getColumn(0).getString(), query.getColumn(1).getString(), query.getColumn(2).getString()});
    }
    return rows;
}

SQLite::Database& SqliteHelper::Connection() const
{
    if (!connection_) {
        throw std::logic_error("the database is closed");
    }
    return *connection_;
}

} // namespace game::DataBank

/*
 * Opens the save file and runs SQL on it. A SavePointConnection opens a connection, begins a
 * transaction and then places the connection in a static slot. A SqliteHelper made meanwhile takes
 * it from there and sees the rows not yet committed, while one made at other times opens its own.
 * Without a Commit, the end of the save point rolls everything back.
 */
#include "core/storage/SqliteHelper.h"

#include "core/storage/Tables.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/World.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>

namespace game::DataBank {

namespace {

/// The connection of the open save point, if there is one.
std::shared_ptr<SQLite::Database>& Shared()
{
    static std::shared_ptr<SQLite::Database> shared;
    return shared;
}

// A constructor that throws leaves no object to ask, so its error is kept here for OpenError.
int& LastOpenError()
{
    static int error = 0;
    return error;
}

std::shared_ptr<SQLite::Database> Open(int mode)
{
    auto connection = std::make_shared<SQLite::Database>(SqliteHelper::File().string(), mode);
    // This mode keeps the rollback journal in a `-journal` file beside the database, the name that
    // Abandon removes.
    connection->exec("PRAGMA journal_mode = DELETE");
    return connection;
}

} // namespace

std::filesystem::path SqliteHelper::File()
{
    return engine::Service<engine::DataFolder>().Path() / database_name;
}

SqliteHelper::SqliteHelper() : connection_(Shared() ? Shared() : Open(SQLite::OPEN_READWRITE)) {}

SqliteHelper::~SqliteHelper() = default;

std::vector<Row> SqliteHelper::getAllData(const std::string& table_name) const
{
    if (!Connection().tableExists(table_name)) {
        throw std::runtime_error(fmt::format("the table {} is missing", table_name));
    }
    return Run("SELECT * FROM " + table_name + " ORDER BY rowid");
}

// Drops the table itself, not just its rows: getAllData throws until it is created again.
void SqliteHelper::deleteAllData(const std::string& table_name)
{
    Run("DROP TABLE IF EXISTS " + table_name);
}

void SqliteHelper::CheckIntegrity() const
{
    // The check yields one row, `ok`, or a row for each problem, of which the first becomes the
    // message.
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

SavePointConnection::SavePointConnection()
{
    if (Shared()) {
        throw std::logic_error("a save point is already open");
    }
    std::error_code ignored;
    created_ = !std::filesystem::exists(SqliteHelper::File(), ignored);
    try {
        connection_ = Open(SQLite::OPEN_READWRITE | (created_ ? SQLite::OPEN_CREATE : 0));
        transaction_ = std::make_unique<SQLite::Transaction>(*connection_);
        if (created_) {
            CreateTables(*connection_);
        }
    } catch (...) {
        // Read before Abandon closes the connection. Abandon is called by hand because the
        // destructor does not run when the constructor throws.
        LastOpenError() = connection_ ? sqlite3_system_errno(connection_->getHandle()) : errno;
        Abandon();
        throw;
    }
    Shared() = connection_;
}

SavePointConnection::~SavePointConnection()
{
    Abandon();
}

void SavePointConnection::Abandon()
{
    if (Shared() == connection_) {
        Shared().reset();
    }
    // The transaction goes first, as its rollback needs the open connection.
    transaction_.reset();
    connection_.reset();
    // Left behind, a new file without a commit would count as a save that lacks its tables.
    if (created_ && !committed_) {
        std::error_code ignored;
        std::filesystem::remove(SqliteHelper::File(), ignored);
        std::filesystem::remove(SqliteHelper::File().string() + "-journal", ignored);
    }
}

void SavePointConnection::Commit()
{
    transaction_->commit();
    // Reached only if the commit did not throw, so after a failed one Abandon still removes a new
    // file.
    committed_ = true;
}

int SavePointConnection::SystemError() const
{
    return sqlite3_system_errno(connection_->getHandle());
}

int SavePointConnection::OpenError()
{
    return LastOpenError();
}

} // namespace game::DataBank

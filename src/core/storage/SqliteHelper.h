#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace game::DataBank {

/// Every table has these three columns.
struct Row {
    std::string id;
    std::string payload;
    std::string dateCreated;
};

/// One connection to the save file, open for one read or one batch of writes. Errors of the database are thrown.
class SqliteHelper {
public:
    static constexpr const char* database_name = "Brindlemark_db";

    static std::filesystem::path File();

    SqliteHelper();
    SqliteHelper(const SqliteHelper&) = delete;
    SqliteHelper& operator=(const SqliteHelper&) = delete;
    virtual ~SqliteHelper();

    /// In the order of their insertion. A table that does not exist has none.
    std::vector<Row> getAllData(const std::string& table_name) const;
    void deleteAllData(const std::string& table_name);
    /// Stores all that `write` does, or none of it if it throws or the program is killed.
    void InOneTransaction(const std::function<void()>& write);
    /// Throws unless the whole file is sound.
    void CheckIntegrity() const;
    void close();

protected:
    /// Each "?" of the statement takes the next value.
    std::vector<Row> Run(const std::string& statement, const std::vector<std::string>& values = {}) const;

private:
    SQLite::Database& Connection() const;

    std::unique_ptr<SQLite::Database> connection_;
};

} // namespace game::DataBank

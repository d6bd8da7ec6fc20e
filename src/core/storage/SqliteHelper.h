#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace SQLite {
class Database;
class Transaction;
} // namespace SQLite

namespace game::DataBank {

/// Every table has these three columns.
struct Row {
    std::string id;
    std::string payload;
    std::string dateCreated;
};

/// One connection to the save file, or a share of the one that the open save point writes through. It never creates
/// the file: only a save point does. Errors of the database are thrown.
class SqliteHelper {
public:
    static constexpr const char* database_name = "Brindlemark_db";

    static std::filesystem::path File();

    SqliteHelper();
    SqliteHelper(const SqliteHelper&) = delete;
    SqliteHelper& operator=(const SqliteHelper&) = delete;
    virtual ~SqliteHelper();

    /// In the order of their insertion. A table that does not exist is damage, and throws.
    std::vector<Row> getAllData(const std::string& table_name) const;
    void deleteAllData(const std::string& table_name);
    /// Throws unless the whole file is sound.
    void CheckIntegrity() const;
    void close();

protected:
    /// Each "?" of the statement takes the next value.
    std::vector<Row> Run(const std::string& statement, const std::vector<std::string>& values = {}) const;

private:
    friend class SavePointConnection;

    SQLite::Database& Connection() const;

    std::shared_ptr<SQLite::Database> connection_;
};

/// The one connection of an open save point, with its transaction: every SqliteHelper made meanwhile shares it.
/// It creates the file, with its tables, when there is none.
class SavePointConnection {
public:
    SavePointConnection();
    SavePointConnection(const SavePointConnection&) = delete;
    SavePointConnection& operator=(const SavePointConnection&) = delete;
    /// Rolls back what was not committed; a file that this one created and never committed to is removed.
    ~SavePointConnection();

    bool Created() const { return created_; }
    void Commit();
    /// The operating system's code of the last error, which tells a full disk from a locked folder.
    int SystemError() const;
    /// The same for the last save point that could not even be opened.
    static int OpenError();

private:
    void Abandon();

    std::shared_ptr<SQLite::Database> connection_;
    std::unique_ptr<SQLite::Transaction> transaction_;
    bool created_ = false;
    bool committed_ = false;
};

} // namespace game::DataBank

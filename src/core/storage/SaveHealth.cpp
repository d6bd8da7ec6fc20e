/*
 * Sorts failed writes into the troubles the player is told of and keeps the latest outcome for
 * each store. TroubleOf tries the database's busy codes first, then the system's error, and last
 * the database's other codes turned into system errors. TakeNews compares the current trouble with
 * the one last told, so an unchanged trouble is handed out once.
 */
#include "core/storage/SaveHealth.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <cerrno>
#include <system_error>

namespace game {
namespace {

/// The system's word for what the database reports, so that one table tells both kinds of failure apart.
int SystemErrorOf(int databaseCode)
{
    switch (databaseCode) {
    case SQLITE_FULL:
        return ENOSPC;
    case SQLITE_READONLY:
        return EROFS;
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return EACCES;
    default:
        return 0;
    }
}

} // namespace

SaveTrouble TroubleOf(const std::exception& error, int systemError)
{
    const auto* database = dynamic_cast<const SQLite::Exception*>(&error);
    const int code = database ? database->getErrorCode() & 0xff : SQLITE_OK;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        return SaveTrouble::inUse;
    }
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        return TroubleOf(system->code());
    }
    // Code 0 comes out as `other`, which moves on to the database's code: SQLITE_FULL with system
    // error 0 becomes ENOSPC and so diskFull.
    if (const SaveTrouble trouble = TroubleOf(std::error_code(systemError, std::generic_category()));
        trouble != SaveTrouble::other) {
        return trouble;
    }
    return TroubleOf(std::error_code(SystemErrorOf(code), std::generic_category()));
}

SaveTrouble TroubleOf(const std::error_code& error)
{
    switch (error.value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveTrouble::diskFull;
    case EROFS:
        return SaveTrouble::readOnly;
    case EACCES:
    case EPERM:
        return SaveTrouble::noPermission;
    default:
        return SaveTrouble::other;
    }
}

SaveTrouble SaveHealth::Trouble() const
{
    for (const SaveTrouble trouble : troubles_) {
        if (trouble != SaveTrouble::none) {
            return trouble;
        }
    }
    return SaveTrouble::none;
}

std::optional<SaveTrouble> SaveHealth::TakeNews()
{
    const SaveTrouble now = Trouble();
    // After diskFull is told, a second call gives nothing; once both stores report `none`, the
    // next gives `none`.
    if (now == told_) {
        return std::nullopt;
    }
    told_ = now;
    return now;
}

} // namespace game

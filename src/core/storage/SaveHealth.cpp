#include "core/storage/SaveHealth.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <cerrno>
#include <system_error>

namespace game {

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
    if (const SaveTrouble trouble = TroubleOf(std::error_code(systemError, std::generic_category()));
        trouble != SaveTrouble::other) {
        return trouble;
    }
    switch (code) {
    case SQLITE_FULL:
        return SaveTrouble::diskFull;
    case SQLITE_READONLY:
        return SaveTrouble::readOnly;
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return SaveTrouble::noPermission;
    default:
        return SaveTrouble::other;
    }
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
    if (now == told_) {
        return std::nullopt;
    }
    told_ = now;
    return now;
}

} // namespace game

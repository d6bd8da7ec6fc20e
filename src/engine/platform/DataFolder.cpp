/*
 * Picks the folder for saved games and claims it for one running copy. The claim is a lock on the
 * folder itself, held through a descriptor that the destructor closes. Open() takes the lock
 * before it opens the preferences, so a second copy stops before it touches them.
 */
#include "engine/platform/DataFolder.h"

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace engine {

DataFolder::~DataFolder()
{
    if (lock_ >= 0) {
        // Closing the descriptor gives up the lock.
        close(lock_);
    }
}

std::filesystem::path DataFolder::Default(const char* program)
{
    // Without a home in the environment the desktop's rule would give a folder under the root; the user's home in the
    // account database is the platform's own answer.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if ((!dataHome || *dataHome != '/') && (!home || *home == '\0')) {
        const passwd* account = getpwuid(getuid());
        if (!account || !account->pw_dir || *account->pw_dir != '/') {
            throw FatalError("There is no folder for saved games: this user has no home folder.\n\nSet HOME, or name a "
                             "folder with --data-dir.");
        }
        // The empty last part ends the path in a slash, as SDL's own answer below does.
        return std::filesystem::path(account->pw_dir) / ".local" / "share" / program / "";
    }
    // SDL allocates this string, so SDL_free must release it.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", program), &SDL_free);
    if (!path) {
        throw FatalError(
            fmt::format("There is no folder for saved games ({}). Name one with --data-dir.", SDL_GetError()));
    }
    return path.get();
}

void DataFolder::Open(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Close-on-exec keeps a program started from here from inheriting the descriptor, and with it
    // the lock.
    lock_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) {
        // A failure to make the folder explains more than the failed open that follows from it.
        const std::string reason = error ? error.message() : std::generic_category().message(errno);
        throw FatalError(fmt::format("The data folder {} cannot be used: {}.\n\nLet this user write to it, or name "
                                     "another folder with --data-dir.",
                                     folder.string(), reason));
    }
    // LOCK_NB makes a held lock fail at once instead of waiting for the other copy to end.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FatalError(fmt::format("The game is already running with the data folder {}.\n\nClose the other copy "
                                     "first, or name another folder with --data-dir.",
                                     folder.string()));
    }
    path_ = folder;
    Service<Preferences>().Open(folder / "preferences.json");
}

} // namespace engine

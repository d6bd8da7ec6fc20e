#include "engine/platform/DataFolder.h"

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

DataFolder::~DataFolder()
{
    if (lock_ >= 0) {
        close(lock_);
    }
}

std::filesystem::path DataFolder::Default(const char* program)
{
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
    lock_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) {
        const std::string reason = error ? error.message() : std::generic_category().message(errno);
        throw FatalError(fmt::format("The data folder {} cannot be used: {}.\n\nLet this user write to it, or name "
                                     "another folder with --data-dir.",
                                     folder.string(), reason));
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FatalError(fmt::format("The game is already running with the data folder {}.\n\nClose the other copy "
                                     "first, or name another folder with --data-dir.",
                                     folder.string()));
    }
    path_ = folder;
    Service<Preferences>().Open(folder / "preferences.json");
}

} // namespace engine

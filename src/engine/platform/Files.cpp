/*
 * Reads a whole file into memory, and replaces one by way of a synced draft that is renamed over
 * it.
 */
#include "engine/platform/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    const std::ifstream stream(file, std::ios::binary);
    // An empty file gives an empty string; only one that cannot be opened gives nothing.
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void ReplaceFile(const std::filesystem::path& file, std::string_view content)
{
    // A link stays a link: the file it leads to is the one replaced.
    std::error_code noLink;
    const std::filesystem::path target =
        std::filesystem::is_symlink(file, noLink) ? std::filesystem::weakly_canonical(file) : file;
    // The draft shares the target's folder, so that the rename stays within one file system.
    const std::string draft = target.string() + ".new";
    const auto fail = [&draft](int error) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw std::system_error(error, std::generic_category(), draft);
    };
    int error = 0;
    {
        const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(draft.c_str(), "wb"), &std::fclose);
        // fsync sees only what fflush has handed to the system, and it must end before the rename,
        // or a crash could leave the new name on incomplete data.
        if (!stream || std::fwrite(content.data(), 1, content.size(), stream.get()) != content.size() ||
            std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0) {
            // Taken before fclose can change errno. EIO stands in for 0, which would read as
            // success below.
            error = errno != 0 ? errno : EIO;
        }
    }
    if (error != 0) {
        fail(error);
    }
    std::error_code renamed;
    std::filesystem::rename(draft, target, renamed);
    if (renamed) {
        fail(renamed.value());
    }
}

} // namespace engine

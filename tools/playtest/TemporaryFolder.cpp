/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it on
 * destruction, ignoring errors there because a destructor must not throw.
 */
#include "playtest/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace playtest {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "brindlemark-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace playtest

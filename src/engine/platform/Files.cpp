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
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void ReplaceFile(const std::filesystem::path& file, std::string_view content)
{
    const std::string draft = file.string() + ".new";
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(draft.c_str(), "wb"), &std::fclose);
    if (!stream || std::fwrite(content.data(), 1, content.size(), stream.get()) != content.size() ||
        std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0) {
        throw std::system_error(errno, std::generic_category(), draft);
    }
    std::filesystem::rename(draft, file);
}

} // namespace engine

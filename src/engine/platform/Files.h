#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Writes beside the file, syncs and renames, so that a crash leaves the old content or the new. A symbolic link is
/// written through. Throws a system_error on failure, and leaves no draft behind.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

} // namespace engine

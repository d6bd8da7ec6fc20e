#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A missing or malformed asset, as "file:line: reason".
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, int line, std::string_view reason);
};

/// The folder that holds "assets" and what the build renders from it: beside the program, or under its prefix.
const std::filesystem::path& ProgramDataFolder();
/// Paths are relative to the assets folder, such as "models/crate.yaml".
std::filesystem::path AssetPath(std::string_view path);
std::optional<std::string> ReadAsset(std::string_view path);
/// The files under a folder with that extension, sorted, as names without the folder and the extension.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension);

/// The text resource "text/NAME.txt".
std::optional<std::string> LoadTextResource(std::string_view name);

/// The words for the player when the program's own file is damaged or missing: the place and reason, what to do, and
/// that the save is safe.
std::string DamagedAssetMessage(std::string_view placeAndReason);

/// Logs, once for each, that a model, an image or a sound does not exist.
void ReportMissingAsset(std::string_view kind, std::string_view name);

} // namespace engine

/*
 * Finds the program's assets on disk, reads and lists them, and words the reports of damaged or
 * missing ones. ProgramDataFolder() works the root out once, and AssetPath() builds the paths on
 * it for the readers and the listing. A file that cannot be opened comes back as an empty
 * optional, not as an exception.
 */
#include "engine/platform/Assets.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Strings.h"

#include <algorithm>
#include <set>

namespace engine {

namespace fs = std::filesystem;

AssetError::AssetError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, reason))
{
}

const fs::path& ProgramDataFolder()
{
    // With /opt/game/assets present, /opt/game/game gives /opt/game; without assets beside it,
    // /usr/bin/game gives /usr/share/game.
    static const fs::path folder = [] {
        const fs::path program = fs::read_symlink("/proc/self/exe");
        const fs::path beside = program.parent_path();
        return fs::exists(beside / "assets") ? beside : beside.parent_path() / "share" / program.filename();
    }();
    return folder;
}

fs::path AssetPath(std::string_view path)
{
    return ProgramDataFolder() / "assets" / path;
}

std::optional<std::string> ReadAsset(std::string_view path)
{
    return ReadFile(AssetPath(path));
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension)
{
    const fs::path root = AssetPath(folder);
    // The dummy name makes "yaml" and ".yaml" both come out as ".yaml", the form that extension()
    // returns below.
    const fs::path wanted = fs::path("name").replace_extension(extension).extension();
    std::vector<std::string> names;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, absent)) {
        if (entry.path().extension() == wanted) {
            // Under "models", models/props/crate.yaml becomes "props/crate".
            names.push_back(entry.path().lexically_relative(root).replace_extension());
        }
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> LoadTextResource(std::string_view name)
{
    return ReadAsset(fmt::format("text/{}.txt", name));
}

std::string DamagedAssetMessage(std::string_view placeAndReason)
{
    return fmt::format(
        "A file of the game is damaged or missing:\n{}\n\nReinstall the game to mend it. Your saved game "
        "has not been touched.",
        Trimmed(placeAndReason));
}

void ReportMissingAsset(std::string_view kind, std::string_view name)
{
    // The whole message is the key, so the same name is logged again for another kind.
    static std::set<std::string> reported;
    if (const auto [line, isNew] = reported.insert(fmt::format("there is no {} \"{}\"", kind, name)); isNew) {
        LogError("{}", *line);
    }
}

} // namespace engine

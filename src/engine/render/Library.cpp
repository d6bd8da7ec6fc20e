/*
 * Splits an entry's name at its last slash into a file and a key, and keeps the loaded files in a
 * map for the rest of the run, so that the pointers it hands out stay valid.
 */
#include "engine/render/Library.h"

#include "engine/platform/Assets.h"
#include "engine/platform/Containers.h"

#include <fmt/format.h>

#include <map>
#include <optional>

namespace engine {

const Yaml* FindLibraryFile(std::string_view folder, std::string_view name)
{
    static std::map<std::string, std::optional<Yaml>> files;
    const std::string path = fmt::format("{}/{}.yaml", folder, name);
    // A missing file is remembered as an empty optional, so the disk is not asked again.
    const std::optional<Yaml>& file = FindOrMake(files, path, [&] {
        return std::filesystem::is_regular_file(AssetPath(path)) ? std::optional(Yaml::Load(path)) : std::nullopt;
    });
    return file ? &*file : nullptr;
}

const Yaml* FindLibraryEntry(std::string_view folder, std::string_view name)
{
    const Yaml* file = FindLibraryFile(folder, FolderOf(name));
    return file ? file->Find(LastWordOf(name)) : nullptr;
}

std::string_view FolderOf(std::string_view name)
{
    const std::size_t slash = name.rfind('/');
    return name.substr(0, slash == std::string_view::npos ? 0 : slash);
}

std::string_view LastWordOf(std::string_view name)
{
    // Without a slash, npos + 1 wraps round to 0 and the whole name is returned.
    return name.substr(name.rfind('/') + 1);
}

} // namespace engine

#pragma once

#include "engine/platform/Yaml.h"

#include <string_view>

// Authored files that hold many named entries. Each is read once.
namespace engine {

/// The file "FOLDER/NAME.yaml", or null when there is none.
const Yaml* FindLibraryFile(std::string_view folder, std::string_view name);
/// "army/green" is the entry `green` of "FOLDER/army.yaml". Null when there is none.
const Yaml* FindLibraryEntry(std::string_view folder, std::string_view name);

/// What stands before and after the last "/" of a name.
std::string_view FolderOf(std::string_view name);
std::string_view LastWordOf(std::string_view name);

} // namespace engine

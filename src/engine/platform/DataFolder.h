#pragma once

#include <filesystem>

namespace engine {

/// The folder that holds the player's saves (a service).
class DataFolder {
public:
    DataFolder() = default;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// The place that the desktop gives this user for the named program.
    static std::filesystem::path Default(const char* program);

    /// Makes the folder, claims it and opens the preference store in it.
    /// Throws a FatalError if that fails or another copy of the program holds it.
    void Open(const std::filesystem::path& folder);
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    int lock_ = -1;
};

} // namespace engine

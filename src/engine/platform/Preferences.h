#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace engine {

/// The preference store (a service): one JSON object from key to number or text.
/// Until it is opened it lives in memory only. A read of the wrong type gives the fallback.
/// The player is told once whenever a file that was there is not used: a damaged one is kept under a name of its own,
/// never over an earlier copy, and one that this user may not read is left in place and not written.
class Preferences {
public:
    /// A damaged file is set aside, and the store starts empty.
    void Open(const std::filesystem::path& file);
    /// Whether a file was there whose settings are not used.
    bool WasUnreadable() const { return wasUnreadable_; }
    /// Whether the store holds what a file gave it.
    bool WasRead() const { return wasRead_; }
    /// Sets aside a file that reads but cannot be used, for the reason given, and empties the store.
    void SetAside(std::string_view reason);

    bool Has(const std::string& key) const { return values_.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    void SetInt(const std::string& key, int value) { values_[key] = value; }
    void SetFloat(const std::string& key, float value) { values_[key] = value; }
    void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }

    /// Replaces the file in one step, through a symbolic link. A failure is logged, leaves the old file whole and
    /// gives false.
    bool Save() const;
    /// Why the last Save failed, or nothing since it worked.
    std::error_code SaveError() const { return saveError_; }

private:
    std::filesystem::path file_;
    std::map<std::string, std::variant<int, float, std::string>> values_;
    bool wasUnreadable_ = false;
    bool wasRead_ = false;
    bool mayNotRead_ = false;
    mutable std::error_code saveError_;
};

} // namespace engine

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <variant>

namespace engine {

/// The preference store (a service): one JSON object from key to number or text.
/// Until it is opened it lives in memory only. A read of the wrong type gives the fallback.
class Preferences {
public:
    /// An unreadable file is renamed aside, and the store starts empty.
    void Open(const std::filesystem::path& file);
    bool WasUnreadable() const { return wasUnreadable_; }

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
    mutable std::error_code saveError_;
};

} // namespace engine

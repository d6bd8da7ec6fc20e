#include "engine/platform/Preferences.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

template <class T>
bool Fits(const nlohmann::json& number)
{
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

} // namespace

void Preferences::Open(const std::filesystem::path& file)
{
    file_ = file;
    values_.clear();
    std::error_code ignored;
    wasUnreadable_ = false;
    if (!std::filesystem::exists(file, ignored)) {
        return;
    }
    const auto stored = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
    if (!stored.is_object()) {
        const std::string aside = file.string() + ".unreadable";
        LogWarning("{} cannot be read; it is kept as {}", file.string(), aside);
        std::filesystem::rename(file, aside, ignored);
        wasUnreadable_ = true;
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            SetString(key, value.get<std::string>());
        } else if (value.is_number_integer() && Fits<int>(value)) {
            SetInt(key, value.get<int>());
        } else if (value.is_number() && Fits<float>(value)) {
            SetFloat(key, value.get<float>());
        }
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const
{
    const int* value = Has(key) ? std::get_if<int>(&values_.at(key)) : nullptr;
    return value ? *value : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const
{
    if (!Has(key) || std::holds_alternative<std::string>(values_.at(key))) {
        return fallback;
    }
    const float* value = std::get_if<float>(&values_.at(key));
    return value ? *value : static_cast<float>(GetInt(key));
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const
{
    const std::string* value = Has(key) ? std::get_if<std::string>(&values_.at(key)) : nullptr;
    return value ? *value : fallback;
}

bool Preferences::Save() const
{
    // A document of floats writes 1.4 as "1.4".
    using Document = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
    if (file_.empty()) {
        return true;
    }
    auto document = Document::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    try {
        ReplaceFile(file_, document.dump(2, ' ', false, Document::error_handler_t::replace) + "\n");
        saveError_.clear();
        return true;
    } catch (const std::system_error& error) {
        LogError("the preferences were not saved: {}", error.what());
        saveError_ = error.code();
        return false;
    }
}

} // namespace engine

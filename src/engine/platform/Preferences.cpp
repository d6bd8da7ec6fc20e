/*
 * Keeps settings as one flat JSON object of strings, integers and floats, held in memory between
 * Open() and Save(). Open() sorts a file into missing, forbidden, damaged or read, and sets its
 * flags to match. A damaged file is renamed out of the way; a forbidden one stays in place, and
 * Save() then writes nothing. The getters return the fallback for a key that is absent or holds a
 * kind they cannot use.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace engine {
namespace {

// Compares as double, which holds every int and float exactly, so 3000000000 is seen not to fit an
// int.
template <class T>
bool Fits(const nlohmann::json& number)
{
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

/// The first of "preferences.json.unreadable", "preferences.json.unreadable-2"... that is not taken.
std::filesystem::path FreeNameBeside(const std::filesystem::path& file)
{
    const std::string stem = file.string() + ".unreadable";
    std::filesystem::path name = stem;
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link counts as a taken name too.
    for (int copy = 2; std::filesystem::symlink_status(name, ignored).type() != std::filesystem::file_type::not_found;
         ++copy) {
        name = fmt::format("{}-{}", stem, copy);
    }
    return name;
}

} // namespace

void Preferences::Open(const std::filesystem::path& file)
{
    file_ = file;
    // All of this is reset so that opening another file keeps nothing of the earlier one.
    values_.clear();
    wasUnreadable_ = false;
    wasRead_ = false;
    mayNotRead_ = false;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return;
    }
    // Only a refusal of access ends here, since such a file may be intact and must not be set
    // aside as damaged.
    if (access(file.c_str(), R_OK) != 0 && (errno == EACCES || errno == EPERM)) {
        mayNotRead_ = true;
        wasUnreadable_ = true;
        PostNotice(fmt::format("Your settings could not be read: this user may not open {}.\n\nThe game starts with "
                               "the usual settings, and leaves the file as it is. Changes to the settings are not kept "
                               "until the file can be read.",
                               file.string()));
        return;
    }
    // With exceptions off, a parse error gives a discarded value, which is no object. A failed
    // read is passed on as empty text and ends the same way.
    const auto stored = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
    if (!stored.is_object()) {
        SetAside("the file is damaged");
        return;
    }
    wasRead_ = true;
    for (const auto& [key, value] : stored.items()) {
        // Integers are tried before floats, and one too large for int falls through: 7 is stored
        // as an int, 3000000000 as a float. Other kinds, such as true or null, are skipped.
        if (value.is_string()) {
            SetString(key, value.get<std::string>());
        } else if (value.is_number_integer() && Fits<int>(value)) {
            SetInt(key, value.get<int>());
        } else if (value.is_number() && Fits<float>(value)) {
            SetFloat(key, value.get<float>());
        }
    }
}

void Preferences::SetAside(std::string_view reason)
{
    // The name has to be free, since a rename would overwrite an older copy.
    const std::filesystem::path aside = FreeNameBeside(file_);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    values_.clear();
    wasUnreadable_ = true;
    wasRead_ = false;
    // When the rename failed, the notice does not claim that the old file was kept.
    PostNotice(error ? fmt::format("Your settings could not be read ({}), so they were reset.", reason)
                     : fmt::format("Your settings could not be read ({}), so they were reset.\n\nThe old file is kept "
                                   "as {}.",
                                   reason, aside.string()));
}

int Preferences::GetInt(const std::string& key, int fallback) const
{
    const int* value = Has(key) ? std::get_if<int>(&values_.at(key)) : nullptr;
    return value ? *value : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const
{
    // Strings have to leave here, because the GetInt() call below is not given this fallback.
    if (!Has(key) || std::holds_alternative<std::string>(values_.at(key))) {
        return fallback;
    }
    // An integer is converted: a 2 in the file was stored as an int, and comes back as 2.0.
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
    // A file that this user may not read is the player's to mend, and is not replaced by the usual settings.
    if (file_.empty() || mayNotRead_) {
        // Having nothing to write counts as success, so callers see no error.
        return true;
    }
    auto document = Document::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    try {
        // Text that is not valid UTF-8 gets replacement characters; the default handler would
        // throw an exception that is not caught below.
        ReplaceFile(file_, document.dump(2, ' ', false, Document::error_handler_t::replace) + "\n");
        // Clears an earlier failure, so that the stored error tells of the last attempt only.
        saveError_.clear();
        return true;
    } catch (const std::system_error& error) {
        LogError("the preferences were not saved: {}", error.what());
        saveError_ = error.code();
        return false;
    }
}

} // namespace engine

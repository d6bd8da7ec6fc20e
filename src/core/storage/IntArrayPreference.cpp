/*
 * Packs integers into bytes for the text-based preference store and unpacks them again. Reading
 * checks the length first and then the type byte before it rebuilds the values.
 */
#include "core/storage/IntArrayPreference.h"

#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Strings.h"
#include "engine/scene/World.h"

#include <climits>

namespace game {

namespace {

constexpr char kInt32Type = 1;
constexpr std::size_t kValueBytes = 4;

} // namespace

void SetIntArray(const std::string& key, const std::vector<int>& values)
{
    std::string bytes(1, kInt32Type);
    for (const int value : values) {
        for (std::size_t byte = 0; byte < kValueBytes; ++byte) {
            // The lowest byte goes first: 258 becomes 2, 1, 0, 0. The unsigned cast gives negative
            // values a plain bit pattern, so -1 becomes four bytes of 255.
            bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> CHAR_BIT * byte);
        }
    }
    engine::Service<engine::Preferences>().SetString(key, engine::EncodeBase64(bytes));
}

std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize)
{
    const auto& store = engine::Service<engine::Preferences>();
    std::vector<int> values;
    if (!store.Has(key)) {
        values.assign(defaultSize, defaultValue);
        return values;
    }
    const std::string bytes = engine::DecodeBase64(store.GetString(key)).value_or("");
    // One type byte plus four for each value leaves a remainder of 1: three values make 13 bytes.
    // Text that fails to decode becomes empty and is refused here, so the front byte read below
    // exists.
    if (bytes.size() % kValueBytes != 1) {
        engine::LogError("Corrupt preference file for {}", key);
        return values;
    }
    if (bytes.front() != kInt32Type) {
        engine::LogError("{} is not a Int32 array", key);
        return values;
    }
    for (std::size_t start = 1; start < bytes.size(); start += kValueBytes) {
        std::uint32_t value = 0;
        for (std::size_t byte = 0; byte < kValueBytes; ++byte) {
            // Without the unsigned char, a byte above 127 could spread its sign over the higher
            // bits.
            value |= std::uint32_t{static_cast<unsigned char>(bytes.at(start + byte))} << CHAR_BIT * byte;
        }
        values.push_back(static_cast<int>(value));
    }
    return values;
}

} // namespace game

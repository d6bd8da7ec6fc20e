#pragma once

#include <string_view>

namespace game {

enum class LanguageType { en, ru, de, es, fr, nl, pt, ja, zh, ko, th, it };

inline constexpr int kLanguageCount = 12;
/// The value of `gameLanguage` until the player has chosen.
inline constexpr int kNoLanguage = -1;

/// The two-letter code.
std::string_view NameOf(LanguageType language);

} // namespace game

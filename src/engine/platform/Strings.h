#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// At most 7 significant digits, no trailing zeros, and "." in every locale: 15, 75.5, 9.9.
std::string FloatText(float value);

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);
/// Keeps empty pieces, so n separators give n + 1 of them.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trimmed(std::string_view text);
/// Breaks UTF-8 text into lines of at most so many characters, between words where it can. Its own line breaks stay.
std::string WrappedText(std::string_view text, int columns);

/// Upper-cases UTF-8 text, whatever the locale.
std::string UpperCase(std::string_view text);
/// Orders names as a dictionary does: letters first, then accents, then case. Negative when `a` comes first.
int CompareNames(std::string_view a, std::string_view b);
bool IsValidUtf8(std::string_view text);
/// Bytes that are not UTF-8 become replacement characters.
std::string RepairedUtf8(std::string_view text);

std::string EncodeBase64(std::string_view bytes);
/// Nothing for text that is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace engine

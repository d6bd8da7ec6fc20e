/*
 * Text helpers for UTF-8, wrapping, name order and Base64, built largely on GLib. Strings that
 * GLib allocates pass through Taken, which copies and frees them. Functions that need well-formed
 * text, such as UpperCase and the key behind CompareNames, repair it first with RepairedUtf8.
 * Wrapping splits text into paragraphs and then words, and measures lines in characters while
 * cutting in bytes.
 */
#include "engine/platform/Strings.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace engine {
namespace {

// Takes ownership of the text and frees it once the result is copied; null gives an empty string.
std::string Taken(gchar* text)
{
    const std::unique_ptr<gchar, decltype(&g_free)> owner(text, &g_free);
    return text ? text : "";
}

/// A name's bare letters, then its letters with their accents, then all of it.
auto CollationKey(std::string_view name)
{
    // Normalising gives null for malformed UTF-8, so the name is repaired first.
    const std::string whole = RepairedUtf8(name);
    const std::string folded = Taken(g_utf8_casefold(whole.c_str(), -1));
    const std::string accented = Taken(g_utf8_normalize(folded.c_str(), -1, G_NORMALIZE_NFD));
    std::u32string bare;
    for (const char* at = accented.c_str(); *at; at = g_utf8_next_char(at)) {
        // Decomposed accents have a combining class other than 0, so "Élan" and "elan" share the
        // bare key "elan" and only the second part tells them apart.
        if (const gunichar letter = g_utf8_get_char(at); g_unichar_combining_class(letter) == 0) {
            bare += static_cast<char32_t>(letter);
        }
    }
    return std::tuple(bare, accented, whole);
}

std::size_t CharacterCount(std::string_view text)
{
    constexpr auto kContinuation = 0xc0U;
    constexpr auto kContinuationTag = 0x80U;
    // Counts each byte but those of the form 10xxxxxx, so a two-byte "é" counts once.
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char byte) { return (static_cast<unsigned char>(byte) & kContinuation) != kContinuationTag; }));
}

/// The bytes of the first `count` characters.
std::size_t BytesOf(std::string_view text, std::size_t count)
{
    const char* end = text.data();
    for (; count > 0 && end < text.data() + text.size(); --count) {
        end = g_utf8_next_char(end);
    }
    // A character cut short at the end can carry the pointer past the text, so the count is
    // capped.
    return std::min(static_cast<std::size_t>(end - text.data()), text.size());
}

void WrapParagraph(std::string_view paragraph, std::size_t columns, std::string& wrapped)
{
    std::size_t lineLength = 0;
    for (std::string_view word : Split(paragraph, ' ')) {
        // The 1 is the space before the word: in 5 columns, "ab" and "cde" would need 6, so "cde"
        // starts a new line.
        if (lineLength > 0 && lineLength + 1 + CharacterCount(word) > columns) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        // A word longer than a line, such as a path, is cut after its last slash that fits, or else where the line
        // ends.
        while (lineLength + CharacterCount(word) > columns) {
            std::size_t bytes = BytesOf(word, columns - lineLength);
            if (const std::size_t slash = word.substr(0, bytes).rfind('/');
                slash != std::string_view::npos && slash > 0) {
                bytes = slash + 1;
            }
            wrapped.append(word.substr(0, bytes)) += '\n';
            word.remove_prefix(bytes);
            lineLength = 0;
        }
        wrapped += word;
        lineLength += CharacterCount(word);
    }
}

} // namespace

std::string WrappedText(std::string_view text, int columns)
{
    std::string wrapped;
    const std::vector<std::string> paragraphs = Split(text, '\n');
    for (std::size_t paragraph = 0; paragraph < paragraphs.size(); ++paragraph) {
        if (paragraph > 0) {
            wrapped += '\n';
        }
        // At least one column is needed, or the cutting of long words would never end.
        WrapParagraph(paragraphs[paragraph], static_cast<std::size_t>(std::max(columns, 1)), wrapped);
    }
    return wrapped;
}

std::string FloatText(float value)
{
    // Negative zero equals 0 too, so it is written "0" and not "-0".
    return fmt::format("{:.7g}", value == 0 ? 0.0f : value);
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with)
{
    // The search resumes after the inserted text, so replacing "a" with "aa" ends. An empty `what`
    // would match everywhere and leaves the text as it is.
    for (auto at = text.find(what); !what.empty() && at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starts with one piece, so empty text gives one empty string, and "a,,b" split at commas
    // gives three pieces.
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    // The result is a view into the caller's text, which must outlive it.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string UpperCase(std::string_view text)
{
    // The result can be longer than the text, as "ß" becomes "SS".
    return Taken(g_utf8_strup(RepairedUtf8(text).c_str(), -1));
}

int CompareNames(std::string_view a, std::string_view b)
{
    if (a == b) {
        return 0;
    }
    return CollationKey(a) < CollationKey(b) ? -1 : 1;
}

bool IsValidUtf8(std::string_view text)
{
    // A zero byte within the text makes it invalid here.
    return text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr);
}

std::string RepairedUtf8(std::string_view text)
{
    return text.empty() ? "" : Taken(g_utf8_make_valid(text.data(), std::ssize(text)));
}

std::string EncodeBase64(std::string_view bytes)
{
    return Taken(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
}

std::optional<std::string> DecodeBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char character) { return g_ascii_isspace(character); });
    std::string bytes = digits;
    gsize size = 0;
    // GLib's decoder wants more than one character. A lone one leaves the size at 0 and fails the
    // comparison below, while empty text decodes to empty bytes.
    if (bytes.size() > 1) {
        g_base64_decode_inplace(bytes.data(), &size);
    }
    bytes.resize(size);
    // The decoder skips whatever it does not know, so only the way back shows that all was Base64.
    return EncodeBase64(bytes) == digits ? std::optional(bytes) : std::nullopt;
}

} // namespace engine

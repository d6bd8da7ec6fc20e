/*
 * Splits markup into runs of equally styled text. Parser walks from bracket to bracket; ReadTag
 * turns a tag it accepts into a change of state, with stacks for colours and sizes and a depth for
 * bold, and Append stamps that state on the text that follows. A tag that ReadTag refuses goes to
 * Append as ordinary text. PlainText uses the same parser, so it agrees with what a label shows.
 */
#include "engine/text/RichText.h"

#include "engine/platform/HexColor.h"
#include "engine/platform/Strings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

constexpr float kSmallestScale = 0.05f;
constexpr float kLargestScale = 20;

/// Lighter than the pure hues, so that they read on dark panels.
constexpr std::array<std::pair<std::string_view, Color>, 7> kNamedColors{{{"white", kWhite},
                                                                          {"black", kBlack},
                                                                          {"red", Color::FromHex(0xff6552)},
                                                                          {"green", Color::FromHex(0x8fe04f)},
                                                                          {"blue", Color::FromHex(0x5cc8ff)},
                                                                          {"yellow", Color::FromHex(0xffd84a)},
                                                                          {"orange", Color::FromHex(0xffa033)}}};

// Names must match exactly; ReadTag has already put the value in lower case.
std::optional<Color> ParseColor(std::string_view value)
{
    for (const auto& [name, color] : kNamedColors) {
        if (name == value) {
            return color;
        }
    }
    return ParseHexColor(value);
}

std::optional<float> ParseScale(std::string_view value, float fontSize)
{
    float number = 0;
    const char* end = std::from_chars(value.begin(), value.end(), number, std::chars_format::fixed).ptr;
    const std::string_view unit(end, value.end());
    // When nothing can be read, `number` stays 0 and the value is refused. So is "80px", whose
    // rest is neither empty nor a percent sign.
    if (!(number > 0) || !(unit.empty() || unit == "%")) {
        return std::nullopt;
    }
    // At a font size of 40, "80" gives 2, "110%" gives 1.1, and "9000" gives 225, which is cut to
    // 20.
    return std::clamp(number / (unit.empty() ? fontSize : 100), kSmallestScale, kLargestScale);
}

// False tells ReadTag to refuse the tag, and the stack stays as it was.
template <class T>
bool PushIfValid(std::vector<T>& stack, const std::optional<T>& value)
{
    if (value) {
        stack.push_back(*value);
    }
    return value.has_value();
}

class Parser {
public:
    explicit Parser(float fontSize) : fontSize_(fontSize) {}

    std::vector<TextRun> Parse(std::string_view markup)
    {
        while (!markup.empty()) {
            // Searching from 1 skips the bracket that may stand first, so every turn consumes at
            // least one character and the loop ends. An opening bracket that meets another before
            // a closing one is plain text.
            const std::size_t next = std::min(markup.find_first_of("<>", 1), markup.size());
            const bool bracketed = markup.front() == '<' && next < markup.size() && markup[next] == '>';
            if (bracketed && ReadTag(markup.substr(1, next - 1))) {
                markup.remove_prefix(next + 1);
            } else {
                Append(markup.substr(0, next));
                markup.remove_prefix(next);
            }
        }
        return std::move(runs_);
    }

private:
    bool ReadTag(std::string_view written)
    {
        std::string tag(written);
        std::ranges::transform(tag, tag.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Without an equals sign, find gives npos and adding 1 wraps to 0, so `value` is the whole
        // tag; only the branches that require the sign read it.
        const std::string_view value = std::string_view(tag).substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) {
            return PushIfValid(colors_, ParseColor(value));
        }
        if (tag.starts_with("size=")) {
            return PushIfValid(scales_, ParseScale(value, fontSize_));
        }
        if (tag == "b") {
            ++boldDepth_;
        } else if (tag == "br") {
            Append("\n");
        } else if (tag == "lt") {
            Append("<");
        } else if (tag.starts_with('/')) {
            Close(tag.substr(1));
        } else {
            return false;
        }
        return true;
    }

    // Each kind closes its own latest opening, so colour, size and bold may overlap without being
    // nested.
    void Close(std::string_view name)
    {
        if (name == "b" && boldDepth_ > 0) {
            --boldDepth_;
        } else if (name == "color" && !colors_.empty()) {
            colors_.pop_back();
        } else if (name == "size" && !scales_.empty()) {
            scales_.pop_back();
        }
    }

    void Append(std::string_view text)
    {
        TextRun run{.bold = boldDepth_ > 0, .scale = scales_.empty() ? 1 : scales_.back()};
        if (!colors_.empty()) {
            run.color = colors_.back();
        }
        // Text joins the last run unless the style differs, so a tag without effect splits nothing
        // and neighbouring runs always differ.
        if (runs_.empty() || runs_.back().bold != run.bold || runs_.back().scale != run.scale ||
            runs_.back().color != run.color) {
            runs_.push_back(run);
        }
        runs_.back().text += text;
    }

    float fontSize_;
    int boldDepth_ = 0;
    std::vector<Color> colors_;
    std::vector<float> scales_;
    std::vector<TextRun> runs_;
};

} // namespace

std::vector<TextRun> ParseRichText(std::string_view markup, float fontSize)
{
    return Parser(fontSize).Parse(markup);
}

std::string EscapeRichText(std::string_view text)
{
    // Escaping the opening bracket is enough, as a closing one means nothing without it.
    return ReplaceAll(std::string(text), "<", "<lt>");
}

std::string PlainText(std::string_view markup)
{
    std::string text;
    // The font size of 1 is arbitrary: it affects only the scales, which are dropped here, and not
    // which tags are accepted.
    for (const TextRun& run : ParseRichText(markup, 1)) {
        text += run.text;
    }
    return text;
}

} // namespace engine

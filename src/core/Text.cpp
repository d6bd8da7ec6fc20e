/*
 * Fetches a numbered line of the current language, puts a value in place of its "@" marks, and
 * shows it on a label. The label overloads all end in the one that sets the text and then styles
 * it through the shared game values.
 */
#include "core/Text.h"

#include "core/DefaultGameValues.h"
#include "engine/platform/Log.h"
#include "engine/platform/Strings.h"
#include "engine/ui/Label.h"

namespace game {

std::string LineText(Line line)
{
    const std::vector<std::string>& lines = Values().textLine;
    const auto number = static_cast<int>(line);
    // The number may lie outside a shorter list: with 10 lines, 9 is the last that passes. Others
    // give a warning and empty text.
    if (number < 0 || number >= std::ssize(lines)) {
        engine::LogWarning("the language has no text line {}", number);
        return {};
    }
    return lines.at(number);
}

std::string LineText(Line line, std::string_view at)
{
    return Fill(LineText(line), at);
}

std::string LineText(Line line, int at)
{
    return LineText(line, std::to_string(at));
}

std::string Fill(std::string text, std::string_view at)
{
    return engine::ReplaceAll(std::move(text), "@", at);
}

void Restyle(engine::Label& label, TextStyle style)
{
    Values().TextUpDate(label, style == TextStyle::Outlined, style == TextStyle::Title);
}

void ShowText(engine::Label& label, std::string text, TextStyle style)
{
    label.SetText(std::move(text));
    Restyle(label, style);
}

void ShowText(engine::Label& label, Line line, TextStyle style)
{
    ShowText(label, LineText(line), style);
}

} // namespace game

#pragma once

#include "core/Line.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace game {

/// The line in the current language. One that the language does not have is empty.
std::string LineText(Line line);
/// The line with every "@" replaced.
std::string LineText(Line line, std::string_view at);
std::string LineText(Line line, int at);
std::string Fill(std::string text, std::string_view at);

enum class TextStyle { Body, Outlined, Title };

/// Gives the label the current language's font, material and line spacing.
void Restyle(engine::Label& label, TextStyle style = TextStyle::Body);
/// Sets the label's text, then restyles it.
void ShowText(engine::Label& label, std::string text, TextStyle style = TextStyle::Body);
void ShowText(engine::Label& label, Line line, TextStyle style = TextStyle::Body);

} // namespace game

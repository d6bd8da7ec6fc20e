#pragma once

#include "core/Text.h"
#include "heroes/Markup.h"

namespace game {

/// The text of a pop-up about a limited stock: what it is for, then how much of it there is, in red when it is full.
inline void ShowStock(engine::Label& label, Line about, int amount, int limit)
{
    const std::string stock =
        ": " + markup::Colored(amount == limit ? "red" : "green", fmt::format("{} / {}", amount, limit));
    ShowText(label, LineText(about, stock) + "<br>" + LineText(Line::YouHave, stock));
}

} // namespace game

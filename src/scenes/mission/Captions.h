/*
 * Names the text lines of the skill card by number: six stat captions at 320 to 325, their
 * explanations six higher in the same order, then two for the specials.
 */
#pragma once

#include "core/Line.h"

namespace game::scenes::caption {

constexpr Line kCardHealth{320};
constexpr Line kCardStamina{321};
constexpr Line kCardRefill{322};
constexpr Line kCardAccuracy{323};
constexpr Line kCardDexterity{324};
constexpr Line kCardDamage{325};
constexpr Line kAboutHealth{326};
constexpr Line kAboutStamina{327};
constexpr Line kAboutRefill{328};
constexpr Line kAboutAccuracy{329};
constexpr Line kAboutDexterity{330};
constexpr Line kAboutDamage{331};
constexpr Line kCardSpecials{332};
constexpr Line kNoSpecials{333};

} // namespace game::scenes::caption

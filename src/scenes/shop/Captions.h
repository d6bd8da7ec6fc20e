#pragma once

#include "core/Line.h"

namespace game::scenes::caption {

// The lines of the tabs and the offers are named in the catalogue of offers.
constexpr Line kShop{600};
constexpr Line kAboutBundle{607};
constexpr Line kCancelOffer{608};
constexpr Line kSkipVideo{609};
constexpr Line kVideoHint{610};

} // namespace game::scenes::caption

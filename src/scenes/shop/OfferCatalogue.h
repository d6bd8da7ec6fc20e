/*
 * Gives the shop its offers, grouped in tabs, as one lasting list.
 */
#pragma once

#include "base/OfferClass.h"

namespace game::scenes {

struct OfferTab {
    std::string name;
    std::string icon;
    OfferClass offers;
};

const std::vector<OfferTab>& OfferCatalogue();

} // namespace game::scenes

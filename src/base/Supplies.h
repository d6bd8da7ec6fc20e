#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// The shop.
class Supplies : public engine::Behaviour {
public:
    static constexpr int kDefaultView = 0;
    static constexpr int kGoldView = 1;
    static constexpr int kResourcesView = 2;
    static constexpr int kEquipmentView = 3;
    static constexpr int kPackView = 4;
    static constexpr int kEnergyView = 5;

    /// The view that it opens on.
    int viewChoice = kDefaultView;

    /// The view that sells what the pop-up of that name says is lacking.
    static int ViewFor(std::string_view popUpName)
    {
        return popUpName == "GoldPopUp"          ? kGoldView
               : popUpName == "ResourcesPopUp"   ? kResourcesView
               : popUpName.starts_with("Energy") ? kEnergyView
                                                 : kDefaultView;
    }
};

} // namespace game

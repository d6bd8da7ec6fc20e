#include "base/Supplies.h"

namespace game {

int Supplies::ViewFor(std::string_view popUpName)
{
    if (popUpName == "GoldPopUp") {
        return kGoldView;
    }
    if (popUpName == "ResourcesPopUp") {
        return kResourcesView;
    }
    return popUpName.starts_with("Energy") ? kEnergyView : kDefaultView;
}

} // namespace game

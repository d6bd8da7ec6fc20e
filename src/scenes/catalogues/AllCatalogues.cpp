#include "core/TextTable.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/catalogues/PropCatalogue.h"
#include "scenes/shop/OfferCatalogue.h"

namespace game::scenes {

void ReadAllCatalogues()
{
    // To play on without one would show an empty screen, or write a save made from half the game's data.
    try {
        TextTable::ReadEnglish();
        NewGame();
        WeaponCatalogue();
        for (const ArmourType slot : kArmourTypes) {
            ArmourCatalogue(slot);
        }
        EquipItemCatalogue();
        PackItemCatalogue();
        ClassCatalogue();
        FamiliarCatalogue();
        EnemyCatalogue();
        LocationCatalogue();
        GoalCatalogue();
        MapCatalogue();
        Props();
        OfferCatalogue();
    } catch (const engine::AssetError& error) {
        throw engine::FatalError(engine::DamagedAssetMessage(error.what()));
    }
}

} // namespace game::scenes

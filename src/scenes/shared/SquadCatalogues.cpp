/*
 * Turns catalogue records into templates and groups them by hero class. FillCatalogues first makes
 * the squad's own lists of weapons and armour, and SoldierClass then takes its lists from those,
 * so the lists must be complete before the loop over the classes. A class of familiars gets only
 * its name and one template per familiar.
 */
#include "heroes/ArmourScript.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/shared/SquadContent.h"
#include "scenes/templates/Figures.h"

#include <algorithm>

namespace game::scenes {

namespace {

/// It carries only the record: soldiers have the pieces themselves as children of the same name.
engine::Template ArmourTemplate(const ArmourRecord& record)
{
    // The builder keeps a reference to the record and reads it when the template is built, so the
    // catalogue must stay alive and in place for as long as the template is used.
    return {record.key, [&record](engine::SceneObject& root) {
                auto& armour = root.Add<ArmourScript>();
                armour.armourName = record.name;
                armour.armourLangName = {record.name};
                armour.armourID = record.id;
                armour.sprite = engine::Sprite::OfModel(record.model);
                armour.defense = record.defense;
                armour.accAdjustment = record.accAdjustment;
                armour.armourType = record.type;
                armour.rarity = record.rarity;
                armour.starType = record.starType;
                armour.scream = record.scream;
                armour.gas = record.gas;
                armour.stomp = record.stomp;
                armour.classBonus = record.classBonus;
            }};
}

// Keeps the order of the records: template 3 is made from record 3.
template <class Record>
std::vector<engine::Template> TemplatesOf(const std::vector<Record>& records, engine::Template (*make)(const Record&))
{
    std::vector<engine::Template> templates;
    std::ranges::transform(records, std::back_inserter(templates), make);
    return templates;
}

HeroClass SoldierClass(const ClassRecord& record, const engine::Template& soldier, const PlayerSquad& squad)
{
    // The members are filled by position, so this order must match that of HeroClass.
    HeroClass heroClass{record.className, {soldier},       squad.heroHeads, squad.heroBodies,
                        squad.heroLegs,   squad.heroEquip, squad.heroPack};
    for (const WeaponRecord& weapon : WeaponCatalogue()) {
        if (std::ranges::count(record.weapons, weapon.type) > 0) {
            // Uses the weapon's id as an index, so ids must equal places in the catalogue: the
            // weapon with id 7 takes template 7.
            heroClass.weapon.push_back(squad.heroWeapons.at(weapon.id));
        }
    }
    return heroClass;
}

} // namespace

void FillCatalogues(PlayerSquad& squad)
{
    squad.heroWeapons = TemplatesOf(WeaponCatalogue(), WeaponTemplate);
    squad.heroHeads = TemplatesOf(ArmourCatalogue(ArmourType::head), ArmourTemplate);
    squad.heroBodies = TemplatesOf(ArmourCatalogue(ArmourType::body), ArmourTemplate);
    squad.heroLegs = TemplatesOf(ArmourCatalogue(ArmourType::legs), ArmourTemplate);
    squad.heroEquip = TemplatesOf(ArmourCatalogue(ArmourType::equip), ArmourTemplate);
    squad.heroPack = TemplatesOf(ArmourCatalogue(ArmourType::pack), ArmourTemplate);
    squad._equipClass = EquipItemCatalogue();
    squad._packClass = PackItemCatalogue();

    // Made once and shared by the soldier classes, which differ in name and weapons.
    const engine::Template soldier = SoldierTemplate();
    for (const ClassRecord& record : ClassCatalogue()) {
        squad._heroClass.push_back(record.type == ClassType::familiar
                                       ? HeroClass{record.className, TemplatesOf(FamiliarCatalogue(), FamiliarTemplate)}
                                       : SoldierClass(record, soldier, squad));
    }
}

} // namespace game::scenes

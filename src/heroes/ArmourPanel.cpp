/*
 * Fills an armour row or loot card from its catalogue record and passes a tap on it to the hero
 * editor. Show must run before SwitchArmour, because the tap sends on the id and slot that Show
 * stored.
 */
#include "heroes/ArmourPanel.h"

#include "core/Sound.h"
#include "core/Text.h"
#include "engine/ui/Label.h"
#include "heroes/ArmourScript.h"
#include "heroes/EditHero.h"
#include "missions/SquadSetup.h"
#include "missions/TutorialSteps.h"

namespace game {

namespace {

// Zero hides the icon and empties the label. A negative value still counts as something to show
// and keeps its minus sign.
void ShowUnlessZero(engine::SceneObject& icon, engine::Label& label, int value)
{
    icon.SetActive(value != 0);
    ShowText(label, value != 0 ? std::to_string(value) : "", TextStyle::Outlined);
}

} // namespace

void ArmourPanel::Show(const ArmourScript& armour)
{
    armourType = armour.armourType;
    armourID = armour.armourID;
    armourDef = armour.defense;
    accAdjustment = armour.accAdjustment;

    ShowTitle(armour.armourLangName.at(0), armour.sprite);
    ShowUnlessZero(*defIcon, *panelDef, armourDef);
    ShowUnlessZero(*accIcon, *panelAcc, accAdjustment);
    ShowStars(armour.starType, armour.rarity);
}

void ArmourPanel::SwitchArmour()
{
    PlaySound(Sound::ArmourSwitched);
    const SquadSetup& setup = *SquadSetup::Instance;
    setup.AdvanceTutorial(squad_tutorial::kWearBelt, squad_tutorial::kCloseEditor);
    setup.editHero->Get<EditHero>().SwitchHeroArmour(Object(), armourID, armourType);
}

} // namespace game

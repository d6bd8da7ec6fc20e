#pragma once

#include "heroes/ArmourType.h"
#include "heroes/GearPanel.h"

namespace game {

class ArmourScript;

/// One piece of armour as a row of the armour list or as a loot card.
class ArmourPanel : public GearPanel {
public:
    /// Fills in the picture, the name, defence, accuracy and the stars.
    void Show(const ArmourScript& armour);
    /// Puts the piece on the hero in the editor.
    void SwitchArmour();

    engine::Ref<engine::SceneObject> defIcon;
    engine::Ref<engine::Label> panelDef;
    engine::Ref<engine::SceneObject> accIcon;
    engine::Ref<engine::Label> panelAcc;

    ArmourType armourType = ArmourType::head;
    int armourID = 0;
    int armourDef = 0;
    int accAdjustment = 0;
};

} // namespace game

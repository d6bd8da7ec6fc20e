#pragma once

#include "core/ClassType.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "heroes/ArmourType.h"

#include <string>
#include <vector>

namespace game {

/// The catalogue record of one piece of armour, carried by its template.
class ArmourScript : public engine::Component {
public:
    /// The name on loot cards.
    std::string armourName;
    /// The armour list shows the first of these in every language.
    std::vector<std::string> armourLangName;
    /// Its place in the catalogue of its slot.
    int armourID = 0;
    engine::Sprite sprite;
    /// Added to the wearer's dexterity.
    int defense = 0;
    /// Added to the wearer's accuracy.
    int accAdjustment = 0;
    ArmourType armourType = ArmourType::head;
    int rarity = 1;
    int starType = 0;
    /// The percent of each kind of damage that a helmet keeps off. `gas` also covers spit.
    float scream = 0;
    float gas = 0;
    float stomp = 0;
    /// A hero of this class earns 5 % more mission experience in this helmet.
    ClassType classBonus = ClassType::none;
};

} // namespace game

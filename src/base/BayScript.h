#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

namespace game {

class Base;
class BuildingGroup;

/// One bay of a building as a row of its panel: how full it is, and the button that buys the building's next level.
class BayScript : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using LabelRef = engine::Ref<engine::Label>;

    /// The building's levels beyond the earlier bays: negative until those are full, and not capped.
    int BayLevel() const;
    void UpdateBay() const;
    /// For a bay that opens later: how many levels lie before it, and the player level its first one asks for.
    void ShowLocked() const;
    void Pay() const;

    /// From 1.
    int bayID = 1;
    LabelRef bayLevel;
    LabelRef percentTxt;
    LabelRef bayLevelUpText;
    LabelRef buttonText;
    LabelRef lockLevel;
    LabelRef buttonCost;
    ObjectRef bayBar;
    ObjectRef buttonGroup;
    ObjectRef fullTick;
    ObjectRef locked;
    /// Stands in for the level of a bay that has not opened.
    ObjectRef bayLock;
    ObjectRef resourceCost;
    engine::Ref<Base> baseScript;
    engine::Ref<BuildingGroup> groupScript;

private:
    void OnActivate() override { UpdateBay(); }
    void ShowOffer() const;
    void ShowLevelsToGo(int levels) const;
};

} // namespace game

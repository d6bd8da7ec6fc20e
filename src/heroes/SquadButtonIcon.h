#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Tween.h"

#include <vector>

namespace game {

class Hero_actions;
class InventoryMenu;

/// The pulsing button that offers the selected battle item to a squad member, or a trap to a battlefield cell.
class SquadButtonIcon : public engine::Behaviour {
public:
    /// The pool's tag for the buttons of trap cells.
    static constexpr const char* kTrapTag = "use_button";

    void TapButton();

    int repeater = engine::Tween::kEndless;
    float scaleSize = 1.15f;
    float scaleSpeed = 0.4f;

    engine::Ref<Hero_actions> squadMemberScript;
    engine::Ref<InventoryMenu> inventoryMenuScript;

    bool trapButton = false;
    /// The squad positions that can reach the trap's cell.
    std::vector<int> squadMembers;
    /// The cell's lane and row.
    int sidewaysPos = 0;
    float currentPos = 0;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void SendNearestMember() const;

    engine::Vec2 restSize_{1};
    engine::Tween pulse_;
};

} // namespace game

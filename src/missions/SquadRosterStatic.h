#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace game {

class RosterPanel;

/// The roster as a grid of still previews, five abreast.
class SquadRosterStatic : public engine::Behaviour {
public:
    /// Marks the squad's members and scrolls to the hero of the selected slot.
    void UpdateRoster();

    /// A cell, which carries a Hero_StencilStatic.
    engine::Template rosterPanel;
    /// The content of a scroll view.
    engine::Ref<engine::SceneObject> rosterList;
    engine::Ref<RosterPanel> selectedRosterPanel;

private:
    void OnActivate() override;
};

} // namespace game

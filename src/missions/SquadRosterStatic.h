#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace game {

/// The roster as a grid of still previews.
class SquadRosterStatic : public engine::Behaviour {
public:
    /// Marks the squad's members and scrolls to the hero of the selected slot.
    void UpdateRoster() const;

    /// A cell, which carries a Hero_StencilStatic and a RosterPanel.
    engine::Template rosterPanel;
    /// The content of a scroll view, with a grid layout.
    engine::Ref<engine::SceneObject> rosterList;

private:
    void OnActivate() override;
};

} // namespace game

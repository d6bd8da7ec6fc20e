#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

#include <memory>
#include <vector>

namespace engine {
class Dropdown;
class ScrollView;
} // namespace engine

namespace game {

class RosterPanel;
struct SquadHero;

/// The hero list under the squad slots. It is built in roster order each time it is shown, keeps each row's buttons in
/// step with the squad, and follows the selected slot.
class SquadRoster : public engine::Behaviour {
public:
    /// The options of the dropdown.
    enum Order { kBySquad, kByClass, kByName, kByRank, kByPower, kOrders };

    void UpdateRoster();
    /// Puts the rows in the order that the dropdown names.
    void SortChildren() const;
    /// Scrolls the row into view.
    void SnapTo(engine::SceneObject& row) const;

    engine::Ref<engine::ScrollView> scrollPanelRectScript;
    engine::Template rosterPanel;
    engine::Ref<engine::SceneObject> rosterList;
    engine::Ref<engine::Dropdown> reorderButtonScript;
    engine::Ref<engine::SceneObject> missionDetailsButton;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void AddRow(const std::shared_ptr<SquadHero>& hero) const;
    std::vector<RosterPanel*> Rows() const;
    void ApplyTutorial() const;
};

} // namespace game

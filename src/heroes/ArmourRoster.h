#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "heroes/ArmourType.h"

#include <array>

namespace engine {
class Button;
class Dropdown;
class Label;
} // namespace engine

namespace game {

class ArmourPanel;
class EditHero;

/// The editor's armour view: a tab for each slot, listing every piece of its catalogue whether it is owned or not.
class ArmourRoster : public engine::Behaviour {
public:
    struct Tab {
        engine::Ref<engine::Button> button;
        /// The container of the rows, inside a scroll view of its own.
        engine::Ref<engine::SceneObject> list;
    };

    void ChangeArmourList(ArmourType slot);
    void SortChildren() const;
    /// Marks what is owned and what is worn in the shown tab.
    void UpdateArmour();

    engine::Ref<EditHero> editHeroScript;
    engine::Template armourPanel;
    engine::Ref<engine::Dropdown> reorderButtonScript;
    /// By ArmourType.
    std::array<Tab, kArmourTypes.size()> tabs;
    engine::Ref<engine::Label> armourName;
    engine::Ref<engine::Label> gearInfoTxt;
    engine::Ref<engine::SceneObject> selectedArmourPanel;

private:
    void OnActivate() override;

    engine::SceneObject& ShownList() const;
    bool TutorialAllows(ArmourType slot) const;
    void UpdateButtons() const;
    void SwitchArmourList();
    void CreateArmourList() const;
    void ShowCategory() const;
    void DescribeWorn(const ArmourPanel& row) const;

    ArmourType shown_ = ArmourType::head;
};

} // namespace game

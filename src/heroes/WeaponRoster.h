#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "heroes/WeaponType.h"

#include <array>

namespace engine {
class Button;
class Dropdown;
class Label;
} // namespace engine

namespace game {

class EditHero;
class WeaponPanel;

/// The editor's weapon view: the categories that the hero's class may carry, and every weapon of the chosen one,
/// whether it is owned or not.
class WeaponRoster : public engine::Behaviour {
public:
    void ChangeWeaponList(WeaponType category);
    /// With no order chosen this reverses the rows.
    void SortChildren() const;
    /// Marks the carried weapon and says what it does.
    void UpdateWeapon();

    engine::Ref<EditHero> editHeroScript;
    engine::Template weaponPanel;
    engine::Ref<engine::Dropdown> reorderButtonScript;
    /// By WeaponType.
    std::array<engine::Ref<engine::Button>, static_cast<std::size_t>(WeaponType::none)> weaponMenuButton;
    engine::Ref<engine::SceneObject> weaponList;
    engine::Ref<engine::Label> weaponName;
    engine::Ref<engine::Label> weaponInfoTxt;
    engine::Ref<engine::SceneObject> selectedWeaponPanel;

private:
    void OnActivate() override;

    WeaponType CarriedType() const;
    void UpdateButtons() const;
    void CreateWeaponList() const;
    void DescribeCarried(const WeaponPanel& row) const;
    engine::Routine ShowNewList();

    WeaponType selectedWeaponType_ = WeaponType::none;
    WeaponType oldWeaponType_ = WeaponType::none;
};

} // namespace game

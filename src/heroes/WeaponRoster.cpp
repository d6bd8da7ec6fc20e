/*
 * Lists the weapons of one category for the hero in the editor, marks the one he carries and keeps
 * the rows sorted. Activation picks the carried weapon's category and goes through
 * ChangeWeaponList, which rebuilds the rows, marks the carried one if it belongs there, and sorts
 * last. The rows hold the figures that the sort keys read, so they must be filled before sorting.
 * The selected row and the previous category are shared state: they decide where the list scrolls
 * and whether it is sorted again a frame later.
 */
#include "heroes/WeaponRoster.h"

#include "battle/units/ShootScript.h"
#include "core/Constants.h"
#include "core/Line.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/platform/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "heroes/AbilityText.h"
#include "heroes/EditHero.h"
#include "heroes/Gear.h"
#include "heroes/Markup.h"
#include "heroes/ScrollRectExt.h"
#include "heroes/WeaponPanel.h"
#include "missions/Rows.h"

#include <tuple>

namespace game {

namespace {

enum Order { kByName, kByWeight, kByRange, kByBurst, kByDamage, kByStars };

// A familiar passes none of these cases. A sniper gets pistol, assault and rifle; a gunner gets
// pistol, assault, smg, special and hmg.
bool IsOffered(WeaponType type, ClassType heroClass)
{
    const bool support = heroClass == ClassType::recon || heroClass == ClassType::medic;
    switch (type) {
    case WeaponType::pistol:
    case WeaponType::assault:
        return heroClass != ClassType::familiar;
    case WeaponType::shotgun:
        return support;
    case WeaponType::smg:
    case WeaponType::special:
        return support || heroClass == ClassType::gunner;
    case WeaponType::rifle:
        return heroClass == ClassType::sniper;
    case WeaponType::hmg:
        return heroClass == ClassType::gunner;
    default:
        return false;
    }
}

/// The higher key goes first. Among weapons that are otherwise equal, that is the lighter one.
std::tuple<float, int, int, int, float> SortKey(int order, const WeaponPanel& row)
{
    // Negated because the higher key wins: of weights 4 and 6, -4 beats -6, so the lighter weapon
    // goes first. Sorting by weight puts the heavy one first and needs no such tie-break.
    const float lightness = -row.weaponWeight;
    switch (order) {
    case kByWeight:
        return {row.weaponWeight, row.SortDamage(), row.starType, row.rarity, 0};
    case kByRange:
        return {row.weaponRange, row.SortDamage(), row.starType, row.rarity, lightness};
    case kByBurst:
        // Once the bursts are equal, the damage of one shot gives the same order as the damage of
        // the burst.
        return {row.bulletBurst, row.bulletDmg, row.starType, row.rarity, lightness};
    case kByDamage:
        // The zero only fills the float place, so that all orders share one tuple type, and the
        // comparison starts at the damage.
        return {0, row.SortDamage(), row.starType, row.rarity, lightness};
    case kByStars:
        return {0, row.starType, row.rarity, row.SortDamage(), lightness};
    default:
        return {};
    }
}

// Strict in both branches: two equal rows are above each other in neither direction, as a sort's
// comparison requires. Names are compared apart because the key holds numbers only.
bool GoesAbove(int order, const WeaponPanel& a, const WeaponPanel& b)
{
    if (order == kByName) {
        return engine::CompareNames(a.panelName->Text(), b.panelName->Text()) < 0;
    }
    return SortKey(order, a) > SortKey(order, b);
}

bool IsTooHeavy(float weight, const SquadHero& hero)
{
    return weight > static_cast<float>(hero.strength);
}

std::string AccuracyEffect(const ShootScript& weapon, const SquadHero& hero)
{
    // A sight bonus of 5 against a penalty of 8 leaves -3, shown in red. When the two cancel out
    // there is no line at all.
    const int effect = weapon.SightBonus() - PlayerSquad::WeightPenalty(weapon.weight, hero.strength);
    if (effect == 0) {
        return "";
    }
    return markup::Colored(effect < 0 ? "red" : "green", fmt::format("{:+}", effect)) + " " + LineText(Line::Accuracy) +
           "<br>";
}

std::string Effects(const ShootScript& weapon, const SquadHero& hero)
{
    std::string text = AccuracyEffect(weapon, hero);
    if (weapon.silencer) {
        text += AbilityText(Line::Stealth, fmt::format("+{}", kSilencerStealth), Line::StealthTail);
    }
    if (weapon.criticalShot) {
        text += AbilityText(Line::CriticalShot, fmt::format("+{}", weapon.CriticalChance()), Line::CriticalShotTail);
    }
    if (weapon.antiviral) {
        text += HealingText(weapon, hero.stars);
    }
    if (IsTooHeavy(weapon.weight, hero)) {
        text += markup::Colored("red", LineText(Line::WeaponTooHeavy)) + "<br>";
    }
    return text;
}

} // namespace

// The category is set before the call so that ChangeWeaponList also records it as the previous
// one. UpdateWeapon then sees no change and can scroll straight to the carried row.
void WeaponRoster::OnActivate()
{
    reorderButtonScript->SetOptions({LineText(Line::SortByName), LineText(Line::SortByWeight),
                                     LineText(Line::SortByRange), LineText(Line::SortByBurst),
                                     LineText(Line::SortByDamage), LineText(Line::SortByStars)});
    Restyle(*reorderButtonScript->itemLabel);
    selectedWeaponType_ = CarriedType();
    ChangeWeaponList(selectedWeaponType_);
}

WeaponType WeaponRoster::CarriedType() const
{
    return Squad().Weapon(editHeroScript->rosterHero->weapon).weaponType;
}

void WeaponRoster::UpdateButtons() const
{
    // The index doubles as the WeaponType value, so the buttons must stand in the order of the
    // enum. The chosen category's button is disabled, since its list is already open.
    for (std::size_t i = 0; i < weaponMenuButton.size(); ++i) {
        const auto type = static_cast<WeaponType>(i);
        engine::Button& button = *weaponMenuButton.at(i);
        button.Object().SetActive(IsOffered(type, editHeroScript->rosterHero->Class()));
        button.SetInteractable(type != selectedWeaponType_);
    }
}

void WeaponRoster::ChangeWeaponList(WeaponType category)
{
    PlaySound(Sound::Click);
    // Dropped before the rows are discarded, so that SortChildren cannot scroll to a row of the
    // old list.
    selectedWeaponPanel = nullptr;
    oldWeaponType_ = selectedWeaponType_;
    selectedWeaponType_ = category;
    UpdateButtons();
    ShowText(*weaponName, engine::UpperCase(Constants::weaponCategory.Text(category)), TextStyle::Outlined);
    CreateWeaponList();
    // Only this category can contain the carried weapon. UpdateWeapon then replaces the category
    // title written above with the weapon's name.
    if (category == CarriedType()) {
        UpdateWeapon();
    }
    SortChildren();
}

void WeaponRoster::CreateWeaponList() const
{
    DiscardRows(*weaponList);
    const SquadHero& hero = *editHeroScript->rosterHero;
    // The class's own weapon table is the source, so weapons the player lacks get a row too, and
    // ShowOwned tells them apart.
    for (const engine::Template& model : Squad()._heroClass.at(hero.classType).weapon) {
        const auto& weapon = model.Get<ShootScript>();
        if (weapon.weaponType != selectedWeaponType_) {
            continue;
        }
        engine::SceneObject& object = weaponPanel.Copy(weaponList);
        object.SetName("Weapon" + std::to_string(weapon.weaponID));
        auto& row = object.Get<WeaponPanel>();
        row.Show(weapon);
        row.panelKg->SetColor(IsTooHeavy(weapon.weight, hero) ? markup::kRed : engine::kWhite);
        MarkWeaponSeen(weapon.weaponID);
        row.ShowOwned(OwnsWeapon(weapon.weaponID));
        object.SetActive(true);
    }
}

// Goes over all rows, not just the new choice, so that the weapon carried before loses its mark.
void WeaponRoster::UpdateWeapon()
{
    selectedWeaponPanel = nullptr;
    for (engine::SceneObject* object : weaponList->Children()) {
        const auto& row = object->Get<WeaponPanel>();
        const bool carried = row.weaponID == editHeroScript->rosterHero->weapon;
        row.ShowOwned(OwnsWeapon(row.weaponID));
        row.ShowEquipped(carried);
        if (carried) {
            DescribeCarried(row);
            selectedWeaponPanel = object;
        }
    }
    // Within the same category the rows are already in order and a scroll is enough. Otherwise, or
    // when no row is the carried one, the list is sorted again on the next frame.
    if (selectedWeaponType_ == oldWeaponType_ && selectedWeaponPanel) {
        ScrollRectExt::SnapTo(*selectedWeaponPanel);
    } else {
        StartRoutine(ShowNewList());
    }
    oldWeaponType_ = selectedWeaponType_;
}

void WeaponRoster::DescribeCarried(const WeaponPanel& row) const
{
    ShowText(*weaponName, LineText(Line::Equipped, ": " + row.panelName->Text()), TextStyle::Outlined);
    ShowText(*weaponInfoTxt, Effects(Squad().Weapon(row.weaponID), *editHeroScript->rosterHero));
}

engine::Routine WeaponRoster::ShowNewList()
{
    co_await engine::NextFrame();
    SortChildren();
}

void WeaponRoster::SortChildren() const
{
    // Without rows there is no first child to scroll to below.
    if (weaponList->ChildCount() == 0) {
        return;
    }
    const int order = reorderButtonScript->Value();
    ScrollRectExt::ReverseRows(*weaponList);
    SortRows<WeaponPanel>(*weaponList, [order](const auto& a, const auto& b) { return GoesAbove(order, a, b); });
    ScrollRectExt::SnapTo(selectedWeaponPanel ? *selectedWeaponPanel : weaponList->Child(0));
}

} // namespace game

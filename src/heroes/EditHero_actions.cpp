/*
 * Carries out what the player decides in the editor: gear, promotion, revival, a place in the
 * squad and the name. Each change goes into the hero's record first, because the model, the lists
 * and the squad preview are then redrawn from it. HeroChanged marks the record for saving and
 * repaints the squad slot and the roster. Promotion and MedBayHero only show a price; PromoteHero
 * and ReviveHero work it out again and take it through PayGold.
 */
#include "heroes/EditHero.h"

#include "base/GameGoals.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "engine/platform/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "heroes/ArmourRoster.h"
#include "heroes/Gear.h"
#include "heroes/HiddenNames.h"
#include "heroes/Markup.h"
#include "heroes/Prices.h"
#include "heroes/WeaponRoster.h"
#include "missions/Hero_Stencil.h"
#include "missions/SquadRoster.h"
#include "missions/SquadSetup.h"
#include "missions/TutorialSteps.h"

namespace game {

namespace {

// Uses the same test as PayGold: with 500 gold a price of 500 is white and one of 501 red.
void ShowGoldPrice(engine::Label& label, int price)
{
    label.SetText(markup::Colored(Values().gold < price ? "red" : "white", price));
}

} // namespace

// Valid only for a hero in the squad, so callers ask IsInSquad first.
Hero_Stencil& EditHero::SquadPreview() const
{
    return SquadSetup::Instance->Preview(rosterHero->squadMember);
}

void EditHero::UpdateSquadPreview() const
{
    if (rosterHero->IsInSquad()) {
        SquadPreview().UpdateStencilStats();
    }
}

void EditHero::HeroChanged() const
{
    rosterHero->MarkChanged();
    UpdateSquadPreview();
    SquadSetup::Instance->squadRoster->Get<SquadRoster>().UpdateRoster();
}

void EditHero::SwitchHeroWeapon(engine::SceneObject& weaponPanel, int weaponID)
{
    rosterHero->weapon = weaponID;
    MarkWeaponSeen(weaponID);
    // Reads the weapon from the record, so the new id has to be stored before this call.
    WeaponSetup();
    weaponRosterScript->UpdateWeapon();
    // Set after UpdateWeapon, so that the row just tapped has the last word.
    weaponRosterScript->selectedWeaponPanel = weaponPanel;
    HeroChanged();
    // HeroChanged asks the preview only to update its stats, so the weapon its model carries is
    // changed separately.
    if (rosterHero->IsInSquad()) {
        SquadPreview().WeaponSetup();
    }
}

void EditHero::SwitchHeroArmour(engine::SceneObject& armourPanel, int armourID, ArmourType armourType)
{
    // This is a reference into the hero's record, so assigning to it below changes what he wears.
    int& worn = WornPiece(*rosterHero, armourType);
    // With belt 3 worn, a tap on belt 3 leaves kNone in the record. A tap on the helmet already
    // worn changes nothing, because only these two slots can be emptied.
    const bool comesOff = worn == armourID && (armourType == ArmourType::equip || armourType == ArmourType::pack);
    worn = comesOff ? SquadHero::kNone : armourID;
    if (!comesOff) {
        MarkArmourSeen(armourType, armourID);
    }
    PartSetup(armourType);
    armourRosterScript->UpdateArmour();
    armourRosterScript->selectedArmourPanel = armourPanel;
    // The sums over the worn pieces are stored before HeroChanged, so the squad preview is
    // repainted with the new ones.
    UpdateArmourAdjustment();
    HeroChanged();
    if (rosterHero->IsInSquad()) {
        SquadPreview().PartSetup(armourType);
    }
    SquadSetup::Instance->GuideAt(squad_tutorial::kCloseEditor);
}

// The two getters store the sums over the worn pieces in the record.
void EditHero::UpdateArmourAdjustment() const
{
    Squad().GetAccuracy(*rosterHero);
    Squad().GetDexterity(*rosterHero);
}

// Gold equal to the price is enough and leaves 0. On false nothing has been taken and the gold
// pop-up is up, so a caller may change the hero only on true.
bool EditHero::PayGold(int price) const
{
    if (Values().gold < price) {
        RefuseNextPopUp();
        SquadSetup::Instance->ShowPopUp(*goldPopUp);
        return false;
    }
    Values().gold -= price;
    Values().statsChanges = true;
    SquadSetup::Instance->UpdateSceneStats();
    return true;
}

// A hero with 1 star will have 2, so his revive tile lasts 4 moves and takes counter sprite 3;
// those sprites are counted from one move.
void EditHero::Promotion() const
{
    constexpr float kPriceY = -20;

    const int price = PromotionPrice(rosterHero->stars);
    ShowGoldPrice(*promotionCostTxt, price);
    PlacePrice(*promoteUnlock, price, kPriceY);

    promoteSpecial->SetActive(Values().specialTilesUnlocked.at(0) == 1);
    promoteSpecialTile->SetSprite(Squad().specialTileSprites.at(rosterHero->classType));
    promoteSpecialIcon->SetSprite(Squad().specialBonusSprites.at(kReviveBadge));
    // The revive tile lasts two moves more than the stars that the hero will have.
    promoteSpecialNumIcon->SetSprite(Squad().counterSprites.at(rosterHero->stars + 2));
    SquadSetup::Instance->ShowPopUp(*promotePopUp);
}

void EditHero::PromoteHero()
{
    // The price depends on the present stars, so it is paid before the star is added.
    if (!PayGold(PromotionPrice(rosterHero->stars))) {
        return;
    }
    PlaySound(Sound::Promotion);
    ++rosterHero->stars;
    HeroChanged();
    EditStats();
    Values().gameGoals->GoalCompletedPopUp(GoalTypes::heroPromote);
}

void EditHero::MedBayHero() const
{
    ShowGoldPrice(*medBayReviveCostTxt, RevivePrice(rosterHero->rank));
    SquadSetup::Instance->ShowPopUp(*medBayPopUp);
}

// Only this method charges for the revival; DoRevivingHero revives without a price.
void EditHero::ReviveHero()
{
    if (PayGold(RevivePrice(rosterHero->rank))) {
        PlaySound(Sound::Payment);
        DoRevivingHero();
    }
}

void EditHero::DoRevivingHero()
{
    // The effect is copied once onto the stand and switched on again for later revivals.
    if (!reviveEffect_) {
        reviveEffect_ = reviveWind.Copy(stand);
    }
    reviveEffect_->SetActive(true);
    // BuildModel leaves a recovering hero's model switched off.
    editHeroModel->SetActive(true);
    // The stay is cleared before EditStats, because the tabs and the training and rank-up buttons
    // stay hidden while it is set.
    rosterHero->medBay.clear();
    rosterHero->MarkChanged();
    addHeroButton->Object().SetActive(true);
    EditStats();
    Values().gameGoals->GoalCompletedPopUp(GoalTypes::heroRevive);
}

void EditHero::AddHero() const
{
    // The tapped button goes before the squad changes and its opposite comes afterwards, so
    // neither shows in between.
    addHeroButton->Object().SetActive(false);
    SquadSetup::Instance->AddHeroToSquad(rosterHero);
    removeHeroButton->Object().SetActive(true);
}

void EditHero::RemoveHero() const
{
    removeHeroButton->Object().SetActive(false);
    SquadSetup::Instance->RemoveHeroFromSquad(rosterHero);
    addHeroButton->Object().SetActive(true);
}

void EditHero::ShowName() const
{
    // The text is set silently, as this is not the player typing.
    editHeroName->SetTextSilently(engine::UpperCase(rosterHero->heroName));
    Values().InputFieldUpDate(*editHeroName, false, true);
}

void EditHero::OnValueChangeName() const
{
    editHeroName->SetText(engine::UpperCase(editHeroName->Text()));
}

void EditHero::ClearName() const
{
    editHeroName->SetText("");
}

// A field left empty, as after a stray tap, keeps the hero's name; only a hero who never had one takes his class's.
void EditHero::ChangeName() const
{
    PlayQuietClick();
    const std::string& typed = editHeroName->Text();
    if (typed.empty() && !rosterHero->heroName.empty()) {
        ShowName();
        return;
    }
    // The typed text is used up here, before ShowName writes to the same field. Typing rex stores
    // REX.
    rosterHero->heroName = engine::UpperCase(typed.empty() ? rosterHero->className : typed);
    ShowName();
    ApplyHiddenName(rosterHero->heroName);
    SquadSetup::Instance->UpdateSceneStats();
    HeroChanged();
}

} // namespace game

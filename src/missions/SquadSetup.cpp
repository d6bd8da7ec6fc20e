/*
 * Seats the squad from the roster when the scene opens, then switches panels, menus and pop-ups
 * around it. Two parallel lists describe the slots: `playerSquad` holds the hero records and
 * `squadClasses` tells which slots are filled, so both have to change together. `selectedSlot`
 * decides where a hero goes, while `groupOpen` and `popupActive` remember what is open. Changes to
 * the squad end in an update of the hero list, and user actions also push the tutorial's step
 * forward.
 */
#include "missions/SquadSetup.h"

#include "base/Supplies.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/TimeStamp.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "heroes/EditHero.h"
#include "missions/Hero_Stencil.h"
#include "missions/MissionDetails.h"
#include "missions/OpenOne.h"
#include "missions/Rows.h"
#include "missions/SquadRoster.h"
#include "missions/TutorialSteps.h"
#include "missions/layouts/MissionWaves.h"

namespace game {

namespace {

/// Ends a stay in the med bay that is over, and shortens one that is longer than today's med bay needs.
void ReviewMedBayStay(SquadHero& hero)
{
    // Cleared first, so that this value never reaches FromStamp below.
    if (hero.medBay == SquadHero::kDiedAbove) {
        hero.medBay.clear();
    }
    if (hero.medBay.empty()) {
        return;
    }
    const std::chrono::minutes longest(Values().recoveryTime);
    // Rounds to the nearest minute: 20 seconds left become 0 and end the stay, 40 seconds become 1
    // and keep it.
    const auto left = std::chrono::round<std::chrono::minutes>(FromStamp(hero.medBay) - Now());
    if (left > longest) {
        // With a `recoveryTime` of 60, a stay with 90 minutes to go is cut to 60 from now.
        hero.medBay = ToStamp(Now() + longest);
    } else if (left.count() <= 0) {
        hero.medBay.clear();
    }
    hero.MarkChanged();
}

bool IsFilled(int slot)
{
    // The class has to be asked, because an empty slot still holds a record and is not null.
    return Squad().squadClasses.at(slot) != SquadHero::kNone;
}

// The hero's `squadMember` must already name a slot, as it is the index into both lists.
void Seat(const HeroPtr& hero)
{
    Squad().playerSquad.at(hero->squadMember) = hero;
    Squad().squadClasses.at(hero->squadMember) = hero->classType;
}

// Changes the slot only. The hero's own `inSquad` and `squadMember` stay as they are, and the
// caller resets them if the hero really leaves.
void Vacate(int slot)
{
    SquadSetup::ClearSquadHero(slot);
    Squad().squadClasses.at(slot) = SquadHero::kNone;
}

} // namespace

void SquadSetup::OnCreate()
{
    engine::SetTimeScale(1);
    // A second instance gives way here, before it can replace the scripts registered in the shared
    // values.
    if (Instance) {
        Object().Destroy();
        return;
    }
    Instance = this;

    DefaultGameValues& values = Values();
    squad_tutorial::EnterSquadSetup();
    values.squadSetupScript = this;
    values.sceneGoalPopUp = goalPopUp;
    values.sceneSceneFader = sceneFaderScript;

    // Has to run before the first panel opens, because ShowPanel reads the slots to refresh the
    // previews.
    SeatSquad();
    values.SetMaxValues();
    UpdateSceneStats();
    ShowSquadCostUpdate();
    OpenFirstPanel();

    if (values.InTutorial()) {
        // Comes after the panel is open, since the lock only reaches buttons that are on screen.
        DisableAllButtons();
        ResumeTutorial();
    } else {
        updaterGamePlayScript->SetEnabled(true);
    }
}

void SquadSetup::OnDeactivate()
{
    // Only here do the slots hold the roster's own records; a battle writes to them.
    if (PlayerSquad::Instance) {
        for (HeroPtr& slot : Squad().playerSquad) {
            // The copy cuts the slot off from the roster's record. Empty slots can be copied too,
            // as they hold a blank record.
            slot = std::make_shared<SquadHero>(*slot);
        }
    }
}

void SquadSetup::SeatSquad()
{
    for (int slot = 0; slot < kSlots; ++slot) {
        Vacate(slot);
    }
    for (const HeroPtr& hero : Values().playerRoster) {
        if (hero->IsInSquad()) {
            Seat(hero);
        }
        // The slot shares this record, so a hero seated just above is reviewed as well, and
        // RefreshPreviews then sees the result.
        ReviewMedBayStay(*hero);
    }
}

void SquadSetup::OpenFirstPanel()
{
    const bool hasMission = Values().selectedMission;
    if (hasMission) {
        ShowMissionDetails();
        UpdateEnergyCost();
    } else {
        ShowSquadRoster();
    }
    squadRoster->Get<SquadRoster>().missionDetailsButton->SetActive(hasMission);
    missionDetails->Get<MissionDetails>().editSquadButton->SetActive(hasMission);
    startMissionButton->SetActive(hasMission);
}

// A lesson broken off in the roster list or the editor opens that screen again, which then locks and points itself.
// Without a mission the step waits, and the hand points at the map, one of the ways out that stay open.
void SquadSetup::ResumeTutorial()
{
    using namespace squad_tutorial;
    // A reference, so the corrected step is stored in the shared values and not just used here.
    int& step = Values().currentTutorial;
    if (!Values().selectedMission || step <= kPickSlot || step >= kStartMission) {
        ShowTutorialHint();
        return;
    }
    // May be null. ResumedStep then answers kPickSlot, so the branches below that use `hero` only
    // run for one who is in the squad and has a valid slot.
    const HeroPtr hero = Values().FindHero(0);
    step = ResumedStep(step, hero.get());
    if (step == kPickSlot) {
        ShowTutorialHint();
    } else if (step == kAddHero) {
        // As after a slot tap: the slot still leads back from the briefing.
        SelectSlot(0);
        heroStencil.front()->Get<engine::Button>().SetInteractable(true);
        ShowSquadRoster();
    } else if (step == kOpenEditor) {
        SelectSlot(hero->squadMember);
        ShowSquadRoster();
    } else {
        SelectSlot(hero->squadMember);
        EditRosterHero(hero);
        // Has no effect at kOpenArmour, the other step that can lead here.
        GuideAt(kCloseEditor);
    }
}

void SquadSetup::ShowMissionDetails()
{
    // Going back to the briefing keeps the layout already generated; only another mission number
    // makes a new one.
    if (generateMissionDetails_ != Values().currentMission) {
        generateMissionDetails_ = Values().currentMission;
        GenerateMission(generateMissionDetails_);
    }
    ShowPanel(missionDetails);
}

void SquadSetup::ShowSquadRoster()
{
    ShowPanel(squadRoster);
}

void SquadSetup::ShowInventoryDetails()
{
    ShowPanel(inventoryDetails);
}

void SquadSetup::ShowPanel(const ObjectRef& panel)
{
    groupOpen = panel;
    PlayQuietClick();
    selectedFrame->SetActive(true);
    // Done before the panels switch, so that the hero list, which is built as it is shown, finds
    // the slots already settled.
    RefreshPreviews();
    for (const ObjectRef& candidate : {squadRoster, editHero, missionDetails, inventoryDetails}) {
        candidate->SetActive(candidate == panel);
    }
}

void SquadSetup::RefreshPreviews() const
{
    for (int slot = 0; slot < kSlots; ++slot) {
        // A hero in the med bay loses the slot but keeps `inSquad`, so SeatSquad can seat the same
        // hero again on a later visit, once the stay is over.
        if (!Squad().playerSquad.at(slot)->medBay.empty()) {
            Vacate(slot);
        }
        Preview(slot).SetEnabled(IsFilled(slot));
        Preview(slot).ShowLabels(IsFilled(slot));
    }
}

void SquadSetup::UpdatePreviewLabels() const
{
    for (int slot = 0; slot < kSlots; ++slot) {
        if (IsFilled(slot)) {
            Preview(slot).UpdateStencilStats();
        }
    }
}

void SquadSetup::ButtonSelected(engine::SceneObject& group)
{
    PlayQuietClick();
    if (groupOpen == &group) {
        CloseOpenOne(groupOpen);
        return;
    }
    // The shop and the options look at `groupOpen` as they open, to know what to return to.
    if (groupOpen) {
        groupOpen->SetActive(false);
    }
    group.SetActive(true);
    groupOpen = group;
}

void SquadSetup::EditRosterHero(HeroPtr rosterHero)
{
    groupOpen = editHero;
    PlayQuietClick();
    // The old rows go before the next hero is set, or the lists would still show those built for
    // the previous one.
    RefreshAllRosterLists();

    auto& editor = editHero->Get<EditHero>();
    // Set before the editor is enabled and its panel shown, so that both start with the right
    // hero.
    editor.rosterHero = std::move(rosterHero);
    editor.SetEnabled(true);
    for (const ObjectRef& hidden : {squadRoster, editor.weapons, editor.armour, editor.medBaySprite}) {
        hidden->SetActive(false);
    }
    startMissionButton->SetActive(false);
    editHero->SetActive(true);
    missionDetails->SetActive(false);
    inventoryDetails->SetActive(false);
}

void SquadSetup::CloseEditHero()
{
    AdvanceTutorial(squad_tutorial::kCloseEditor, squad_tutorial::kStartMission);
    PlayQuietClick();

    auto& editor = editHero->Get<EditHero>();
    editor.SetEnabled(false);
    // ItemSelected also calls this while the editor is shut. Taking the reference out leaves null
    // behind, so a second close destroys nothing.
    if (const ObjectRef model = std::exchange(editor.editHeroModel, nullptr)) {
        model->Destroy();
    }
    CloseActivePopUp();
    squadRoster->SetActive(true);
    editHero->SetActive(false);
    groupOpen = squadRoster;

    // These come back after the list has applied the tutorial's lock, so they escape it.
    startMissionButton->SetActive(Values().selectedMission);
    for (const ObjectRef& button : {optionsButton, mapButton, baseButton}) {
        button->SetActive(true);
    }
    ShowSquadCostUpdate();
}

void SquadSetup::RefreshAllRosterLists() const
{
    const auto& editor = editHero->Get<EditHero>();
    DiscardRows(*editor.weaponList);
    DiscardRows(*editor.armourList);
}

void SquadSetup::ItemSelected(int squadMember)
{
    PlayQuietClick();
    SelectSlot(squadMember);
    // A hero already in slot 0 makes the lessons on adding and equipping needless: step 7 jumps to
    // 14, otherwise it goes to 8.
    AdvanceTutorial(squad_tutorial::kPickSlot, IsFilled(0) ? squad_tutorial::kStartMission : squad_tutorial::kAddHero);

    // Read now, because CloseEditHero switches the editor off and the last check still needs the
    // earlier state.
    const bool editing = editHero->IsSwitchedOn();
    const HeroPtr hero = Squad().playerSquad.at(selectedSlot);
    if (!editing && !squadRoster->IsSwitchedOn()) {
        ShowSquadRoster();
        return;
    }
    if (editing || !hero->IsInSquad()) {
        CloseEditHero();
    }
    squadRoster->Get<SquadRoster>().UpdateRoster();
    // A tap on a filled slot during editing closes the editor and opens it again for that slot's
    // hero. A tap on an empty slot ends at the hero list.
    if (editing && hero->IsInSquad()) {
        EditRosterHero(hero);
    }
}

void SquadSetup::SelectSlot(int squadMember)
{
    selectedSlot = squadMember;
    selectedFrame->SetParent(heroStencil.at(squadMember));
}

void SquadSetup::AddHeroToSquad(HeroPtr rosterHero)
{
    PlaySound(Sound::Accept);
    // The present hero leaves first, while the slot still points to that record; otherwise it
    // would stay marked as a squad member.
    if (IsFilled(selectedSlot)) {
        RemoveHeroFromSquad(Squad().playerSquad.at(selectedSlot));
    }
    rosterHero->inSquad = SquadHero::kInSquad;
    // Must be set before Seat, which uses it as the index.
    rosterHero->squadMember = selectedSlot;
    rosterHero->MarkChanged();
    Seat(rosterHero);
    // Removing the previous hero disabled this preview, so it is enabled again once the new one is
    // seated.
    Preview(selectedSlot).SetEnabled(true);

    AdvanceTutorial(squad_tutorial::kAddHero, squad_tutorial::kOpenEditor);
    squadRoster->Get<SquadRoster>().UpdateRoster();
}

void SquadSetup::RemoveHeroFromSquad(HeroPtr rosterHero)
{
    PlaySound(Sound::Accept);
    // Keeps the slot number, which Vacate and the preview still need after the hero's own copy is
    // reset. The hero must be seated, since the number serves as an index.
    const int slot = std::exchange(rosterHero->squadMember, SquadHero::kNone);
    rosterHero->inSquad = SquadHero::kInRoster;
    rosterHero->MarkChanged();
    Vacate(slot);
    Preview(slot).SetEnabled(false);
    squadRoster->Get<SquadRoster>().UpdateRoster();
}

void SquadSetup::ClearSquadHero(int squadMember)
{
    // Leaves `squadClasses` alone, so the slot still counts as filled until Vacate resets the
    // class too.
    Squad().playerSquad.at(squadMember) = std::make_shared<SquadHero>();
}

Hero_Stencil& SquadSetup::Preview(int squadMember) const
{
    return heroStencil.at(squadMember)->Get<Hero_Stencil>();
}

const engine::Template& SquadSetup::PreviewModel(const SquadHero& hero) const
{
    // Entry 0 is the human, so a familiar with `prefabNum` 2 uses entry 3.
    return previewModels.at(hero.IsFamiliar() ? 1 + hero.prefabNum : 0);
}

void SquadSetup::ShowPopUp(engine::SceneObject& popup)
{
    UpdateSceneStats();
    Values().SetMaxValues();
    PlayPopUpSound();
    ToggleOpenOne(popupActive, popup);
}

void SquadSetup::ClosePopUp(engine::SceneObject& popup)
{
    popup.SetActive(false);
    // Another pop-up may be the open one, and its record has to survive this call.
    if (popupActive == &popup) {
        popupActive = nullptr;
    }
}

void SquadSetup::CloseActivePopUp()
{
    CloseOpenOne(popupActive);
}

void SquadSetup::ShowSupplies(engine::SceneObject& popup)
{
    ClosePopUp(popup);
    // The pop-up's object name picks the view, so renaming the object matters. The choice is made
    // before the menu is switched on.
    suppliesMenu->Get<Supplies>().viewChoice = Supplies::ViewFor(popup.Name(), true);
    suppliesMenu->SetActive(true);
}

void SquadSetup::DisableAllButtons() const
{
    squad_tutorial::DisableAllButtons();
    if (!Values().selectedMission) {
        mapButton->Get<engine::Button>().SetInteractable(true);
        baseButton->Get<engine::Button>().SetInteractable(true);
    }
}

void SquadSetup::ShowTutorialHint() const
{
    const bool hasMission = Values().selectedMission;
    tutorialGroup->SetActive(hasMission);
    mapTutorialGroup->SetActive(!hasMission);
}

void SquadSetup::GuideAt(int step) const
{
    if (squad_tutorial::IsAt(step)) {
        DisableAllButtons();
        ShowTutorialHint();
    }
}

void SquadSetup::AdvanceTutorial(int from, int to) const
{
    // At any other step nothing happens, so callers need not check where the tutorial stands.
    if (squad_tutorial::IsAt(from)) {
        Values().currentTutorial = to;
        tutorialGroup->SetActive(false);
    }
}

} // namespace game

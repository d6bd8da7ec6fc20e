#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

class Hero_Stencil;
class SceneFader;
struct SquadHero;

/// Runs the roster scene: five squad slots above, and below them one panel at a time, which is the hero list, the hero
/// editor, the briefing or the inventory. With a mission chosen on the map it also checks the squad and sends it in.
class SquadSetup : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    static constexpr int kSlots = 5;

    static inline engine::Ref<SquadSetup> Instance;

    void ShowMissionDetails();
    void ShowSquadRoster();
    void ShowInventoryDetails();
    /// Opens a menu in place of the open panel, or closes it when it is the open one.
    void ButtonSelected(engine::SceneObject& group);
    void EditRosterHero(std::shared_ptr<SquadHero> rosterHero);
    void CloseEditHero();
    /// Empties the editor's weapon and armour lists, so that it builds them anew.
    void RefreshAllRosterLists() const;

    /// A tap on a slot.
    void ItemSelected(int squadMember);
    /// Selects the slot and moves the frame over it.
    void SelectSlot(int squadMember);
    /// Into the selected slot, whose hero has to leave.
    void AddHeroToSquad(std::shared_ptr<SquadHero> rosterHero);
    void RemoveHeroFromSquad(std::shared_ptr<SquadHero> rosterHero);
    static void ClearSquadHero(int squadMember);
    Hero_Stencil& Preview(int squadMember) const;
    void UpdatePreviewLabels() const;
    /// The model that stands for this hero in previews.
    const engine::Template& PreviewModel(const SquadHero& hero) const;

    /// Repaints the boost icons, the currencies and the resources pop-up.
    void UpdateSceneStats() const;
    void UpdateEnergyCost() const;
    /// Both of these, after the shop or the end of a bonus. Without a mission there is no cost to show.
    void UpdateStatsAndCost() const;
    void ShowSquadCostUpdate() const;
    /// Works out what the enemies of the current waves are worth.
    static void UpdateMissionResources();

    /// The start button: refuses with the first check that fails, or enters the battle.
    void UpdateStartMissionButton();
    void CheckWeapons();
    void ConfirmEnterCombat() const;

    /// Opens the pop-up in place of the open one, or closes it when it is the open one.
    void ShowPopUp(engine::SceneObject& popup);
    void ClosePopUp(engine::SceneObject& popup);
    void CloseActivePopUp();
    /// Leaves a shortage pop-up for the shop's matching view.
    void ShowSupplies(engine::SceneObject& popup);

    /// The tutorial's lock on every button now on screen. Without a mission the ways out stay open.
    void DisableAllButtons() const;
    /// Shows the tutorial's pointer, unless there is no mission to lead to.
    void ShowTutorialHint() const;
    /// At that step, locks every button but the one that the pointer then shows.
    void GuideAt(int step) const;
    /// Moves a running tutorial that stands at step `from` on, and hides its pointer.
    void AdvanceTutorial(int from, int to) const;

    // The slots.
    std::array<ObjectRef, kSlots> heroStencil;
    /// The human, then the familiars by kind.
    std::vector<engine::Template> previewModels;
    ObjectRef selectedFrame;
    int selectedSlot = 0;
    /// The sums over the filled slots, kept by their previews.
    float totalSquadCost = 0;
    float totalSquadPower = 0;

    // Panels and menus.
    ObjectRef squadRoster;
    ObjectRef editHero;
    ObjectRef missionDetails;
    ObjectRef inventoryDetails;
    ObjectRef suppliesMenu;
    ObjectRef tutorialGroup;
    /// Without a mission every lesson in here waits, and the hand points at the map, the way to choosing one.
    ObjectRef mapTutorialGroup;
    ObjectRef groupOpen;

    // Pop-ups.
    ObjectRef goalPopUp;
    ObjectRef refillPopUp;
    ObjectRef handgunPopUp;
    ObjectRef squadCostPopUp;
    ObjectRef combatInvPopUp;
    engine::Ref<engine::Label> combatInvPopUpTxt;
    engine::Ref<engine::Label> resourcesPopUpText;
    ObjectRef popupActive;

    // The header and the menu bar.
    engine::Ref<engine::Label> energyText;
    engine::Ref<engine::Label> resourcesText;
    engine::Ref<engine::Label> goldText;
    engine::Ref<engine::Label> squadCostText;
    engine::Ref<engine::Label> squadPowerText;
    engine::Ref<engine::Label> energyCostText;
    ObjectRef bonusIconsGroup;
    std::array<engine::Ref<engine::Image>, 3> bonusIcons;
    ObjectRef startMissionButton;
    ObjectRef optionsButton;
    ObjectRef mapButton;
    ObjectRef baseButton;

    /// The game-day clock, which stands still during the tutorial.
    engine::Ref<engine::Component> updaterGamePlayScript;
    engine::Ref<SceneFader> sceneFaderScript;
    /// The mission that was entered from here.
    int missionLocation = 0;
    bool allHandgun = true;

private:
    void OnCreate() override;
    void OnDeactivate() override;

    static void SeatSquad();
    void OpenFirstPanel();
    void ResumeTutorial();
    void ShowPanel(const ObjectRef& panel);
    void RefreshPreviews() const;
    void Refuse(engine::SceneObject& popup);

    /// The mission whose layout was generated in this visit, or 0.
    int generateMissionDetails_ = 0;
};

} // namespace game

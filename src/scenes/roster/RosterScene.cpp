/*
 * Assembles the roster scene around one SquadSetup. The screens come first, then the set-up and
 * its fader, then the header, pop-ups, squad slots, menu, panels, editor, inventory and shop. Each
 * part leaves its objects in the set-up's fields, and its callbacks call the set-up again. Later
 * steps read what earlier ones stored, so the order counts: the menu needs the fader, the tutorial
 * needs the finished panels and buttons, and the daily bonus needs the clock and the bonus icons.
 */
#include "scenes/roster/RosterScene.h"

#include "base/Updater_GamePlay.h"
#include "battle/flow/ZoomInCamera.h"
#include "core/SceneFader.h"
#include "engine/render/Camera.h"
#include "engine/ui/Seam.h"
#include "heroes/EditHero.h"
#include "heroes/InventoryMenu.h"
#include "missions/SquadSetup.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/Captions.h"
#include "scenes/panels/CurrencyHeader.h"
#include "scenes/panels/DailyBonusLadder.h"
#include "scenes/panels/FaderPanel.h"
#include "scenes/panels/GoalPopUp.h"
#include "scenes/panels/HeroEditor.h"
#include "scenes/panels/IllustratedPopUp.h"
#include "scenes/panels/InventoryScreen.h"
#include "scenes/panels/OptionsScreen.h"
#include "scenes/panels/ShopScreen.h"
#include "scenes/roster/RosterPanels.h"
#include "scenes/templates/Figures.h"

namespace game::scenes {

using namespace kit;

namespace {

constexpr float kPanelsTop = 1050;
/// Between the squad's slots and the panels under them, so that a wide window shows the two side by side.
constexpr float kSlotsFoot = kPanelsTop - kGap / 2;
// The strip kept free at the foot for the menu. The menu itself is kGap lower in height and starts
// 12 above the bottom, which leaves kGap - 12 between it and the panels.
constexpr float kMenuHeight = 230;

void AddStartButton(SceneObject& menu, SquadSetup& setup)
{
    const Button start = AddPriceButton(menu, "StartButton", Right({490, 190}), Tone::Go, caption::kStartMission,
                                        "icons/energy", [&setup] { setup.UpdateStartMissionButton(); });
    // Hidden at first; the set-up gets both the button to switch on and the label for its price in
    // energy.
    start.object.SetActive(false);
    setup.startMissionButton = start.object;
    setup.energyCostText = start.price;
}

void AddMenu(SceneObject& screen, SceneObject& options, SquadSetup& setup)
{
    SceneObject& menu = AddBox(screen, "Menu", BottomBand(kMenuHeight - kGap, 12, kMargin));
    // Four icons of 146 with three gaps of 14 take 626 of the 640, so a fifth would not fit.
    SceneObject& row = AddRow(menu, "Places", Left({640, 160}), 14, engine::Align::Left);
    const auto add = [&row](std::string name, std::string_view icon, Action action) -> SceneObject& {
        return AddIconButton(row, std::move(name), Sized(146, 156), icon, std::move(action)).object;
    };
    // GoTo is handed the fader itself, so sceneFaderScript has to be set before the menu is built.
    setup.baseButton = add("BaseButton", "icons/base", GoTo(*setup.sceneFaderScript, SceneName::BaseScene));
    setup.mapButton = add("MapButton", "icons/map", GoTo(*setup.sceneFaderScript, SceneName::MapScene));
    setup.mapButton->Get<engine::Button>().answersBack = true;
    add("InventoryButton", "icons/inventory", [&setup] { setup.ShowInventoryDetails(); });
    setup.optionsButton = add("OptionsButton", "icons/options", [&setup, &options] { setup.ButtonSelected(options); });
    AddStartButton(menu, setup);
}

void AddRefusals(SceneObject& popUps, SquadSetup& setup, const PopUpActions& actions)
{
    using namespace caption;
    setup.refillPopUp = AddShortagePopUp(popUps, Shortage::EnergyEmpty, actions).popUp;
    setup.squadCostPopUp =
        AddNotice(popUps, "SquadCostPopUp", "icons/cost", kSquadCostTitle, kAboutSquadCost, actions.toggle).object;
    setup.handgunPopUp =
        AddNotice(popUps, "HandgunPopUp", "icons/weapon", kHandgunTitle, kAboutHandguns, actions.toggle).object;

    // The body is left empty here and written later through combatInvPopUpTxt.
    const PopUp notice =
        AddIllustratedPopUp(popUps, "InventoryNotice", "icons/backpack", kInventoryNoticeTitle, {}, actions.toggle);
    // Only the object is captured, because `notice` is gone by the time of a tap while the object
    // lives on in the scene. Passing the open pop-up to ShowPopUp again closes it.
    AddButton(notice.buttons, "OkButton", Center(kButtonSize), Tone::Neutral, kNotYet,
              [&setup, &object = notice.object] { setup.ShowPopUp(object); });
    AddButton(notice.buttons, "GoOnButton", Center(kButtonSize), Tone::Go, kGoAnyway,
              [&setup] { setup.ConfirmEnterCombat(); });
    setup.combatInvPopUp = notice.object;
    setup.combatInvPopUpTxt = notice.body;
}

/// The icons of the running bonuses open the daily bonus's pop-up, which here shows only its time left.
void AddDayLadder(SceneObject& popUps, SquadSetup& setup, Updater_GamePlay& clock)
{
    // ShowPopUp works as a toggle, so giving it the active pop-up closes that one. With none
    // active there is nothing to pass, and the tap does nothing.
    const auto close = [&setup] {
        if (setup.popupActive) {
            setup.ShowPopUp(*setup.popupActive);
        }
    };
    const DailyBonusLadder ladder = AddDailyBonusLadder(popUps, *setup.sceneFaderScript, close);
    clock.bonusPopUpTimeText = ladder.timeLeft;
    MakeButton(*setup.bonusIconsGroup, [&setup, &popUp = ladder.popUp] { setup.ShowPopUp(popUp); });
}

} // namespace

void BuildRosterScene(SceneObject& root)
{
    SceneObject& camera = root.AddChild("Camera", ZoomInCamera::kHome);
    camera.Add<engine::Camera>();
    AddBackdrop(AddBackScreen(root, "Backdrop"), kSlotsFoot);

    SceneObject& screen = AddScreen(root, "Roster");
    screen.Add<engine::Seam>(kSlotsFoot);
    // Pop-ups get a screen of their own with a higher order, so that they lie over the roster
    // whatever is added to it later.
    SceneObject& popUps = AddScreen(root, "PopUps", order::kPopUp);
    // Made before the parts below, because their callbacks keep a reference to it.
    auto& setup = root.AddChild("SquadSetup").Add<SquadSetup>();
    setup.previewModels = PreviewTemplates();
    setup.sceneFaderScript = AddSceneFader(root);

    const PopUpActions actions{.toggle = [&setup](SceneObject& popUp) { setup.ShowPopUp(popUp); },
                               .shop = [&setup](SceneObject& popUp) { setup.ShowSupplies(popUp); }};
    const CurrencyHeader header = AddCurrencyHeader(screen, popUps, actions);
    setup.energyText = header.energyText;
    setup.resourcesText = header.resourcesText;
    setup.goldText = header.goldText;
    setup.resourcesPopUpText = header.resources.text;
    AddRefusals(popUps, setup, actions);
    setup.goalPopUp = AddGoalPopUp(popUps);

    AddSquadSlots(screen, setup);
    AddMenu(screen, AddOptions(root), setup);
    // The hero list and the briefing both fill this box and both start switched off, so the set-up
    // decides which of them is seen.
    SceneObject& area = AddBox(screen, "Panels", Fill({kMargin, kPanelsTop, kMargin, kMenuHeight}));
    AddHeroList(area, setup);
    AddBriefing(area, setup);
    AddHeroEditor(screen, popUps, camera, setup).goldPopUp = header.gold.popUp;
    InventoryMenu& inventory = AddRosterInventory(screen, kMenuHeight);
    setup.inventoryDetails = inventory.Object();
    // One shop serves both: the inventory and the set-up refer to the same object.
    setup.suppliesMenu = inventory.suppliesMenu = AddShop(root);

    // Reads the roster, the editor and the menu's buttons out of the set-up while it builds its
    // steps, so it can't move above the parts that store them.
    AddRosterTutorial(root, setup);

    // Starts disabled, so that it does not run while its fields are still being filled. The set-up
    // keeps it in updaterGamePlayScript.
    auto& clock = root.AddChild("GameDay").AddDisabled<Updater_GamePlay>();
    clock.bonusMiniIconGroup = setup.bonusIconsGroup;
    setup.updaterGamePlayScript = clock;
    AddDayLadder(popUps, setup, clock);
}

} // namespace game::scenes

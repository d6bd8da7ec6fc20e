/*
 * Builds the panel for the end of a mission: a loot tray, a bar with two buttons, a gold counter
 * and the pop-up for a shortage of gold. AddResultPanel puts `MissionEnd` on the panel and fills
 * its fields as the parts are made. The buttons and the counter call its methods, while the shop
 * of the pop-up goes to the battle. The panel and the loot tray start switched off.
 */
#include "scenes/panels/ResultPanel.h"

#include "battle/flow/ActionManager.h"
#include "engine/ui/Seam.h"
#include "missions/LootPanelScript.h"
#include "missions/MissionEnd.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/CurrencyHeader.h"
#include "scenes/panels/LootTray.h"
#include "scenes/templates/GearRows.h"

namespace game::scenes {

using namespace kit;

namespace {

// The script sits on the tray's own object and is given the parts it works with. The cards are
// handed over as templates; none is built here.
LootPanelScript& AddLootPanel(SceneObject& parent)
{
    const LootTray tray = AddLootTray(parent, "LootPanel");
    tray.panel.SetActive(false);

    auto& loot = tray.panel.Add<LootPanelScript>();
    loot.headerText = tray.header;
    loot.resultText = tray.text;
    loot.transformParent = tray.stage;
    loot.lootScrollRect = tray.row;
    loot.cratePanel = {LootCardTemplate("ExperienceCard", BuildExperienceCard),
                       LootCardTemplate("ResourcesCard", BuildResourcesCard),
                       LootCardTemplate("GoldCard", BuildGoldCard), LootCardTemplate("ArmourCard", BuildArmourCard),
                       LootCardTemplate("WeaponCard", BuildWeaponCard)};
    return loot;
}

// Both buttons are built without words. `MissionEnd` gets their captions, and two faces for the
// leaving button, so that it can decide later what they say and how they look.
void AddMenu(SceneObject& parent, MissionEnd& end)
{
    constexpr Vec2 kSize{550, 190};
    SceneObject& bar = AddBox(parent, "MenuBar", Bottom({kSafeWidth, kSize.y}, {0, 170}));
    end.menuBar = bar;

    const Button retry = AddButton(bar, "RetryButton", Left(kSize), Tone::Neutral, {}, [&end] { end.Retry(); });
    end.retryButton = retry.object;
    end.retryText = retry.caption;
    // A child of the button, so it goes wherever the button goes. It begins 58 above the button's
    // upper edge and is 84 tall, so it overlaps the button by 26.
    const Readout price = AddCurrencyChip(retry.object, "Price", Top({240, 84}, {0, -58}), Currency::Gold);
    end.goldCost = price.object;
    end.goldCostText = price.value;

    const Button leave = AddButton(bar, "ContinueButton", Right(kSize), Tone::Go, {}, [&end] { end.Quit(); });
    end.mapButton = leave.object;
    end.mapText = leave.caption;
    end.continueFace = ButtonSprite(Tone::Go);
    end.giveUpFace = ButtonSprite(Tone::Refuse);
    // Comes last, when the fields set above are in place.
    end.ShowMenu(false);
}

} // namespace

MissionEnd& AddResultPanel(SceneObject& canvas, ActionManager& battle, SceneObject& missionManager)
{
    SceneObject& panel = AddScreen(canvas, "ResultPanel");
    panel.SetActive(false);
    // A wide window shows the banner and the crate above the tray beside the tray and its buttons.
    panel.Add<engine::Seam>(LootTrayTop() - kGap / 2);
    // The crate and the fallen squad stand just over the line: only the ground under them goes down into the dusk.
    AddFoldShade(panel, LootTrayTop() - kGap / 2, FoldSide::Above, kGap * 2);
    battle.missionEnd = panel;

    auto& end = panel.Add<MissionEnd>();
    end.sceneFader = battle.sceneFader;
    end.missionState = battle.missionState;
    end.missionManager = missionManager;

    end.lootPanel = AddLootPanel(panel);
    AddMenu(panel, end);

    const PopUpActions actions{.toggle = [&end](SceneObject& popUp) { end.ShowPopUp(popUp); },
                               .shop = [&battle](SceneObject& popUp) { battle.ShowSupplies(popUp); }};
    end.goldPopUp = AddShortagePopUp(panel, Shortage::Gold, actions).popUp;
    // The tap reads `goldPopUp` when it happens, not when the chip is built, so it opens whichever
    // pop-up the field holds by then.
    const Readout gold = AddCurrencyChip(panel, "GoldButton", TopRight(kChipSize, Vec2(kMargin)), Currency::Gold,
                                         [&end] { end.ShowPopUp(*end.goldPopUp); });
    end.gold = gold.object;
    end.goldText = gold.value;
    return end;
}

} // namespace game::scenes

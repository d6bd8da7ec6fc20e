/*
 * Assembles the whole mission scene under one root and wires its parts to two hubs, the
 * ActionManager for the battle and the PuzzleManager for the board. BuildMissionScene makes the
 * camera and the battle first, then the field, the board and the screen, and hands each later
 * piece to the hubs as it is made. The order matters: helpers take references to objects that
 * earlier calls created, and some read members of the hubs that must be filled by then. Button
 * handlers look things up when pressed, so they may depend on members set later.
 */
#include "scenes/mission/MissionScene.h"

#include "battle/flow/ActionManager.h"
#include "battle/flow/CrowdedOverlays.h"
#include "battle/flow/ZoomInCamera.h"
#include "board/PuzzleManager.h"
#include "core/Ambience.h"
#include "core/GameLocations.h"
#include "core/SceneFader.h"
#include "core/Volume.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Seam.h"
#include "heroes/InventoryMenu.h"
#include "scenes/board/Board.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/kit/Kit.h"
#include "scenes/mission/Banners.h"
#include "scenes/mission/Battlefield.h"
#include "scenes/mission/SkillCard.h"
#include "scenes/mission/Units.h"
#include "scenes/panels/FaderPanel.h"
#include "scenes/panels/GoalPopUp.h"
#include "scenes/panels/InventoryScreen.h"
#include "scenes/panels/OptionsScreen.h"
#include "scenes/panels/ResultPanel.h"
#include "scenes/panels/ShopScreen.h"

namespace game::scenes {
namespace {

using namespace kit;

/// These lift a combo clear of the stat bars, and a skill's name over the squad's heads, under the corner buttons.
constexpr float kComboLift = 150;
constexpr float kSkillLift = 1060;
constexpr Vec2 kCornerButtonSize{150, 150};
/// The field, with the squad's stat bars at its foot, ends here and the board begins: a wide window shows the two
/// side by side.
constexpr float kFieldFoot = 1408;

SceneObject& AddCamera(SceneObject& root)
{
    SceneObject& camera = root.AddChild("Camera", ZoomInCamera::kHome);
    camera.Add<engine::Camera>();
    // Attached in the disabled state, so building the scene doesn't start the zoom and the camera
    // is left at kHome.
    camera.AddDisabled<ZoomInCamera>();
    return camera;
}

void AddSounds(SceneObject& root, ActionManager& battle)
{
    battle.propSoundSource =
        root.AddChild("PropSound").Add<engine::AudioSource>(engine::AudioClip("battle/mortar_volley"));
    SceneObject& ambience = root.AddChild("Ambience");
    battle.ambience = ambience.Add<Ambience>();
    // Both members refer to one and the same source, so the loop and level set below through
    // locationSoundSource apply to the ambience's bed as well.
    battle.locationSoundSource = battle.ambience->bed = ambience.Add<engine::AudioSource>();
    battle.locationSoundSource->loop = true;
    battle.locationSoundSource->level = kAmbienceLevel;
    // The loop variable must be a reference, because the assignment fills the array's own slots.
    // Each call gets a child object with a source of its own, beside the looping bed.
    for (auto& call : battle.ambience->callSources) {
        call = ambience.AddChild("Call").Add<engine::AudioSource>();
        call->level = kAmbienceLevel;
    }
}

void AddFieldLayers(SceneObject& screen, PuzzleManager& board)
{
    board.healthBar_UICanvas = AddBox(screen, "HealthBars");
    board.healthBar_UICanvas->Add<CrowdedOverlays>();
    board.Objects_UICanvas = AddBox(screen, "Markers");
    board.hitText_UICanvas = AddBox(screen, "HitTexts");

    board.SkillText = AddSkillText(AddBox(screen, "SkillBanner", Center({}, {0, kSkillLift})));
    board.ComboText = AddComboText(AddBox(screen, "ComboBanner", Center({}, {0, kComboLift})));
}

/// Both appear when the squad has run in.
void AddCornerButtons(SceneObject& screen, SceneObject& options, ActionManager& battle)
{
    battle.optionButton =
        AddIconButton(screen, "OptionsButton", TopLeft(kCornerButtonSize, Vec2(kMargin)), "icons/options", [&options] {
            PuzzleManager::Instance->ButtonSelected(options);
        }).object;
    // The handler captures the battle and not the menu: battle.inventoryMenu is set only later, by
    // AddInventory, and is read when the button is pressed.
    battle.inventoryButton =
        AddIconButton(screen, "InventoryButton", TopRight(kCornerButtonSize, Vec2(kMargin)), "icons/inventory",
                      [&battle] { PuzzleManager::Instance->ButtonSelected(*battle.inventoryMenu); })
            .object;
    battle.optionButton->SetActive(false);
    battle.inventoryButton->SetActive(false);
}

void AddInventory(SceneObject& screen, const SceneObject& camera, ActionManager& battle)
{
    battle.UseButtonHolder = AddBox(screen, "UseButtons");
    InventoryMenu& inventory = AddBattleInventory(screen);
    battle.inventoryMenu = inventory.Object();
    for (int lane = 0; lane < kSquadSize; ++lane) {
        SceneObject& button = AddSquadUseButton(screen, inventory, lane);
        // The position is worked out once, from the camera as it stands while the scene is built.
        // Nothing here moves the button afterwards.
        engine::UiRect::Of(button).SetAnchoredPosition(SquadMemberOnCanvas(lane, camera));
        battle.squadUseButtons.at(lane) = button;
    }
}

} // namespace

void BuildMissionScene(SceneObject& root)
{
    SceneObject& camera = AddCamera(root);
    auto& battle = root.AddChild("Battle").Add<ActionManager>();
    battle.gameLocations = LocationCatalogue();
    battle.sceneFader = battle.sceneFaderScript = AddSceneFader(root);
    AddSounds(root, battle);
    AddBattlefield(root, battle);

    PuzzleManager& board = BuildMissionBoard(root.AddChild("Board"), battle, HitTextTemplate());
    SceneObject& screen = AddScreen(root, "BattleScreen");
    // The same kFieldFoot goes to AddSkillCard below, so the seam and the card agree on where the
    // field ends.
    screen.Add<engine::Seam>(kFieldFoot);
    AddFieldLayers(screen, board);
    // Needs AddFieldLayers to have run, since it dereferences Objects_UICanvas, and needs the
    // battle's actionArea and ActionPoolHolder to be set.
    AddUnits(root, battle, camera, *board.Objects_UICanvas);
    AddCornerButtons(screen, AddOptions(root), battle);
    battle.suppliesMenu = AddShop(root);
    AddInventory(screen, camera, battle);
    AddSkillCard(screen, battle, kFieldFoot);
    battle.missionState = AddResultBanner(screen);
    AddResultPanel(screen, battle, board.Object());
    BuildTilePopUps(screen, battle);
    battle.goalPopUp = AddGoalPopUp(screen);
}

} // namespace game::scenes

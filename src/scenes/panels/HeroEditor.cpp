/*
 * Builds the hero editor and connects its widgets to an EditHero script, which the tabs, the name
 * field and the squad buttons call back. The interface is a window at the foot of the screen,
 * while the model stands on a separate stage, placed from the camera so that it lines up with the
 * window's figure zone. The stage comes last, because its follower watches the body's width and
 * two of the editor's panels.
 */
#include "scenes/panels/HeroEditor.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Showcase.h"
#include "heroes/EditHero.h"
#include "missions/SquadSetup.h"
#include "scenes/heroes/Captions.h"
#include "scenes/heroes/EditorViews.h"
#include "scenes/kit/Follower.h"
#include "scenes/kit/Staging.h"
#include "scenes/templates/BattleEffects.h"

#include <array>
#include <cmath>

namespace game::scenes {

using namespace kit;
using namespace caption;
using namespace hero_editor;

namespace {

constexpr float kHalfCanvasHeight = engine::Screen::kCanvasHeight / 2;
constexpr float kWindowHeight = 1620;
constexpr float kPadding = 24;
// The body begins below the name bar: the padding, a bar one touch target tall, then 16 units of
// air. AddStage() counts with it too, so the model's feet follow a change made here.
constexpr float kBodyTop = kPadding + kTouchSize + 16;
/// The window covers the menu bar, so that the only way out is its close button.
constexpr int kSortOrder = order::kScreen + 1;
constexpr int kNameLength = 12;

void AddNameBar(SceneObject& window, EditHero& editor, SquadSetup& setup)
{
    SceneObject& bar = AddBox(window, "NameBar", TopBand(kTouchSize, kPadding, kPadding));
    editor.classSprite = AddIcon(bar, "ClassIcon", Left(Vec2(110)));
    // Room for the longest class name at the body's size; the name field keeps what is left.
    constexpr float kClassWidth = 326;
    constexpr float kClassLeft = 122;
    editor.classStat =
        AddLabel(bar, "Class", Left({kClassWidth, 100}, {kClassLeft, 0}), {}, text::kBody.Left().OneLine());

    // The class name ends at 122 + 326 = 448, and the field starts half a gap later. Its right
    // inset holds two touch-size buttons, each with a gap on its left.
    const float nameLeft = kClassLeft + kClassWidth + kGap / 2;
    engine::TextField& name =
        AddTextField(bar, "HeroName", Fill({nameLeft, 0, 2 * (kTouchSize + kGap), 0}), kNameLength, kHeroName);
    name.onSelect.Add([&editor] { editor.ClearName(); });
    name.onChanged.Add([&editor](const std::string&) { editor.OnValueChangeName(); });
    name.onEndEdit.Add([&editor](const std::string&) { editor.ChangeName(); });
    editor.editHeroName = name;

    // The add and remove buttons share this one square beside the close button, so they overlap if
    // both are switched on.
    const Placement squadPlace = Right(Vec2(kTouchSize), {kTouchSize + kGap, 0});
    editor.addHeroButton =
        AddIconButton(bar, "AddHeroButton", squadPlace, "icons/plus", [&editor] { editor.AddHero(); }, Tone::Go).button;
    editor.removeHeroButton =
        AddIconButton(bar, "RemoveHeroButton", squadPlace, "icons/minus", [&editor] { editor.RemoveHero(); }).button;
    editor.closeButton = AddCloseButton(bar, [&setup] { setup.CloseEditHero(); }, Right(Vec2(kTouchSize))).button;
    editor.closeButton->Object().SetName("CloseEditor");
}

void AddViewTabs(SceneObject& body, EditHero& editor)
{
    const Tabs tabs = AddTabs(
        body, "Views", BottomBand(kTabHeight),
        {{"WeaponsTab", kWeapons, {}}, {"StatsTab", kStats, {}}, {"ArmourTab", kArmour, {}}}, [&editor](int tab) {
            // The order must match the tabs above, because the tab's index picks the method: tab 1
            // calls EditStats(). A fourth tab without an entry here would make at() throw.
            constexpr std::array kShow{&EditHero::EditWeapon, &EditHero::EditStats, &EditHero::EditArmour};
            (editor.*kShow.at(tab))();
        });
    editor.weaponButton = tabs.buttons.at(0).button;
    editor.statsButton = tabs.buttons.at(1).button;
    editor.armourButton = tabs.buttons.at(2).button;
    // The editor opens on the stats. The tutorial locks several tabs, and the row cannot tell which is open then.
    LightTab(tabs.object, 1);
}

/// The model stands on the end of an arm that swings about the stage, at the foot of the window's figure zone.
void AddStage(SceneObject& root, const SceneObject& camera, const engine::UiRect& body, EditHero& editor)
{
    constexpr float kArmLength = 13.7f;
    constexpr float kCanvasUnitsPerUnit = 138;
    constexpr float kRoomForBarrel = 0.2f;
    constexpr float kWidthForFullSwing = 1440;
    constexpr float kStandScale = 0.84f;
    constexpr engine::Vec3 kThreeQuarterView{0, -36, 0};
    // Counted from the canvas's middle: down to its foot, up over the margin and the whole window,
    // down past the name bar and the figure zone, then 80 up to the feet.
    constexpr float kFeetY = -kHalfCanvasHeight + kGap / 2 + kWindowHeight - kBodyTop - kFigureZoneHeight + 80;

    const float focalLength = FocalLength(camera.Get<engine::Camera>());
    SceneObject& stage = root.AddChild("Stage");
    // The arm's length comes off the depth because the stand sits that far along the stage's z
    // axis. Before any swing the stand is thus focalLength / 138 deep, where one world unit covers
    // 138 canvas units.
    stage.SetPosition(
        camera.ToWorld({0, kFeetY / kCanvasUnitsPerUnit, focalLength / kCanvasUnitsPerUnit - kArmLength}));
    stage.Add<engine::Showcase>(JustOver(kSortOrder));
    editor.stage = stage;

    SceneObject& stand = stage.AddChild("Stand", {0, 0, kArmLength});
    stand.SetLocalScale(kStandScale);
    stand.SetLocalEuler(kThreeQuarterView);
    stand.SetTag("hero");
    stand.Add<engine::PickArea>(Vec2(2.8f, 4), Vec2(0, 1.8f));
    // Swung right out, the model would leave a narrow window, so there it steps back in.
    root.Add<Follower>([&stand, &body, &editor] {
        // Both panels are dereferenced, so they must be set before the follower first runs. With
        // either one on and a body 1080 wide, the overhang is (1440 - 1080) / 2 = 180 and x
        // becomes 180 / 138, about 1.3; from a width of 1440 on, x is 0. With both off, x is -0.2
        // whatever the width.
        const bool swungOut = editor.training->IsSwitchedOn() || editor.rankUp->IsSwitchedOn();
        const float overhang = std::max(kWidthForFullSwing - body.Size().x, 0.0f) / 2;
        stand.SetLocalPosition({swungOut ? overhang / kCanvasUnitsPerUnit : -kRoomForBarrel, 0, kArmLength});
    });
    editor.stand = stand;
    editor.reviveWind = ReviveWindTemplate();
}

} // namespace

EditHero& AddHeroEditor(SceneObject& panels, SceneObject& popUps, SceneObject& camera, SquadSetup& setup)
{
    SceneObject& root = panels.AddChild("HeroEditor");
    root.SetActive(false);
    auto& editor = root.AddDisabled<EditHero>();
    setup.editHero = root;

    SceneObject& screen = AddScreen(root, "Screen", kSortOrder);
    SceneObject& window = AddPanel(screen, "Window", BottomBand(kWindowHeight, kGap / 2, kGap / 2));
    AddNameBar(window, editor, setup);

    SceneObject& body = AddBox(window, "Body", Fill({kPadding, kBodyTop, kPadding, kPadding}));
    AddImage(body, "Backcloth", TopBand(kFigureZoneHeight), "heroes/backcloth");
    AddStatsView(body, editor);
    AddWeaponsView(body, editor);
    AddArmourView(body, editor);
    AddViewTabs(body, editor);
    AddTrainingView(body, editor);
    AddRankUpView(body, popUps, editor);
    AddPopUps(popUps, editor);
    AddStage(root, camera, engine::UiRect::Of(body), editor);
    return editor;
}

} // namespace game::scenes

/*
 * Builds the profile scene around one Profile component: a card with portrait, name and level, and
 * under it two tabs that switch between the career list and the goals. Each step stores its labels
 * and objects in Profile's fields, and the callbacks of the controls lead back to Profile. The
 * component is therefore made first. The arrangement for wide windows and the tutorial come last,
 * because they take the finished buttons, view and career list.
 */
#include "scenes/profile/ProfileScene.h"

#include "base/Player_Stencil.h"
#include "base/Profile.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Seam.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/Avatar.h"
#include "scenes/panels/FaderPanel.h"
#include "scenes/panels/IllustratedPopUp.h"
#include "scenes/panels/TutorialPointer.h"
#include "scenes/profile/Captions.h"
#include "scenes/profile/GoalsView.h"

#include <array>

namespace game::scenes {

using namespace kit;

namespace {

constexpr int kLongestName = 14;
constexpr float kWindowWidth = kSafeWidth + kGap;
// Places from the middle of the screen.
constexpr float kColumnX = Profile::kBarStart + Profile::kBarWidth / 2;
constexpr Vec2 kPortraitAt{-395, 1010};
// The field is 60 wider than the bar and its middle 16 further right, so it starts 14 before the
// bar and ends 46 after it.
constexpr Vec2 kNameAt{kColumnX + 16, 1226};
constexpr Vec2 kNameFieldSize{Profile::kBarWidth + 60, 120};
constexpr Vec2 kSkinButtonAt{kColumnX + 16, 815};
constexpr Vec2 kBaseButtonAt{0, -1220};
constexpr float kCardHeight = 630;
// Heights count upwards from the middle. The card spans 695 to 1325, the tabs 530 to 670 and the
// view -1100 to 520, so making one taller means moving its neighbours.
constexpr Vec2 kTabsAt{0, 600};
constexpr float kTabsHeight = 140;
constexpr Vec2 kViewSize{kWindowWidth, 1620};
constexpr Vec2 kViewAt{0, -290};
constexpr float kCareerRowWidth = 1090;
constexpr float kCareerRowHeight = 124;
// Eleven rows of 124 with ten gaps of 12 take 1484 of the narrow view's 1620.
constexpr float kCareerSpacing = 12;

// A window wider than tall folds the profile in the middle: the card, the tabs under it and the way back to the base on
// the left, and the view that the tabs switch on the right. The two halves are then as tall, so that the folded picture
// is as large as half the window allows. The career's rows close up to stand whole in the shorter view; the goals
// scroll there, as they do wherever there are more.
constexpr float kWideSeam = engine::Screen::kCanvasHeight / 2;
/// At the foot of the left half, near the thumb.
constexpr Vec2 kWideBaseButtonAt{0, kMargin + kMainButtonSize.y / 2};
constexpr Vec2 kWideViewSize{kWindowWidth, kWideSeam - 2 * kGap};
// The middle of the lower half, which runs from 0 at the seam down to -kWideSeam. The view is 2 *
// kGap shorter than that half, which leaves kGap free at either end.
constexpr Vec2 kWideViewAt{0, -kWideSeam / 2};
// Has to match the entries of kCareer. A larger number still compiles, but leaves entries with a
// null name and a null member pointer, which AddCareer would then use.
constexpr int kCareerRows = 11;
constexpr float kWideCareerSpacing = 8;
// Ten gaps of 8 take 80. That and a margin at the top and the bottom come off the view's height,
// and the eleven rows share the rest.
constexpr float kWideCareerRowHeight =
    (kWideViewSize.y - 2 * kMargin - (kCareerRows - 1) * kWideCareerSpacing) / kCareerRows;

// A line of the career: what the row shows, and which field of Profile receives the label of its
// value. The member pointer lets one loop fill eleven different fields.
struct CareerLine {
    const char* name;
    const char* icon;
    Line caption;
    Profile::LabelRef Profile::* label;
};

constexpr std::array<CareerLine, kCareerRows> kCareer{{
    {"TotalXP", "icons/xp", caption::kCareerXP, &Profile::totalXPText},
    {"Province", "icons/flag", caption::kCareerProvince, &Profile::provinceText},
    {"Mission", "icons/map", caption::kCareerMission, &Profile::missionText},
    {"Victories", "icons/star1", caption::kCareerVictories, &Profile::victoryText},
    {"Defeats", "icons/cross", caption::kCareerDefeats, &Profile::defeatText},
    {"Kills", "icons/skull", caption::kCareerKills, &Profile::killsText},
    {"Fallen", "icons/medBay", caption::kCareerLost, &Profile::DNFText},
    {"Strongest", "icons/power", caption::kCareerStrongest, &Profile::strongestText},
    {"MostUsed", "icons/squad", caption::kCareerMostUsed, &Profile::mostUsedText},
    {"Combo", "icons/burst", caption::kCareerCombo, &Profile::comboText},
    {"Match", "icons/skill", caption::kCareerMatch, &Profile::matchesText},
}};

void AddPortrait(SceneObject& screen, SceneObject& camera, Profile& profile)
{
    SceneObject& frame = AddPanel(screen, "Portrait", Center({320, 550}, kPortraitAt), PanelLook::Well);
    AddImage(frame, "Glow", Center({320, 500}), "kit/glow", color::kEnergy.WithAlpha(0.45f));
    AddImage(frame, "Shadow", Bottom({260, 70}, {0, 16}), "kit/glow", color::kDim);
    // The avatar is given the camera instead of the frame, so its place is reckoned from the
    // middle of the screen: 1010 - 225 = 785, which is 50 above the frame's lower edge at 735.
    profile.playerStencilScript = AddAvatar(camera, kPortraitAt - Vec2(0, 225), 420, order::kScreen);
}

void AddName(SceneObject& screen, Profile& profile)
{
    engine::TextField& field =
        AddTextField(screen, "NameField", Center(kNameFieldSize, kNameAt), kLongestName, caption::kYourName);
    // The handlers drop the text they are given. Profile gets the field itself in editPlayerName
    // below, and has to be told separately of the start, each change and the end of typing.
    field.onSelect.Add([&profile] { profile.ClearPlaceholderName(); });
    field.onChanged.Add([&profile](const std::string&) { profile.OnValueChangeName(); });
    field.onEndEdit.Add([&profile](const std::string&) { profile.ChangeName(); });
    profile.editPlayerName = field;
}

void AddLevel(SceneObject& screen, Profile& profile)
{
    // The level takes 200 from the left and the rank 460 from the right, so they stay apart only
    // while the bar is at least 660 wide.
    SceneObject& titles = AddBox(screen, "Titles", Center({Profile::kBarWidth, 80}, {kColumnX, 1116}));
    profile.levelText = AddLabel(titles, "Level", Left({200, 80}), {}, text::kHeading.Left().OneLine());
    profile.rankText =
        AddLabel(titles, "Rank", Right({460, 80}), {}, text::kHeading.Size(54).Right().OneLine().Tinted(color::kGold));

    const StatBar bar =
        AddStatBar(screen, "Experience", Center({Profile::kBarWidth, 56}, {kColumnX, Profile::kBarY}), color::kEnergy);
    profile.xpBar = bar.fill.Object();
    // Only the size is set here, so the label sits in the middle of the screen until it is moved.
    profile.levelPercentText =
        AddLabel(screen, "LevelPercent", Center({130, 66}), {}, text::kNumber.Size(kSmallTextSize));
    profile.levelUpDescription =
        AddLabel(screen, "ToNextLevel", Center({Profile::kBarWidth, 100}, {kColumnX, 956}), {}, text::kQuiet);

    const auto toggle = [&profile](SceneObject& popUp) { profile.ShowPopUp(popUp); };
    SceneObject& about =
        AddNotice(screen, "LevelPopUp", "icons/xp", caption::kLevelTitle, caption::kAboutLevel, toggle).object;
    // An empty box that takes the taps. It reaches 92 above and below the 56 tall bar, so that the
    // texts close to the bar open the explanation too.
    MakeButton(AddBox(screen, "AboutLevel", Center({Profile::kBarWidth, 240}, {kColumnX, Profile::kBarY})),
               [toggle, &about] { toggle(about); });
}

SceneObject& AddCareer(SceneObject& area, Profile& profile)
{
    SceneObject& list = AddColumn(area, "Career", Fill(kGap), kCareerSpacing, engine::VerticalAlign::Middle);
    for (const CareerLine& line : kCareer) {
        SceneObject& row = AddPanel(list, line.name, Sized(kCareerRowWidth, kCareerRowHeight), PanelLook::Raised);
        AddIcon(row, "Icon", Left(Vec2(80), {kGap, 4}), line.icon);
        AddLabel(row, "Caption", Left({500, 100}, {128, 4}), line.caption, text::kBody.Left().OneLine());
        // The member access binds tighter than `.*`, so this reads as profile.*(line.label) and
        // sets the field that the table names for this row.
        profile.*line.label = AddLabel(row, "Value", Right({420, 100}, {36, 4}), {},
                                       text::kHeading.Right().OneLine().Tinted(color::kGold));
    }
    return list;
}

SceneObject& AddViews(SceneObject& screen, Profile& profile)
{
    // The callback gets the tab's place in this list, so the career has to stay first: 0 shows it
    // and any other index shows the goals.
    AddTabs(screen, "Views", Center({kWindowWidth, kTabsHeight}, kTabsAt),
            {{"CareerTab", caption::kCareerView}, {"GoalsTab", caption::kGoalsView}},
            [&profile](int view) { view == 0 ? profile.StatsButton() : profile.GoalsButton(); });
    SceneObject& area = AddPanel(screen, "View", Center(kViewSize, kViewAt));
    // Both views fill the same area. The career starts switched on and the goals switched off,
    // which agrees with the career's tab being the first.
    profile.statsGroup = AddCareer(area, profile);
    profile.goalsGroup = AddGoalsView(area);
    return area;
}

/// Places the way back and the view, and sizes the career's rows, whenever the window turns wide or narrow.
void AddWideArrangement(SceneObject& root, SceneObject& baseButton, SceneObject& view, SceneObject& career)
{
    FollowWindowShape(root, "ProfileArrangement", [&baseButton, &view, &career](bool wide) {
        engine::UiRect::Of(baseButton).Place(Center(kMainButtonSize, wide ? kWideBaseButtonAt : kBaseButtonAt));
        engine::UiRect::Of(view).Place(wide ? Center(kWideViewSize, kWideViewAt) : Center(kViewSize, kViewAt));
        auto& rows = career.Get<engine::LineLayout>();
        rows.spacing = wide ? kWideCareerSpacing : kCareerSpacing;
        // The spacing is a plain field, so the layout has to be told that it changed.
        rows.MarkDirty();
        // Every child of the list is taken for a row, so anything else added to the column would
        // be resized as well.
        for (SceneObject* row : career.Children()) {
            engine::UiRect::Of(*row).Place(Sized(kCareerRowWidth, wide ? kWideCareerRowHeight : kCareerRowHeight));
        }
    });
}

} // namespace

void BuildProfileScene(SceneObject& root)
{
    // The camera comes before the portrait, whose avatar is attached through it.
    SceneObject& camera = root.AddChild("Camera");
    camera.Add<engine::Camera>();
    auto& profile = root.AddChild("Profile").Add<Profile>();
    profile.sceneFaderScript = AddSceneFader(root);

    SceneObject& screen = AddScreen(root, "ProfileScreen");
    // It is never a fold in a narrow window.
    screen.Add<engine::Seam>(kWideSeam);
    AddBackdrop(screen, kWideSeam);
    AddPanel(screen, "Card", Center({kWindowWidth, kCardHeight}, {0, kPortraitAt.y}));
    AddPortrait(screen, camera, profile);
    AddName(screen, profile);
    AddLevel(screen, profile);
    const Button skin = AddButton(
        screen, "SkinButton", Center({520, 140}, kSkinButtonAt), Tone::Neutral, caption::kChangeUniform,
        [&profile] { profile.ChangeSkin(); }, "icons/vest");
    SceneObject& view = AddViews(screen, profile);
    const Button leave = AddButton(
        screen, "BaseButton", Center(kMainButtonSize, kBaseButtonAt), Tone::Go, caption::kBackToBase,
        [&profile] { profile.GoBase(); }, "icons/base");
    leave.button.answersBack = true;
    // Has to follow AddViews, which sets statsGroup; before that there is no list to pass on.
    AddWideArrangement(root, leave.object, view, *profile.statsGroup);
    // Inside the field's left end, from the portrait, so that the name being typed and the level under it stay clear.
    constexpr Vec2 kAtNameStart = kNameAt - Vec2(kNameFieldSize.x / 2 - 40, 0);
    // The uniform button's left end, from over the portrait, which keeps the hand on the card.
    constexpr Vec2 kAtSkinStart{-230, 36};
    // The first step has no button, so its place is measured from the middle of the screen, as
    // kNameAt is. The other places are offsets from their button's middle: -230 lies 30 inside the
    // left end of the 520 wide uniform button.
    profile.tutorialGroup = AddTutorialPointer(
        root, {{.tutID = base_tutorial::kTypeName, .startPos = kAtNameStart, .startRot = kFromLowLeft},
               {base_tutorial::kPickSkin, skin.button, kAtSkinStart, kFromUpperLeft},
               {base_tutorial::kLeaveProfile, leave.button, {220, 0}, kFromAbove}});
}

} // namespace game::scenes

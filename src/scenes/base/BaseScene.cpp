#include "scenes/base/BaseScene.h"

#include "base/BuildingGroup.h"
#include "base/Player_Stencil.h"
#include "base/ScavengeGroup.h"
#include "base/Supplies.h"
#include "base/Updater_GamePlay.h"
#include "core/GetTextScript.h"
#include "core/SceneFader.h"
#include "engine/ui/Seam.h"
#include "heroes/InventoryMenu.h"
#include "scenes/base/BasePanels.h"
#include "scenes/base/Camp.h"
#include "scenes/base/Captions.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/Avatar.h"
#include "scenes/panels/CurrencyHeader.h"
#include "scenes/panels/DailyBonusLadder.h"
#include "scenes/panels/FaderPanel.h"
#include "scenes/panels/GoalPopUp.h"
#include "scenes/panels/InventoryScreen.h"
#include "scenes/panels/LanguagePanel.h"
#include "scenes/panels/OptionsScreen.h"
#include "scenes/panels/ShopScreen.h"
#include "scenes/panels/TutorialPointer.h"

namespace game::scenes {

using namespace kit;

namespace {

constexpr Vec2 kHubButtonSize{270, 250};
constexpr float kHubRowY = -900;
constexpr float kHubPulse = 1.06f;
constexpr float kCornerTop = kTitleBarHeight + kGap;
constexpr Vec2 kCornerSize{150, 160};
constexpr Vec2 kBonusButtonSize{270, 220};
constexpr Vec2 kSideSize{250, 220};
constexpr Vec2 kMapSize{598, 220};
/// The squad and the items stand on either side of the map button.
constexpr float kMenuSideX = (kMapSize.x + kSideSize.x) / 2 + kGap;
constexpr Vec2 kPlateSize{510, 150};
constexpr Vec2 kPlateAt{-318, kHubRowY - 50};
/// The avatar's feet stand behind the plate.
constexpr Vec2 kFeetOverPlate{0, 100};
constexpr float kAvatarHeight = 440;
constexpr Vec2 kAvatarSpotSize{300, 460};
constexpr float kAvatarSpotOverFeet = 210;
constexpr Vec2 kRecruitAt{120, kHubRowY};
constexpr Vec2 kScavengeAt{438, kHubRowY};
/// How far the recruits' tag stands out over their button.
constexpr float kTagOverhang = 58;

// A landscape window has the top bar in the middle of the top, no wider than its currencies need, with the daily bonus
// in the corner to its left and the shop and the options to its right. Down the left side stand the recruits and the
// scavenging over the profile's plate, the avatar beside them; down the right the squad and the items over the map
// button. The clearing fills the middle.
constexpr Vec2 kLandscapeBarSize{3 * kChipSize.x + 4 * kMargin, kTitleBarHeight};
constexpr float kLandscapeRecruitFoot = kMargin + kPlateSize.y + kGap;
constexpr float kLandscapeScavengeFoot = kLandscapeRecruitFoot + kHubButtonSize.y + kTagOverhang + kGap;
constexpr float kLandscapeMenuFoot = kMargin + kMapSize.y + kGap;
constexpr float kLandscapeAvatarHeight = 400;
/// From the canvas's bottom left: he stands on the plate's right, beside the column over it.
constexpr Vec2 kLandscapeFeet{kMargin + kHubButtonSize.x + kGap + 150, kMargin + kPlateSize.y + 25};
/// As built for a portrait picture, and as the camera shows it for a landscape one, a building's sign stands under
/// its top.
constexpr Vec2 kSignSize{440, 440};
constexpr Vec2 kSignUnderTop{0, 50};
/// The camera shows the buildings smaller there, and their signs nearer their tops.
constexpr float kLandscapeSignShare = 0.65f;

/// Where something stands in a portrait picture, as it was built, and in a landscape one.
struct TwoPlaces {
    engine::Ref<SceneObject> object;
    Placement portrait;
    Placement landscape;

    TwoPlaces(SceneObject& object, const Placement& landscape)
        : object(object), portrait(engine::UiRect::Of(object).Placed()), landscape(landscape)
    {
    }
};

Action Open(Base& base, SceneObject& group)
{
    return [&base, &group] { base.ButtonSelected(group); };
}

/// It lies over the panels, so that what they cost can be read off it. Returns the bar.
SceneObject& AddTopBar(SceneObject& screen, Base& base)
{
    const PopUpActions actions{.toggle = [&base](SceneObject& popUp) { base.ShowPopUp(popUp); },
                               .shop = [&base](SceneObject& popUp) { base.ShowSupplies(popUp); }};
    const CurrencyHeader header = AddCurrencyHeader(AddScreen(screen, "Header", order::kMenu + 1), screen, actions);
    base.energyText = header.energyText;
    base.resourcesText = header.resourcesText;
    base.goldText = header.goldText;
    base.resourcesPopUpText = header.resources.text;
    base.goldPopUpText = header.gold.text;
    return header.bar;
}

/// The avatar and his name plate, which together lead to the profile.
struct PlayerParts {
    engine::Button& plate;
    SceneObject& spot;
    HangingFigure figure;
};

PlayerParts AddPlayer(SceneObject& screen, SceneObject& camera, Base& base)
{
    constexpr Vec2 kFeet = kPlateAt + kFeetOverPlate;

    SceneObject& figure = AddBox(screen, "AvatarSpot", Center(kAvatarSpotSize, kFeet + Vec2(0, kAvatarSpotOverFeet)));
    AddImage(figure, "Shadow", Bottom({330, 100}, {0, -26}), "kit/glow", color::kDim);
    MakeButton(figure, GoTo(*base.sceneFaderScript, SceneName::ProfileScene));
    Player_Stencil& avatar = AddAvatar(camera, kFeet, kAvatarHeight, order::kScreen);
    base.playerStencilScript = avatar;

    const Button plate = AddButton(screen, "ProfileButton", Center(kPlateSize, kPlateAt), Tone::Neutral, {},
                                   GoTo(*base.sceneFaderScript, SceneName::ProfileScene));
    plate.caption->GetRect().Place(Fill({150, 12, 30, 28}));
    SceneObject& medal = AddIcon(plate.object, "Medal", Left(Vec2(130), {12, 8}), "base/medal").Object();
    avatar.playerLevel = AddLabel(medal, "Level", Fill(20), {}, text::kNumber);
    avatar.playerName = base.playerNameText = plate.caption;
    const Badge badge = AddBadge(plate.object, "UncollectedGoals");
    badge.object.SetActive(false);
    base.uncollectedGoals = badge.object;
    base.uncollectedGoalsTxt = badge.count;
    return {plate.button,
            figure,
            {avatar.Object(), avatar.Object().LocalPosition(), Player_Stencil::kDistance, kFeet, kAvatarHeight}};
}

engine::Button& AddRecruitButton(SceneObject& screen, Base& base, Updater_GamePlay& clock)
{
    const Button button = AddIconButton(
        screen, "RecruitButton", Center(kHubButtonSize, kRecruitAt), "icons/recruit",
        [&base] { base.RecruitButton(*base.recruitPopUpText->Object().Parent()); }, Tone::Neutral, caption::kRecruit);
    button.object.SetActive(false);
    base.recruits = button.object;
    clock.recruitIconBlinker = AddPulse(button.object, kHubPulse);
    SceneObject& tag = AddImage(button.object, "Tag", Top({290, 68}, {0, -58}), "kit/chip").Object();
    clock.recruitIconTimeText = AddLabel(tag, "RecruitTime", Fill({20, 0, 20, 0}), Line::RecruitsReady,
                                         text::kHeading.Size(kSmallTextSize).OneLine().Tinted(color::kGold));
    clock.recruitIconTimeText->Object().Get<GetTextScript>().checkParent = true;
    return button.button;
}

void AddDailyBonus(SceneObject& screen, Base& base, Updater_GamePlay& clock)
{
    const auto toggle = [&base] { base.ShowPopUp(*base.dailyBonusPopUp); };
    const DailyBonusLadder ladder = AddDailyBonusLadder(screen, *base.sceneFaderScript, toggle);
    base.dailyBonusPopUp = ladder.popUp;
    clock.bonusPopUpTimeText = ladder.timeLeft;

    SceneObject& button = AddBox(screen, "DailyBonusButton", TopLeft(kBonusButtonSize, {kMargin, kCornerTop}));
    button.Add<engine::Image>(ButtonSprite(Tone::Gold));
    MakeButton(button, toggle);
    button.SetActive(false);
    SceneObject& ready = AddBox(button, "Ready", Fill({16, 14, 16, 28}));
    AddIcon(ready, "Gift", Top(Vec2(126)), "icons/gift");
    AddLabel(ready, "Caption", BottomBand(52, 0, 12), caption::kBonusButton,
             text::kHeading.Size(kSmallTextSize).OneLine());
    AddBonusIcons(AddRow(button, "Bonuses", TopBand(110, 20), 2));
    base.dailyBonus = clock.bonusIcon = button;
    clock.bonusIconBlinker = AddPulse(button, kHubPulse);
    clock.bonusIconTimeText = AddLabel(button, "BonusTime", BottomBand(64, 34, 20), {}, text::kNumber.Size(48));
}

void AddCornerMenu(SceneObject& screen, SceneObject& options, Base& base)
{
    AddIconButton(screen, "OptionsButton", TopRight(kCornerSize, {kMargin, kCornerTop}), "icons/options",
                  Open(base, options));
    AddIconButton(screen, "SuppliesButton", TopRight(kCornerSize, {kMargin + kCornerSize.x + kGap, kCornerTop}),
                  "icons/shop", [&base] {
                      base.suppliesMenu->Get<Supplies>().viewChoice = Supplies::kDefaultView;
                      base.ButtonSelected(*base.suppliesMenu);
                  });
}

/// Returns the button that leads to the map. The three stand in a row along the bottom of a portrait picture.
engine::Button& AddMainMenu(SceneObject& screen, Base& base)
{
    InventoryMenu& inventory = AddBaseInventory(screen);
    inventory.suppliesMenu = base.suppliesMenu;
    SceneObject& menu = AddBox(screen, "Menu");
    AddIconButton(menu, "SquadButton", Bottom(kSideSize, {-kMenuSideX, kMargin}), "icons/squad",
                  GoTo(*base.sceneFaderScript, SceneName::RosterScene), Tone::Neutral, caption::kSquadButton);
    const Button map = AddButton(menu, "MapButton", Bottom(kMapSize, {0, kMargin}), Tone::Go, caption::kMissionsButton,
                                 GoTo(*base.sceneFaderScript, SceneName::MapScene), "icons/map");
    AddIconButton(menu, "InventoryButton", Bottom(kSideSize, {kMenuSideX, kMargin}), "icons/inventory",
                  Open(base, inventory.Object()), Tone::Neutral, caption::kItemsButton);
    return map.button;
}

void AddScavenging(SceneObject& root, SceneObject& screen, SceneObject& camera, Base& base)
{
    AddScavengeMap(screen, base);
    AddCrateScreen(root, camera, base);
    base.scavengeGroupScript->playerStencil = base.playerStencilScript->Object();
    base.scavenge = AddIconButton(screen, "ScavengeButton", Center(kHubButtonSize, kScavengeAt), "icons/scavenge",
                                  Open(base, base.scavengeGroupScript->Object()), Tone::Neutral, caption::kScavenge)
                        .object;
}

/// Where the tutorial's hand points from in each arrangement.
struct TutorialSteps {
    engine::Ref<Tutorial> tutorial;
    std::vector<TutClass> portrait;
    std::vector<TutClass> landscape;
};

/// Turns the base between the portrait arrangement that it is built in and the landscape one, whose columns hang from
/// the canvas's sides.
void AddLandscape(SceneObject& screen, const Camp& camp, const Base& base, SceneObject& bar, const PlayerParts& player,
                  TutorialSteps steps)
{
    // The avatar's spot is measured from his feet, and is no wider than he is, beside the med bay's sign.
    constexpr float kAvatarShare = kLandscapeAvatarHeight / kAvatarHeight;
    constexpr float kAvatarWidth = 240;
    constexpr Vec2 kLandscapeSpot = Vec2(kAvatarWidth, kAvatarSpotSize.y) * kAvatarShare;
    constexpr float kSpotFoot = kAvatarSpotOverFeet * kAvatarShare - kLandscapeSpot.y / 2;

    const auto child = [&screen](std::string_view name) { return screen.FindChild(name); };
    const SceneObject& menu = *child("Menu");
    std::vector<TwoPlaces> places{
        {bar, Top(kLandscapeBarSize)},
        {*base.dailyBonus, TopLeft(kBonusButtonSize, Vec2(kMargin))},
        {*child("OptionsButton"), TopRight(kCornerSize, Vec2(kMargin))},
        {*child("SuppliesButton"), TopRight(kCornerSize, {kMargin + kCornerSize.x + kGap, kMargin})},
        {player.plate.Object(), BottomLeft(kPlateSize, Vec2(kMargin))},
        {player.spot,
         BottomLeft(kLandscapeSpot, {kLandscapeFeet.x - kLandscapeSpot.x / 2, kLandscapeFeet.y + kSpotFoot})},
        {*base.recruits, BottomLeft(kHubButtonSize, {kMargin, kLandscapeRecruitFoot})},
        {*base.scavenge, BottomLeft(kHubButtonSize, {kMargin, kLandscapeScavengeFoot})},
        {*menu.FindChild("MapButton"), BottomRight(kMapSize, Vec2(kMargin))},
        {*menu.FindChild("InventoryButton"), BottomRight(kSideSize, {kMargin, kLandscapeMenuFoot})},
        {*menu.FindChild("SquadButton"), BottomRight(kSideSize, {kMargin + kSideSize.x + kGap, kLandscapeMenuFoot})},
    };
    struct Sign {
        CampBuilding building;
        engine::Ref<SceneObject> area;
        /// Over the rest, in a landscape picture: the ammo bay's stands higher, clear of the map button under it and
        /// of the med bay's beside it.
        float lift;
    };
    constexpr float kAmmoBayLift = 126;
    std::vector<Sign> signs{{camp.tent, base.tentGroupScript->building->Parent(), 0},
                            {camp.medBay, base.medBayGroupScript->building->Parent(), 0},
                            {camp.ammoBay, base.ammoBayGroupScript->building->Parent(), kAmmoBayLift}};
    screen.Add<engine::Landscape>([places = std::move(places), signs = std::move(signs), camera = camp.camera,
                                   avatar = player.figure, steps = std::move(steps)](bool landscape) {
        FrameCamp(*camera, landscape);
        // The hand takes its step's place as it is shown.
        steps.tutorial->tutPos = landscape ? steps.landscape : steps.portrait;
        if (SceneObject& group = steps.tutorial->Object(); group.IsActive()) {
            group.SetActive(false);
            group.SetActive(true);
        }
        for (const TwoPlaces& place : places) {
            engine::UiRect::Of(*place.object).Place(landscape ? place.landscape : place.portrait);
        }
        for (const Sign& sign : signs) {
            const Placement portrait = Center(kSignSize, sign.building.onCanvas - kSignUnderTop);
            const Vec2 top = SignSpot(*camera, sign.building) + Vec2(0, sign.lift);
            const Placement wide = Center(kSignSize * kLandscapeSignShare, top - kSignUnderTop * kLandscapeSignShare);
            engine::UiRect::Of(*sign.area).Place(landscape ? wide : portrait);
        }
        const Vec2 corner = -engine::Service<engine::Screen>().CanvasSize() / 2.0f;
        StandFigure(avatar, landscape, corner + kLandscapeFeet, kLandscapeAvatarHeight);
    });
}

} // namespace

void BuildBaseScene(SceneObject& root)
{
    using namespace base_tutorial;

    SceneObject& hub = root.AddChild("Base");
    auto& base = hub.AddDisabled<Base>();
    auto& clock = hub.AddDisabled<Updater_GamePlay>();
    hub.Add<StartBaseScript>().baseScript = base;
    base.updaterGamePlayScript = clock;
    base.sceneFaderScript = AddSceneFader(root);
    base.goalPopUp = AddGoalPopUp(root);
    base.suppliesMenu = AddShop(root);

    const Camp camp = AddCamp(root);
    SceneObject& screen = AddScreen(root, "BaseCanvas");
    AddBuildings(screen, camp, base);
    SceneObject& bar = AddTopBar(screen, base);
    AddCornerMenu(screen, AddOptions(root), base);
    AddDailyBonus(screen, base, clock);
    const PlayerParts player = AddPlayer(screen, *camp.camera, base);
    AddRecruitPanel(screen, base);
    engine::Button& recruit = AddRecruitButton(screen, base, clock);
    AddScavenging(root, screen, *camp.camera, base);
    engine::Button& map = AddMainMenu(screen, base);

    // The hand points at the plate's right end and the recruit button's icon from the camp above them, and at the map
    // button between its icon and its caption from the gap between the plate and the recruit button, so that every
    // caption, the plate's level and the map's icon stay clear. The plate is measured from its right end, which follows
    // the name. In a landscape picture the three stand by the window's sides, and the hand points at them from the
    // camp in the middle: at the plate's end and the recruits' icon from the right, at the map's icon from the left.
    constexpr Vec2 kTopRightCorner{1};
    constexpr Vec2 kRightEnd{1, 0.5f};
    constexpr Vec2 kLeftEnd{0, 0.5f};
    constexpr Vec2 kAtPlateEnd{-44, -52};
    constexpr Vec2 kAtRecruitIcon{-55, 0};
    constexpr Vec2 kAtMapCaption{-68, 30};
    constexpr Vec2 kBesidePlateEnd{-12, 0};
    constexpr Vec2 kBesideRecruitIcon{40, 30};
    constexpr Vec2 kBesideMapIcon{36, 0};
    TutorialSteps steps;
    // A game that was closed in the profile starts here again, and is led back there.
    for (const int step : {kOpenProfile, kTypeName, kPickSkin, kLeaveProfile}) {
        steps.portrait.push_back({.tutID = step,
                                  .tutButton = player.plate,
                                  .startPos = kAtPlateEnd,
                                  .startRot = kFromUpperRight,
                                  .anchor = kTopRightCorner});
        steps.landscape.push_back({.tutID = step,
                                   .tutButton = player.plate,
                                   .startPos = kBesidePlateEnd,
                                   .startRot = kFromRight,
                                   .anchor = kRightEnd});
    }
    steps.portrait.push_back({kRecruit, recruit, kAtRecruitIcon, kFromUpperLeft});
    steps.landscape.push_back({kRecruit, recruit, kBesideRecruitIcon, kFromRight});
    steps.portrait.push_back({kOpenMap, map, kAtMapCaption, kFromOverhead});
    steps.landscape.push_back(
        {.tutID = kOpenMap, .tutButton = map, .startPos = kBesideMapIcon, .startRot = kFromLeft, .anchor = kLeftEnd});
    base.tutorialGroup = AddTutorialPointer(root, steps.portrait);
    steps.tutorial = base.tutorialGroup->Get<Tutorial>();
    AddLandscape(screen, camp, base, bar, player, std::move(steps));
    AddLanguagePanel(root, base);
}

} // namespace game::scenes

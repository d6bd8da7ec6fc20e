#include "scenes/base/BaseScene.h"

#include "base/Player_Stencil.h"
#include "base/ScavengeGroup.h"
#include "base/Supplies.h"
#include "base/Updater_GamePlay.h"
#include "core/GetTextScript.h"
#include "core/SceneFader.h"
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

Action Open(Base& base, SceneObject& group)
{
    return [&base, &group] { base.ButtonSelected(group); };
}

/// It lies over the panels, so that what they cost can be read off it.
void AddTopBar(SceneObject& screen, Base& base)
{
    const PopUpActions actions{.toggle = [&base](SceneObject& popUp) { base.ShowPopUp(popUp); },
                               .shop = [&base](SceneObject& popUp) { base.ShowSupplies(popUp); }};
    const CurrencyHeader header = AddCurrencyHeader(AddScreen(screen, "Header", order::kMenu + 1), screen, actions);
    base.energyText = header.energyText;
    base.resourcesText = header.resourcesText;
    base.goldText = header.goldText;
    base.resourcesPopUpText = header.resources.text;
    base.goldPopUpText = header.gold.text;
}

/// The avatar and his name plate, which together lead to the profile.
engine::Button& AddPlayer(SceneObject& screen, SceneObject& camera, Base& base)
{
    constexpr Vec2 kPlateAt{-318, kHubRowY - 50};
    constexpr Vec2 kFeet = kPlateAt + Vec2(0, 100);

    SceneObject& figure = AddBox(screen, "AvatarSpot", Center({300, 460}, kFeet + Vec2(0, 210)));
    AddImage(figure, "Shadow", Bottom({330, 100}, {0, -26}), "kit/glow", color::kDim);
    MakeButton(figure, GoTo(*base.sceneFaderScript, SceneName::ProfileScene));
    Player_Stencil& avatar = AddAvatar(camera, kFeet, 440, order::kScreen);
    base.playerStencilScript = avatar;

    const Button plate = AddButton(screen, "ProfileButton", Center({510, 150}, kPlateAt), Tone::Neutral, {},
                                   GoTo(*base.sceneFaderScript, SceneName::ProfileScene));
    plate.caption->GetRect().Place(Fill({150, 12, 30, 28}));
    SceneObject& medal = AddIcon(plate.object, "Medal", Left(Vec2(130), {12, 8}), "base/medal").Object();
    avatar.playerLevel = AddLabel(medal, "Level", Fill(20), {}, text::kNumber);
    avatar.playerName = base.playerNameText = plate.caption;
    const Badge badge = AddBadge(plate.object, "UncollectedGoals");
    badge.object.SetActive(false);
    base.uncollectedGoals = badge.object;
    base.uncollectedGoalsTxt = badge.count;
    return plate.button;
}

engine::Button& AddRecruitButton(SceneObject& screen, Base& base, Updater_GamePlay& clock)
{
    const Button button = AddIconButton(
        screen, "RecruitButton", Center(kHubButtonSize, {120, kHubRowY}), "icons/recruit",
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

    SceneObject& button = AddBox(screen, "DailyBonusButton", TopLeft({270, 220}, {kMargin, kCornerTop}));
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
    constexpr Vec2 kSize{150, 160};
    AddIconButton(screen, "OptionsButton", TopRight(kSize, {kMargin, kCornerTop}), "icons/options",
                  Open(base, options));
    AddIconButton(screen, "SuppliesButton", TopRight(kSize, {kMargin + kSize.x + kGap, kCornerTop}), "icons/shop",
                  [&base] {
                      base.suppliesMenu->Get<Supplies>().viewChoice = Supplies::kDefaultView;
                      base.ButtonSelected(*base.suppliesMenu);
                  });
}

/// Returns the button that leads to the map.
engine::Button& AddMainMenu(SceneObject& screen, Base& base)
{
    constexpr Vec2 kSideSize{250, 220};

    InventoryMenu& inventory = AddBaseInventory(screen);
    inventory.suppliesMenu = base.suppliesMenu;
    SceneObject& row = AddRow(screen, "Menu", BottomBand(kSideSize.y, kMargin));
    AddIconButton(row, "SquadButton", Center(kSideSize), "icons/squad",
                  GoTo(*base.sceneFaderScript, SceneName::RosterScene), Tone::Neutral, caption::kSquadButton);
    const Button map = AddButton(row, "MapButton", Sized(598, kSideSize.y), Tone::Go, caption::kMissionsButton,
                                 GoTo(*base.sceneFaderScript, SceneName::MapScene), "icons/map");
    AddIconButton(row, "InventoryButton", Center(kSideSize), "icons/inventory", Open(base, inventory.Object()),
                  Tone::Neutral, caption::kItemsButton);
    return map.button;
}

void AddScavenging(SceneObject& root, SceneObject& screen, SceneObject& camera, Base& base)
{
    AddScavengeMap(screen, base);
    AddCrateScreen(root, camera, base);
    base.scavengeGroupScript->playerStencil = base.playerStencilScript->Object();
    base.scavenge = AddIconButton(screen, "ScavengeButton", Center(kHubButtonSize, {438, kHubRowY}), "icons/scavenge",
                                  Open(base, base.scavengeGroupScript->Object()), Tone::Neutral, caption::kScavenge)
                        .object;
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
    AddTopBar(screen, base);
    AddCornerMenu(screen, AddOptions(root), base);
    AddDailyBonus(screen, base, clock);
    engine::Button& profile = AddPlayer(screen, *camp.camera, base);
    AddRecruitPanel(screen, base);
    engine::Button& recruit = AddRecruitButton(screen, base, clock);
    AddScavenging(root, screen, *camp.camera, base);
    engine::Button& map = AddMainMenu(screen, base);

    // The hand points at the plate's right end and the recruit button's icon from the camp above them, and at the map
    // button between its icon and its caption from the gap between the plate and the recruit button, so that every
    // caption, the plate's level and the map's icon stay clear. The plate is measured from its right end, which follows
    // the name.
    constexpr Vec2 kTopRightCorner{1};
    constexpr Vec2 kAtPlateEnd{-44, -52};
    constexpr Vec2 kAtRecruitIcon{-55, 0};
    constexpr Vec2 kAtMapCaption{-68, 30};
    std::vector<TutClass> steps;
    // A game that was closed in the profile starts here again, and is led back there.
    for (const int step : {kOpenProfile, kTypeName, kPickSkin, kLeaveProfile}) {
        steps.push_back({.tutID = step,
                         .tutButton = profile,
                         .startPos = kAtPlateEnd,
                         .startRot = kFromUpperRight,
                         .anchor = kTopRightCorner});
    }
    steps.push_back({kRecruit, recruit, kAtRecruitIcon, kFromUpperLeft});
    steps.push_back({kOpenMap, map, kAtMapCaption, kFromOverhead});
    base.tutorialGroup = AddTutorialPointer(root, std::move(steps));
    AddLanguagePanel(root, base);
}

} // namespace game::scenes

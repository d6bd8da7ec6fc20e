/*
 * Builds the goals view and the template for one goal's row. The view's tabs, header, gold, list
 * and pop-up are stored in the fields of one Goals component, and taps come back to it through
 * callbacks. The list starts empty: rows come from the template, and each has a GoalPanel that is
 * wired to its own labels, bar and button.
 */
#include "scenes/profile/GoalsView.h"

#include "base/GoalPanel.h"
#include "base/Goals.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/IllustratedPopUp.h"
#include "scenes/profile/Captions.h"

#include <array>

namespace game::scenes {

using namespace kit;

namespace {

struct GoalTab {
    const char* name;
    const char* icon;
    Line title;
};

// The order here is the tab's index everywhere: the flag is entry 1, so its tap calls TapButton(1)
// and its button and badge go to goalsClass.at(1). With too few entries the array still compiles
// and leaves null names at its end.
constexpr std::array<GoalTab, kGoalTabCount> kTabs{{
    {"RankGoals", "icons/rank", Line::GoalTabRank},
    {"ProvinceGoals", "icons/flag", Line::GoalTabRegions},
    {"BaseGoals", "icons/tent", Line::GoalTabBase},
    {"CombatGoals", "icons/skull", Line::GoalTabCombat},
    {"HeroGoals", "icons/squad", Line::GoalTabHeroes},
    {"IslandGoals", "icons/map", Line::GoalTabIslands},
}};

void AddGoalTabs(SceneObject& view, Goals& goals)
{
    std::vector<Tab> tabs;
    for (const GoalTab& tab : kTabs) {
        tabs.push_back({.name = tab.name, .icon = tab.icon});
    }
    const Tabs made =
        AddTabs(view, "GoalTabs", TopBand(140, 40, 36), tabs, [&goals](int tab) { goals.TapButton(tab); });
    for (int tab = 0; tab < kGoalTabCount; ++tab) {
        const Button& button = made.buttons.at(tab);
        const Badge badge = AddBadge(button.object, "Uncollected", TopRight(Vec2(64), {-4, -18}));
        goals.goalsClass.at(tab) = {kTabs.at(tab).title, button.button, badge.object, badge.count};
    }
}

void AddProgress(SceneObject& card, GoalPanel& row)
{
    constexpr float kBarHeight = 56;

    // Twice the distance from the middle to kBarStart, which is negative. The holder's left edge
    // thus lies at kBarStart from its own middle, and the bar starts exactly there.
    SceneObject& holder = AddBox(card, "Progress", BottomLeft({-2 * GoalPanel::kBarStart, kBarHeight}, {60, 38}));
    const Placement bar = Left({GoalPanel::kBarWidth, kBarHeight});
    row.percentBar = AddStatBar(holder, "Bar", bar).fill.Object();
    row.percentTxt =
        AddLabel(holder, "Percent", Center({140, kBarHeight + 10}), {}, text::kNumber.Size(kSmallTextSize));
}

void AddReward(SceneObject& card, GoalPanel& row)
{
    const Placement place = Right({250, 176}, {20, 2});
    AddPanel(card, "Slot", place, PanelLook::Well);
    // The tick and the button share the well's place, so a row is meant to show one of them at a
    // time.
    row.completed = AddIcon(AddBox(card, "Done", place), "Tick", Center(Vec2(120)), "icons/tick").Object();

    const Button collect = AddButton(card, "CollectButton", place, Tone::Gold, {}, [&row] { row.ButtonSelected(); });
    collect.button.greys = false;
    row.collectButton = collect.object;
    row.collectButtonTxt = AddLabel(collect.object, "Offer", TopBand(60, 16, 20), {}, text::kSmall.OneLine());
    row.reward = AddIcon(collect.object, "Reward", Center(Vec2(66)), "icons/gold").Object();
    // A child of the reward's icon, so it is hidden and moved with it. The inset of 72 leaves 6
    // between the 66 wide icon and the number.
    row.rewardTxt = AddLabel(*row.reward, "Gold", Left({120, 66}, {72, 0}), {}, text::kNumber.Left());
}

void BuildGoalRow(SceneObject& root)
{
    // A row starts switched off, so whoever makes one has to switch it on.
    root.SetActive(false);
    engine::UiRect::Of(root).Place(Sized(1100, 220));
    auto& row = root.Add<GoalPanel>();
    SceneObject& card = AddPanel(root, "Card", Fill(), PanelLook::Tintable);
    row.panelBG = card.Get<engine::Image>();
    row.panelBG->SetColor(engine::Color::FromHex(0x344a58));
    row.panelName = AddLabel(card, "Name", TopLeft({750, 104}, {44, 14}), {}, text::kBody.Left());
    AddProgress(card, row);
    AddReward(card, row);
}

} // namespace

SceneObject& AddGoalsView(SceneObject& area)
{
    SceneObject& view = AddBox(area, "Goals");
    view.SetActive(false);
    auto& goals = view.Add<Goals>();
    AddGoalTabs(view, goals);

    SceneObject& header = AddBox(view, "Header", TopBand(kTouchSize, 190, 36));
    goals.goalHeaderTxt =
        AddLabel(header, "GoalHeader", Fill({kTouchSize, 0, kChipSize.x + kGap, 0}), {}, text::kHeading.Left());
    const Readout gold = AddCurrencyChip(header, "GoalGold", Right(kChipSize), Currency::Gold);
    AddFlutter(gold.object, kChipFlutter);
    goals.goldTxt = gold.value;
    goals.goalsContent = AddListView(view, "GoalRows", Fill({12, 330, 12, 36}), {.spacing = 14}).content;

    const auto toggle = [&goals](SceneObject& popUp) { goals.ShowPopUp(popUp); };
    SceneObject& about =
        AddNotice(view, "GoalsPopUp", "icons/goals", caption::kGoalsView, caption::kAboutGoals, toggle).object;
    SceneObject& info = AddBox(header, "AboutGoals", Left(Vec2(kTouchSize)));
    AddIcon(info, "Icon", Center(Vec2(80)), "icons/info");
    // `toggle` is a local and has to be copied into the callback. `about` refers to an object of
    // the scene, which outlives this function, so a reference is enough.
    MakeButton(info, [toggle, &about] { toggle(about); });
    return view;
}

engine::Template GoalRowTemplate()
{
    return {"Goal", BuildGoalRow};
}

} // namespace game::scenes

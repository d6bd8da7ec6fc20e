/*
 * Shows one row of the goals screen and pays out its gold. The row's fields must be set before it
 * is activated, because activation lays out the reward, the bar and the button from them. Progress
 * lives in the shared goalStats, so collecting writes there, then redraws the row and has the
 * screen recount its tabs.
 */
#include "base/GoalPanel.h"

#include "base/Goals.h"
#include "core/DefaultGameValues.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/effects/SizeBlinker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/Gauge.h"

#include <algorithm>

namespace game {

namespace {

constexpr engine::Color kCollectedBackground{0.255f, 0.514f, 0.58f, 0.5f};
constexpr engine::Color kCollectCaption{0, 0, 0, 1};
constexpr engine::Color kRewardCaption{0.219f, 0.698f, 0.07f, 1};

/// The coin moves left with each digit, up to three, to keep the reward in the middle of the button.
engine::Vec3 RewardPlace(int digits)
{
    constexpr engine::Vec3 kOneDigit{-30, -20, 0};
    constexpr engine::Vec3 kPerDigit{-10, 0, 0};
    constexpr int kMostDigits = 3;
    // One digit gives x = -30, three give -50, and longer amounts stay at -50.
    return kOneDigit + kPerDigit * static_cast<float>(std::min(digits, kMostDigits) - 1);
}

} // namespace

void GoalPanel::OnActivate()
{
    const std::string amount = std::to_string(goldReward);
    rewardTxt->SetText(amount);
    reward->SetLocalPosition(RewardPlace(static_cast<int>(amount.size())));
    GoalPercentValue();
    Dress();
}

int& GoalPanel::Progress() const
{
    // A reference into the shared values, which is how the const ButtonSelected can change the
    // progress.
    return Values().goalStats.at(goalType).at(goalID);
}

void GoalPanel::GoalPercentValue() const
{
    // Once reached, the bar stays full whatever was measured. A goal tied to the last event would
    // otherwise fall back to 0 after a different event.
    ShowGauge(*percentBar, *percentTxt, Progress() == kGoalOpen ? currentPercent : 1, {{kBarStart, 0}, kBarWidth});
}

void GoalPanel::Dress() const
{
    const bool collected = Progress() == kGoalCollected;
    collectButton->SetActive(!collected);
    completed->SetActive(collected);
    if (collected) {
        panelBG->SetColor(kCollectedBackground);
        return;
    }
    const bool reached = Progress() == kGoalReached;
    collectButton->Get<engine::Button>().SetInteractable(reached);
    // An open goal hides the button's image but keeps its caption, which then reads as a plain
    // reward label.
    collectButton->Get<engine::Image>().SetAlpha(reached ? 1 : 0);
    ShowText(*collectButtonTxt, reached ? Line::Collect : Line::Reward);
    collectButtonTxt->SetColor(reached ? kCollectCaption : kRewardCaption);
}

void GoalPanel::ButtonSelected() const
{
    DefaultGameValues& values = Values();
    PlaySound(Sound::GoalCollected);
    // Set before Dress and the recount, since both read it. The method does not test the progress
    // itself: Dress enables the button only for a reached goal.
    Progress() = kGoalCollected;
    values.gold += goldReward;
    values.statsChanges = values.goalsChanges = true;

    ShowText(*goalsScript->goldTxt, std::to_string(values.gold), TextStyle::Outlined);
    goalsScript->goldTxt->Object().Parent()->Get<SizeBlinker>().SetEnabled(true);
    Dress();
    goalsScript->CheckUncollectGoalsGroups();
}

} // namespace game

/*
 * Lets the player spread a new rank's points over five stats and then buys the rank. OnActivate
 * copies the hero's stats into stat_ as the floor and statUp_ as the draft, Spend moves points
 * between the draft and boostPoints_, and Refresh redraws the view from them. The roster's hero
 * stays untouched until ConfirmRankUp has passed its checks and calls ApplyTo, so closing early
 * has no stats to undo.
 */
#include "heroes/RankUpScript.h"

#include "base/GameGoals.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/Line.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/effects/ColorBlinker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/EditHero.h"
#include "heroes/Gauge.h"
#include "heroes/Markup.h"
#include "heroes/Prices.h"
#include "missions/SquadSetup.h"

#include <algorithm>

namespace game {

namespace {

// Indexed by stat and then by class, so the order here must match stat_ and the unpacking in
// ApplyTo.
constexpr std::array kCaps{Constants::healthCaps, Constants::staminaCaps, Constants::accuracyCaps,
                           Constants::dexterityCaps, Constants::strengthCaps};

int Power(SquadHero& hero)
{
    return engine::TruncateToInt(Squad().GetPower(hero));
}

int Cost(SquadHero& hero)
{
    return engine::TruncateToInt(Squad().GetCost(hero));
}

} // namespace

SquadHero& RankUpScript::Hero() const
{
    return *editHero->rosterHero;
}

void RankUpScript::OnActivate()
{
    const SquadHero& hero = Hero();
    reminded_ = false;
    boostPoints_ = kPointsPerRank;
    // This is the rank to be reached, not a difference: 5 for a hero of rank 4, who then pays 500.
    rankChange_ = hero.rank + 1;
    rankUpCost_ = RankUpPrice(hero.rank);
    // Health and stamina lose their fractions here, and a confirmed rank-up writes the whole
    // numbers back.
    stat_ = {engine::TruncateToInt(hero.health), engine::TruncateToInt(hero.stamina), hero.accuracy, hero.dexterity,
             hero.strength};
    statUp_ = stat_;
    for (int group = 0; group < kStats; ++group) {
        // A class cap of 6 allows 30 at new rank 5, unless kHighestStat is lower.
        maxStat_.at(group) = std::min(kHighestStat, rankChange_ * kCaps.at(group).at(hero.classType));
    }

    boostPointsOutline->Object().Get<ColorBlinker>().SetEnabled(false);
    confirmButton->SetInteractable(true);
    // Gray is only a look: the button still works, so that a tap can bring up the pop-up about
    // missing resources.
    confirmButton->Object().Get<engine::Image>().SetSprite(Values().resources < rankUpCost_ ? grayButton : greenButton);
    ShowResourcePrice(*confirmCost, rankUpCost_);
    rankUp->SetText(markup::Colored("green", rankChange_));
    Refresh();
}

void RankUpScript::ApplyTo(SquadHero& hero) const
{
    const auto [health, stamina, accuracy, dexterity, strength] = statUp_;
    hero.rank = rankChange_;
    hero.health = static_cast<float>(health);
    hero.stamina = static_cast<float>(stamina);
    hero.accuracy = accuracy;
    hero.dexterity = dexterity;
    hero.strength = strength;
}

// A negative count hands points back. The limits are not checked here; they hold because ShowGroup
// switches off the buttons that would cross them.
void RankUpScript::Spend(int groupNum, int points)
{
    PlaySound(Sound::Click);
    statUp_.at(groupNum) += points;
    boostPoints_ -= points;
    SquadSetup::Instance->CloseActivePopUp();
    Refresh();
}

void RankUpScript::Refresh() const
{
    trainingPoints->SetText(std::to_string(boostPoints_));
    for (int group = 0; group < kStats; ++group) {
        ShowGroup(group);
    }
    ShowPreview();
}

void RankUpScript::ShowGroup(int groupNum) const
{
    const StatGroup& group = xpGroup.at(groupNum);
    const int value = statUp_.at(groupNum);
    const int most = maxStat_.at(groupNum);

    group.value->SetText(markup::Compared(value, stat_.at(groupNum)));
    ShowGauge(*group.bar, *group.percentTxt, static_cast<float>(value) / static_cast<float>(most));
    // A stat that already exceeds its maximum shows 0 points allowed rather than a negative
    // number.
    const std::string allowed = markup::Colored("white", fmt::format("{} ", std::max(0, most - value)));
    ShowText(*group.levelUpTxt, LineText(Line::PointsAllowed, allowed));
    group.minusButton->SetInteractable(value > stat_.at(groupNum));
    group.plusButton->SetInteractable(boostPoints_ > 0 && value < most);
}

void RankUpScript::ShowPreview() const
{
    SquadHero& now = Hero();
    SquadHero after = now;
    ApplyTo(after);

    powerUp->SetText(markup::Compared(Power(after), Power(now)));
    costUp->SetText(markup::Compared(Cost(after), Cost(now)));
    skillUp->SetText(markup::Compared(PlayerSquad::GetSkill(after), PlayerSquad::GetSkill(now)));
    if (now.IsInSquad()) {
        ShowSquadTotals(Power(after) - Power(now), Cost(after) - Cost(now));
    }
}

void RankUpScript::ShowSquadTotals(int morePower, int moreCost)
{
    const SquadSetup& setup = *SquadSetup::Instance;
    // The set-up's totals count the hero as stored, so only the difference is added: a total of
    // 120 with a hero going from 30 to 34 shows 124 in green.
    const int power = engine::TruncateToInt(setup.totalSquadPower);
    setup.squadPowerText->SetText(markup::Compared(power + morePower, power));

    const int cost = engine::TruncateToInt(setup.totalSquadCost) + moreCost;
    const int limit = Values().squadCostMax;
    const bool limitLifted = Values().bonusActive.at(kSquadCostBonus) == 1;
    const char* color = cost > limit ? "red" : moreCost > 0 ? "green" : "white";
    setup.squadCostText->SetText(markup::Colored(color, cost) + "/" + (limitLifted ? " -" : std::to_string(limit)));
}

void RankUpScript::ConfirmRankUp()
{
    if (!CheckResources(rankUpCost_)) {
        return;
    }
    // Unspent points hold up the first confirm only; a second one goes through, stops the blinking
    // and forfeits them.
    const bool remind = boostPoints_ > 0 && !reminded_;
    boostPointsOutline->Object().Get<ColorBlinker>().SetEnabled(remind);
    if (remind) {
        reminded_ = true;
        RefuseNextPopUp();
        SquadSetup::Instance->ShowPopUp(*reminderPopup);
        return;
    }

    confirmButton->SetInteractable(false);
    PlaySound(Sound::RankUp);
    PayResources(rankUpCost_);
    ApplyTo(Hero());
    editHero->HeroChanged();
    Values().gameGoals->GoalCompletedPopUp(GoalTypes::heroLevelup);
    CloseRankUp(true);
}

void RankUpScript::CloseRankUp(bool confirmed) const
{
    if (!confirmed) {
        PlaySound(Sound::Click);
    }
    editHero->EditStats();
    editHero->UpdateSquadPreview();
}

} // namespace game

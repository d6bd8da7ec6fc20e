/*
 * Draws one bay's row and sells the building's next level. The bays share a single building level
 * and fill in order, so BayLevel takes off the levels of the earlier bays; BuildingGroup uses its
 * sign to choose between an open row and ShowLocked. Pay takes the price, raises the level, and
 * then refreshes the row, the hub and the whole panel.
 */
#include "base/BayScript.h"

#include "base/Base.h"
#include "base/BuildingGroup.h"
#include "base/GameGoals.h"
#include "core/DefaultGameValues.h"
#include "core/Line.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/Gauge.h"
#include "heroes/Markup.h"

#include <algorithm>

namespace game {

int BayScript::BayLevel() const
{
    const BuildingPlan& plan = groupScript->plan;
    // With 10 levels per bay and the building at level 14, bays 1, 2 and 3 get 14, 4 and -6.
    return plan.Level() - plan.levelsPerBay * (bayID - 1);
}

void BayScript::UpdateBay() const
{
    const BuildingPlan& plan = groupScript->plan;
    // BayLevel goes on growing once later bays fill, so it is capped here: 14 shows as a full 10
    // with nothing missing.
    const int level = std::min(BayLevel(), plan.levelsPerBay);
    const int missing = plan.levelsPerBay - level;
    bayLevel->SetText((plan.bays > 1 ? "L" : "") + std::to_string(level));
    bayLock->SetActive(false);
    ShowLevelsToGo(missing);
    ShowGauge(*bayBar, *percentTxt, static_cast<float>(level) / static_cast<float>(plan.levelsPerBay));
    buttonGroup->SetActive(missing > 0);
    fullTick->SetActive(missing == 0);
    if (missing > 0) {
        ShowOffer();
    }
}

void BayScript::ShowLocked() const
{
    const BuildingPlan& plan = groupScript->plan;
    // This matches what PlayerLevelNeeded will ask once the earlier bays are full. For the med
    // bay's third bay, 10 * 2 = 20 levels lie before it, and at 2 player levels each the lock
    // shows 40.
    const int firstLevel = plan.levelsPerBay * (bayID - 1);
    bayLevel->SetText({});
    bayLock->SetActive(true);
    // BayLevel is negative here, so its opposite is the number of levels before this bay opens: -6
    // shows as 6.
    ShowLevelsToGo(-BayLevel());
    ShowGauge(*bayBar, *percentTxt, 0);
    buttonGroup->SetActive(true);
    fullTick->SetActive(false);
    buttonGroup->Get<engine::Button>().SetInteractable(false);
    buttonGroup->Get<engine::Image>().SetSprite(baseScript->greenButton);
    locked->SetActive(true);
    resourceCost->SetActive(false);
    ShowText(*lockLevel, fmt::format("LVL {}", plan.playerLevelsPerLevel * firstLevel), TextStyle::Title);
    ShowText(*buttonText, Line::Build, TextStyle::Title);
}

void BayScript::ShowLevelsToGo(int levels) const
{
    const std::string count = markup::Colored("white", fmt::format("{} ", levels)) + LineText(Line::LevelsUnit);
    ShowText(*bayLevelUpText, levels > 0 ? LineText(Line::LevelsNeeded, count) : "", TextStyle::Outlined);
}

void BayScript::ShowOffer() const
{
    const BuildingPlan& plan = groupScript->plan;
    const bool unlocked = plan.IsUnlocked();
    const bool payable = unlocked && Values().resources >= plan.Price();
    buttonGroup->Get<engine::Button>().SetInteractable(unlocked);
    // A locked offer greys as every disabled button does; an open one that the player cannot afford is grey but works.
    buttonGroup->Get<engine::Image>().SetSprite(payable || !unlocked ? baseScript->greenButton
                                                                     : baseScript->grayButton);
    locked->SetActive(!unlocked);
    resourceCost->SetActive(unlocked);
    ShowText(*lockLevel, fmt::format("LVL {}", plan.PlayerLevelNeeded()), TextStyle::Title);
    // A bay at level 0 is open but has nothing in it, so its first level is built and later ones
    // are upgrades.
    ShowText(*buttonText, BayLevel() == 0 ? Line::Build : Line::Upgrade, TextStyle::Title);
    // The price grows with the whole building's level, not the bay's: a med bay at level 4 asks 20
    // * 14 * 4 = 1120.
    buttonCost->SetText(std::to_string(plan.Price()));
    buttonCost->SetColor(payable ? engine::kWhite : markup::kRed);
}

void BayScript::Pay() const
{
    DefaultGameValues& values = Values();
    const BuildingPlan& plan = groupScript->plan;
    // ShowOffer leaves the button working when the player cannot afford the level, so the refusal
    // happens here.
    if (values.resources < plan.Price()) {
        RefuseNextPopUp();
        baseScript->ShowPopUp(*baseScript->resourcesPopUpText->Object().Parent());
        return;
    }
    PlaySound(Sound::Payment);
    // The price depends on the level, so it must be taken before the level goes up.
    values.resources -= plan.Price();
    ++values.buildingUpgraded.at(plan.index);
    values.statsChanges = true;
    UpdateBay();
    baseScript->UpdateBaseStats();
    // Filling one bay may open the next: at building level 10, the med bay's second bay reaches
    // BayLevel 0.
    groupScript->UpdateGroup();
    values.gameGoals->GoalCompletedPopUp(GoalTypes::build, plan.index);
}

} // namespace game

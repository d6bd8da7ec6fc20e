/*
 * Fills the end panel of the daily bonus and carries out the player's choice. Switching the panel
 * on fixes the price of another round in `retryCost`, which ShowGold() and Retry() then read.
 * Retry() takes the gold and enters the bonus scene again, while Activate() writes the won bonuses
 * into the game values and leaves for the base. Both mark the game's statistics as changed before
 * they leave.
 */
#include "base/MissionDailyBonusEnd.h"

#include "base/DailyBonusActionManager.h"
#include "base/DailyBonusTowerPopUp.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/SceneFader.h"
#include "core/Sound.h"
#include "core/TimeStamp.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "heroes/Markup.h"
#include "missions/OpenOne.h"

#include <algorithm>
#include <array>

namespace game {

void MissionDailyBonusEnd::OnActivate()
{
    // Indexed by today's step, counted from 0, so step 2 costs 5 gold.
    constexpr std::array<int, DailyBonusTowerPopUp::kSteps> kDayCosts{3, 4, 5, 6, 8};

    const DailyBonusActionManager& bonus = *DailyBonusActionManager::Instance;
    retryCost = kDayCosts.at(DailyBonusTowerPopUp::TodaysStep());
    ShowGold();
    bonus.optionButton->SetActive(false);
    activateButton->SetActive(true);
    // With every bonus won another round has nothing to add, so the retry button and the gold
    // display are not switched on.
    if (!std::ranges::all_of(bonus.dailyBonusFull, std::identity())) {
        retryButton->SetActive(true);
        gold->SetActive(true);
    }
}

void MissionDailyBonusEnd::ShowGold() const
{
    goldText->SetText(std::to_string(Values().gold));
    goldCostText->SetText(std::to_string(retryCost));
    goldCostText->SetColor(Values().gold < retryCost ? markup::kRed : engine::kWhite);
}

void MissionDailyBonusEnd::Retry()
{
    DefaultGameValues& game = Values();
    // Gold equal to the price is enough: 5 gold at a price of 5 leaves 0.
    if (game.gold < retryCost) {
        RefuseNextPopUp();
        ShowPopUp(*goldPopUp);
        return;
    }
    game.gold -= retryCost;
    game.statsChanges = true;
    sceneFader->GoToScene(SceneName::DailyBonusScene);
}

void MissionDailyBonusEnd::ShowPopUp(engine::SceneObject& popup)
{
    PlayPopUpSound();
    ToggleOpenOne(popupActive, popup);
}

void MissionDailyBonusEnd::Activate() const
{
    DefaultGameValues& game = Values();
    for (int bar = 0; bar < DailyBonusActionManager::kBars; ++bar) {
        // A bonus that was not won keeps the value it had; it is not reset to 0.
        if (DailyBonusActionManager::Instance->dailyBonusFull.at(bar)) {
            game.bonusActive.at(bar) = 1;
        }
    }
    game.newDailyBonusReady = false;
    game.dailyBonusState = ActiveState::active;
    game.dailyBonusLastUpdate = NowStamp();
    game.statsChanges = true;
    // On an object that outlasts the scene.
    Squad().Object().Get<engine::AudioSource>().Play();
    sceneFader->GoToScene(SceneName::BaseScene);
}

} // namespace game

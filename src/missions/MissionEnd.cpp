/*
 * Closes a battle in one of two ways. A win is booked as soon as the panel opens, whereas a loss
 * is booked only when the player gives up in Quit, because a revive may still continue the battle.
 * A paid revive runs from Retry through the fade to ResetSquad, which restores squad, banner and
 * board and hides the panel. The flag decided_ lets one choice through at a time, and advanced_
 * carries the news of a newly opened mission from the booking to Quit, which picks the next scene
 * by it.
 */
#include "missions/MissionEnd.h"

#include "base/EventPopUps.h"
#include "battle/flow/ActionManager.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Revival.h"
#include "board/PuzzleManager.h"
#include "board/Puzzle_PoolManager.h"
#include "core/Campaign.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/SceneFader.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/Markup.h"
#include "missions/LootPanelScript.h"
#include "missions/MissionExperience.h"
#include "missions/OpenOne.h"

#include <algorithm>

namespace game {

namespace {

bool EndsCountry(int mission)
{
    return std::ranges::count(Constants::displayedMissionNum, mission) > 0;
}

/// A paid revive also reloads the weapon, and lets a revive tile save the hero once more.
void Rearm(Hero_actions& member)
{
    member.alreadyRevived = false;
    member.currentAmmo = member.maxAmmo;
    member.animator->Play("Base Layer.idle");
}

} // namespace

void MissionEnd::OnActivate()
{
    DefaultGameValues& values = Values();
    ActionManager::Instance->inventoryButton->SetActive(false);
    ActionManager::Instance->optionButton->SetActive(false);
    gold->SetActive(true);
    goldCost->SetActive(!values.missionSuccess);
    ShowGold();
    LabelButtons();

    if (values.missionSuccess) {
        // Progress goes first, so that missionReached is already up to date when
        // UpdateMissionStats ends with SetPlayerPreferences.
        BookProgress();
        UpdateMissionStats();
    }
    lootPanel->Object().SetActive(true);
    // Winning the last mission leaves missionReached one past kLastMission, hence the cap before
    // the province is looked up.
    values.provinceReached = ProvinceOfMission(std::min(values.missionReached, kLastMission));
}

void MissionEnd::BookProgress()
{
    DefaultGameValues& values = Values();
    if (IsIsland(values.currentMission)) {
        values.specialMissions.at(values.currentMission - kFirstIsland) = 1;
    } else if (values.currentMission == values.missionReached) {
        // Only a win at the frontier moves it: with missionReached at 12, winning mission 12 makes
        // it 13, while replaying mission 7 changes nothing and leaves advanced_ false.
        ++values.missionReached;
        advanced_ = true;
    }
}

// Runs once for each finished battle, from OnActivate after a win or from Quit after a loss. A
// second run would add the kills and experience again. When the player gives up, quitMission_ must
// be set beforehand, as it withholds the completed mission and the experience.
void MissionEnd::UpdateMissionStats() const
{
    DefaultGameValues& values = Values();
    values.enemyKills += values.missionEnemies;
    values.inLab = false;
    if (!quitMission_) {
        ++values.missionsCompleted;
    }
    BookSquadResults(quitMission_);
    values.SetPlayerPreferences();
}

// Retry and Quit branch on the same missionSuccess, so each button does what its face and text
// say.
void MissionEnd::LabelButtons() const
{
    constexpr int kReviveFace = 3;
    constexpr int kReplayFace = 4;

    const bool won = Values().missionSuccess;
    retryButton->Get<engine::Image>().SetSprite(Values().backButtonSprites.at(won ? kReplayFace : kReviveFace));
    mapButton->Get<engine::Image>().SetSprite(won ? continueFace : giveUpFace);
    ShowText(*retryText, won ? Line::Replay : Line::Revive);
    ShowText(*mapText, won ? Line::Continue : Line::GiveUp);
}

int MissionEnd::RevivePrice()
{
    // The price rises with each province of the first country, and after that with each country.
    constexpr int kPriceInSecondCountry = 6;

    const DefaultGameValues& values = Values();
    const int beyondSecond = values.currentCountryNum - 2;
    // The first country costs 0 in province 1 and 3 in province 4. The second country costs 6 and
    // the third 7, whatever the province. reviveCost is added to each of these.
    const int base = beyondSecond < 0 ? values.currentProvinceNum - 1 : kPriceInSecondCountry + beyondSecond;
    return base + values.reviveCost;
}

void MissionEnd::ShowGold() const
{
    goldText->SetText(std::to_string(Values().gold));
    ShowText(*goldCostText, std::to_string(RevivePrice()), TextStyle::Outlined);
    // Red under the same condition by which Retry refuses: gold equal to the price is enough.
    goldCostText->SetColor(Values().gold < RevivePrice() ? markup::kRed : engine::kWhite);
}

void MissionEnd::ShowMenu(bool shown) const
{
    for (const ObjectRef& part : {menuBar, mapButton, retryButton}) {
        part->SetActive(shown);
    }
}

void MissionEnd::ShowPopUp(engine::SceneObject& popup)
{
    PlayPopUpSound();
    ToggleOpenOne(popupActive, popup);
}

void MissionEnd::Retry()
{
    if (decided_) {
        return;
    }
    DefaultGameValues& values = Values();
    // Playing again after a win is free. The refusal returns before decided_ is set, so the player
    // can still give up or try again.
    if (!values.missionSuccess && values.gold < RevivePrice()) {
        RefuseNextPopUp();
        ShowPopUp(*goldPopUp);
        return;
    }
    // Stays set until ResetSquad clears it, so a second press during the fade cannot take the gold
    // twice.
    decided_ = true;
    values.statsChanges = true;
    if (values.missionSuccess) {
        // currentMission is left alone here, unlike in Quit, so the same mission is played again.
        sceneFader->GoToScene(SceneName::RosterScene);
    } else {
        values.gold -= RevivePrice();
        sceneFader->ReviveFade();
    }
}

void MissionEnd::Quit()
{
    // Tests and sets the flag in one step, so a repeated press does nothing.
    if (std::exchange(decided_, true)) {
        return;
    }
    DefaultGameValues& values = Values();
    // A win was already booked by OnActivate, so only a loss is booked here.
    if (!values.missionSuccess) {
        quitMission_ = true;
        UpdateMissionStats();
    }
    values.statsChanges = true;
    values.selectedMission = false;

    // Has to be worked out before currentMission moves on below, or the next mission would be
    // tested in place of the one just won.
    const bool completedCountry = advanced_ && EndsCountry(values.currentMission);
    if (advanced_) {
        values.currentMission = std::min(values.missionReached, kLastMission);
    }
    // A greeting that is due takes precedence over both the win scene and the map.
    if (IsGreetingDue()) {
        sceneFader->GoToScene(SceneName::BaseScene);
    } else {
        sceneFader->GoToScene(completedCountry ? SceneName::WinGameScene : SceneName::MapScene);
    }
}

void MissionEnd::ResetSquad()
{
    decided_ = false;
    ShowMenu(false);
    ResetBanner();
    for (int slot = 0; slot < kSquadSize; ++slot) {
        // A slot that ReviveSlot turns down is skipped, and its squad member script is not
        // touched.
        if (ReviveSlot(slot)) {
            Rearm(*ActionManager::Instance->squadMemberScript.at(slot));
        }
    }
    ResumeBattle();
    gold->SetActive(false);
    // Run by the fader and not by this panel, which is switched off on the next line.
    sceneFader->StartRoutine(sceneFader->ReviveFadeIn());
    Object().SetActive(false);
}

void MissionEnd::ResetBanner() const
{
    constexpr int kDefeatGroup = 1;
    constexpr float kPopInScale = 2;

    engine::SceneObject& defeat = missionState->Child(kDefeatGroup);
    // Puts the pieces back to double size and full transparency, the state from which the banner
    // can appear again after another defeat.
    for (engine::SceneObject* piece : defeat.Children()) {
        piece->SetLocalScale(kPopInScale);
        piece->Get<engine::Graphic>().SetAlpha(0);
    }
    defeat.SetActive(false);
    missionState->SetActive(false);
}

void MissionEnd::ResumeBattle() const
{
    ActionManager& battle = *ActionManager::Instance;
    auto& board = missionManager->Get<PuzzleManager>();
    // The battle and board states are reset before the pool and board are enabled, and the search
    // for matches starts only once both are on.
    battle.missionStarted = true;
    board.state = GameState::None;
    board.timesRun = 0;
    battle.TileDimmer(1);
    missionManager->Get<Puzzle_PoolManager>().SetEnabled(true);
    board.SetEnabled(true);
    board.StartCheckForPotentialMatches();
    // OnActivate had hidden the option and inventory buttons.
    for (const ObjectRef& part : {battle.puzzleArea, battle.optionButton, battle.inventoryButton}) {
        part->SetActive(true);
    }
}

} // namespace game

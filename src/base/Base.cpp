/*
 * Runs the hub: it fills the header and the buildings from the shared Values(), and switches
 * panels, pop-ups and hub buttons. groupOpen and popupActive hold what is open now; ButtonSelected
 * closes the pop-up as well as the old panel, while TurnOffPopup leaves the panel alone. The first
 * frame registers this hub in the values, refreshes the display and then chooses between tutorial,
 * greeting and daily bonus. After a change to the values, UpdateBaseStats brings the labels back
 * into line.
 */
#include "base/Base.h"

#include "base/BuildingGroup.h"
#include "base/EventPopUps.h"
#include "base/GameGoals.h"
#include "base/GoalPopUpScript.h"
#include "base/ScavengeGroup.h"
#include "base/ScavengeLoot.h"
#include "base/ScavengePanelScript.h"
#include "base/StockText.h"
#include "base/Supplies.h"
#include "base/Tutorial.h"
#include "base/Updater_Energy.h"
#include "core/Campaign.h"
#include "core/DefaultGameValues.h"
#include "core/GameSettings.h"
#include "core/Line.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "missions/OpenOne.h"
#include "missions/TutorialSteps.h"

#include <algorithm>
#include <numeric>

namespace game {

using engine::SceneObject;

namespace {

/// The hub buttons stay away while one of these is open.
bool IsFullPanel(const SceneObject& group)
{
    return group.Find<BuildingGroup>() || group.Find<ScavengeGroup>();
}

// Models are only switched on here, not off. A count of zero or less shows nothing, and one beyond
// the list stops at its end.
void ShowFirst(const std::vector<Base::ObjectRef>& models, int count)
{
    for (int index = 0; index < count && index < std::ssize(models); ++index) {
        models.at(index)->SetActive(true);
    }
}

// The ids are the positions in the stock, whatever the quantities are: a stock of three entries
// gives 0, 1 and 2.
std::vector<int> EveryItemOf(const std::vector<int>& stock)
{
    std::vector<int> ids(stock.size());
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

} // namespace

void StartBaseScript::OnFirstFrame()
{
    if (!Values().goBack.empty()) {
        baseScript->SetEnabled(true);
    }
}

void Base::OnFirstFrame()
{
    DefaultGameValues& values = Values();
    engine::SetTimeScale(1);
    values.gameId = engine::Service<GameSettings>().videoServiceId;
    values.countryReached = CountryOfProvince(values.provinceReached);
    if (values.playerName.empty()) {
        values.playerName = LineText(Line::DefaultPlayerName);
    }
    values.baseScript = this;
    values.sceneGoalPopUp = goalPopUp;
    values.selectedMission = false;
    UpdateBaseStats();

    if (values.missionReached > 1) {
        values.gameTutorials = 0;
    }
    if (values.InTutorial() && values.currentTutorial <= base_tutorial::kOpenMap) {
        DisableAllButtons();
        tutorialGroup->SetActive(true);
    } else if (IsGreetingDue()) {
        Greet();
    }
    // In the steps before the recruits, the game-day clock, the recruits button and the daily
    // bonus are not started here.
    if (values.InTutorial() && values.currentTutorial < base_tutorial::kRecruit) {
        return;
    }
    updaterGamePlayScript->SetEnabled(true);
    recruits->SetActive(true);
    OfferDailyBonusOnce();
}

void Base::Greet() const
{
    auto& popUp = goalPopUp->Get<GoalPopUpScript>();
    // These are set before the pop-up is switched on at the end, so that it finds them when it
    // activates.
    popUp.eventNum = kGreetingPopUp;
    popUp.showEvent = true;
    // The name is escaped because it becomes part of rich text: a tag typed into a name must show
    // as plain characters.
    const std::array lines{engine::EscapeRichText(Values().playerName) + ",<br>" + LineText(Line::GreetingPraise),
                           LineText(Line::GreetingTask), LineText(Line::GreetingGift)};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        SceneObject& panel = *popUp.goalPopUpPanel.at(index);
        ShowText(panel.Child(0).Get<engine::Label>(), lines.at(index));
        panel.SetActive(true);
    }
    goalPopUp->SetActive(true);
}

void Base::OfferDailyBonusOnce()
{
    DefaultGameValues& values = Values();
    // When something stands in the way the mark stays 0, so a later start of the hub can still
    // make the offer. Once nothing does, the mark is set before the pop-up opens.
    if (values.InTutorial() || values.eventPopUps.at(kDailyBonusPopUp) != 0 || goalPopUp->IsSwitchedOn()) {
        return;
    }
    values.eventPopUps.at(kDailyBonusPopUp) = 1;
    values.SetPlayerPreferences();
    ToggleOpenOne(popupActive, *dailyBonusPopUp);
}

void Base::GiveTutorialCompletion() const
{
    DefaultGameValues& values = Values();
    ClearScavengeLoot();
    values.scavengeResources = 0;
    values.scavengeEquipItem = EveryItemOf(values.eiQty);
    values.scavengePackItem = EveryItemOf(values.piQty);
    // First, because hiding the greeting would ask for the reward again.
    values.eventPopUps.at(kGreetingPopUp) = 1;
    ShowTutorialLoot();
    values.SetPlayerPreferences();
}

void Base::ShowTutorialLoot() const
{
    goalPopUp->SetActive(false);
    scavengePanelScript->eventReward = true;
    scavengeGroupScript->ShowCrate(true);
}

void Base::DisableAllButtons()
{
    squad_tutorial::DisableAllButtons();
}

void Base::FinishRecruitLesson() const
{
    if (squad_tutorial::IsAt(base_tutorial::kRecruit)) {
        Values().currentTutorial = base_tutorial::kOpenMap;
        // Switching the group off and on makes it activate afresh, now with the map as the current
        // step.
        tutorialGroup->SetActive(false);
        tutorialGroup->SetActive(true);
    }
}

void Base::UpdateBaseStats()
{
    const DefaultGameValues& values = Values();
    ShowText(*playerNameText, engine::EscapeRichText(values.playerName), TextStyle::Outlined);
    ShowBuildings();
    ShowStock(*resourcesPopUpText, Line::ResourcesUse, values.resources, values.resourcesMax);
    ShowEnergy(*energyText);
    resourcesText->SetText(std::to_string(values.resources));
    goldText->SetText(std::to_string(values.gold));
    ShowStock(*recruitPopUpText, Line::RecruitsAllTaken, static_cast<int>(values.playerRoster.size()),
              values.rosterMax);
    UpdateLevels();
    CheckRosterCount();
    CheckGoalsUncollected();
}

void Base::ShowBuildings() const
{
    // The first tent needs no added model: level 1 shows none, and level 4 shows three.
    ShowFirst(tents, kTentPlan.Level() - 1);
    // A further bay's model appears with that bay's first level. With 10 levels per bay, level 10
    // gives 9 / 10 = 0 models, level 11 gives one and level 21 gives two.
    ShowFirst(medBays, (kMedBayPlan.Level() - 1) / kMedBayPlan.levelsPerBay);
    ShowFirst(ammoBays, (kAmmoBayPlan.Level() - 1) / kAmmoBayPlan.levelsPerBay);
    for (const auto& building : {tentGroupScript, medBayGroupScript, ammoBayGroupScript}) {
        building->CheckCanUpgrade();
    }
}

void Base::UpdateLevels() const
{
    tentLevel->SetText(std::to_string(kTentPlan.Level()));
    medBayLevel->SetText(std::to_string(kMedBayPlan.Level()));
    ammoBayLevel->SetText(std::to_string(kAmmoBayPlan.Level()));
    Values().SetMaxValues();
}

void Base::CheckRosterCount()
{
    DefaultGameValues& values = Values();
    // The roster holds hired heroes and candidates together: with 12 entries, 3 of them
    // candidates, totalRosterCount becomes 9. RecruitButton relies on this count of candidates to
    // choose between the pop-up and the panel.
    values.newRecruitsLeft = static_cast<int>(std::ranges::count_if(values.playerRoster, &SquadHero::IsCandidate));
    totalRosterCount = static_cast<int>(values.playerRoster.size()) - values.newRecruitsLeft;
}

void Base::CheckGoalsUncollected() const
{
    const int count = GameGoals::UncollectedCount();
    if (count > 0) {
        uncollectedGoalsTxt->SetText(std::to_string(count));
    }
    uncollectedGoals->SetActive(count > 0);
}

void Base::HideHubButtons() const
{
    for (const ObjectRef& button : {scavenge, recruits, dailyBonus}) {
        button->SetActive(false);
    }
}

void Base::RestoreHubButtons() const
{
    const DefaultGameValues& values = Values();
    scavenge->SetActive(true);
    if (values.recruitsState != ActiveState::inactive) {
        recruits->SetActive(true);
    }
    if (!values.InTutorial() && values.dailyBonusState != ActiveState::inactive) {
        dailyBonus->SetActive(true);
    }
}

void Base::ShowPopUp(SceneObject& popup)
{
    PlayQuietPopUpSound();
    TurnOffPopup(popup);
}

void Base::TurnOffPopup(SceneObject& popup)
{
    // The label's parent identifies the recruit pop-up. This is checked before the toggle, which
    // changes popupActive.
    if (popupActive && &popup == recruitPopUpText->Object().Parent().Get()) {
        FinishRecruitLesson();
    }
    ToggleOpenOne(popupActive, popup);
    // Only a building or scavenging panel keeps the hub buttons away here; over another panel, or
    // none, an open pop-up brings them back.
    if (groupOpen && IsFullPanel(*groupOpen)) {
        HideHubButtons();
    } else if (popupActive) {
        RestoreHubButtons();
    }
    UpdateBaseStats();
}

void Base::ButtonSelected(SceneObject& group)
{
    PlaySound(Sound::Click);
    CloseOpenOne(popupActive);
    HideHubButtons();
    // Both flags are worked out before groupOpen changes below. The options are recognised by
    // their object's name, so renaming that object would break this case.
    const bool fromOptionsToShop = groupOpen && groupOpen->Name() == "OptionsMenu" && suppliesMenu == &group;
    const bool wasOpen = groupOpen == &group;
    // The copy still refers to the closing panel even if switching it off leads to a change of
    // groupOpen.
    if (const ObjectRef closing = groupOpen) {
        closing->SetActive(false);
    }
    // Going from the options to the shop clears groupOpen first, so the shop opens as if from the
    // bare hub and does not lead back to the options.
    if (wasOpen || fromOptionsToShop) {
        groupOpen = nullptr;
        RestoreHubButtons();
    }
    // The shop and the options look at `groupOpen` as they open, to know what to return to.
    if (!wasOpen) {
        group.SetActive(true);
        groupOpen = group;
    }
}

void Base::ShowSupplies(const SceneObject& popup)
{
    // The view is chosen first, because ButtonSelected is what activates the shop.
    suppliesMenu->Get<Supplies>().viewChoice = Supplies::ViewFor(popup.Name());
    ButtonSelected(*suppliesMenu);
}

void Base::RecruitButton(SceneObject& popup)
{
    // During the lesson the button works once: it is locked here, and the tutorial's group makes
    // way for what opens next.
    if (squad_tutorial::IsAt(base_tutorial::kRecruit)) {
        tutorialGroup->SetActive(false);
        recruits->Get<engine::Button>().SetInteractable(false);
    }
    if (Values().recruitsState == ActiveState::active && Values().newRecruitsLeft == 0) {
        ShowPopUp(popup);
    } else {
        ButtonSelected(*recruitGroup);
    }
}

} // namespace game

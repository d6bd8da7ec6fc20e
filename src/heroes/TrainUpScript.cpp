/*
 * Feeds the experience of chosen roster heroes into one trainee for resources. OnActivate clears
 * the sums and builds the partner rows, SelectPartner adds a row's experience or takes it out
 * again, and the preview and price follow from xpChange_. ConfirmTrainXP pays, raises the
 * trainee's experience and stores that together with the partners' removal. The selection lives in
 * the rows themselves, so they must still exist when DismissPartners reads them.
 */
#include "heroes/TrainUpScript.h"

#include "base/GameGoals.h"
#include "core/DefaultGameValues.h"
#include "core/Line.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/storage/RosterDbHeroScript.h"
#include "core/storage/SaveFile.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/EditHero.h"
#include "heroes/Markup.h"
#include "heroes/Prices.h"
#include "missions/RosterPanel.h"
#include "missions/Rows.h"

#include <optional>

namespace game {

namespace {

/// The children of the editor's TrainUpXpGroup.
enum XpGroup { kBarAfter = 1, kBarNow, kPercent, kDescription };

// Stars are tested first, so a squad member with too many stars gets the star reason. Equal stars
// pass.
std::optional<Line> WhyLocked(const SquadHero& partner, const SquadHero& trainee)
{
    if (partner.stars > trainee.stars) {
        return Line::PartnerHasMoreStars;
    }
    return partner.IsInSquad() ? std::optional(Line::PartnerInSquad) : std::nullopt;
}

/// Unlike the experience bar, this counts a bound only once it is exceeded.
int RankAllowedBy(int experience, int heroClass)
{
    int rank = 1;
    // With bounds of 100 for rank 1 and 250 for rank 2, 100 experience allows rank 1 and 101
    // allows rank 2.
    while (experience > PlayerSquad::RankBound(rank, heroClass)) {
        ++rank;
    }
    return rank;
}

} // namespace

SquadHero& TrainUpScript::Trainee() const
{
    return *editHero->rosterHero;
}

void TrainUpScript::OnActivate()
{
    // The sums are cleared before ShowExperience, which adds xpChange_ to the trainee's
    // experience; a value left from an earlier visit would inflate the current bar.
    trainUpCost_ = 0;
    xpChange_ = 0;
    selectedCount_ = 0;
    editHero->TrainUpXpGroup->Child(kBarAfter).SetLocalScale({0, 1, 0});
    ShowExperience(kBarNow);

    DiscardRows(*partnerList);
    for (const HeroPtr& hero : Values().playerRoster) {
        // Candidates and the trainee are left out altogether; partners barred by stars or squad
        // still get a row, with the reason on it.
        if (!hero->IsCandidate() && hero->rosterID != Trainee().rosterID) {
            AddPartnerRow(hero);
        }
    }
    noPartnersTxt->SetActive(partnerList->ChildCount() == 0);
    ShowPreview();
}

void TrainUpScript::AddPartnerRow(const HeroPtr& partner) const
{
    constexpr float kLockedShade = 0.8f;
    constexpr float kRestingShade = 0.5f;

    engine::SceneObject& object = partnerPanel.Copy(partnerList);
    object.SetName("Partner" + std::to_string(partner->rosterID));
    object.SetLocalScale({0.96f, 0.96f, 0});
    auto& row = object.Get<RosterPanel>();
    row.isPartnerPanel = true;
    row.Show(partner);
    for (const auto& unused : {row.highlight, row.removeButton, row.editButton, row.medBayButton}) {
        unused->SetActive(false);
    }

    const std::optional<Line> lock = WhyLocked(*partner, Trainee());
    row.addButton->SetActive(!lock);
    row.tintBar->Get<engine::Image>().SetAlpha(lock ? kLockedShade : kRestingShade);
    row.tintBar->SetActive(true);
    if (lock) {
        engine::SceneObject& reason = row.tintBar->Child(0);
        ShowText(reason.Get<engine::Label>(), markup::Colored("red", LineText(*lock)));
        reason.SetActive(true);
    }
    object.SetActive(true);
}

void TrainUpScript::SelectPartner(engine::SceneObject& row)
{
    auto& panel = row.Get<RosterPanel>();
    // The row has already swapped its buttons, so a hidden add button means it was just selected.
    panel.isSelected = !panel.addButton->IsSwitchedOn();
    panel.tintBar->SetActive(!panel.isSelected);
    panel.SetAlpha(panel.isSelected ? RosterPanel::kSelectedAlpha : RosterPanel::kRestingAlpha);

    const int change = panel.isSelected ? 1 : -1;
    selectedCount_ += change;
    // Selecting partners with 300 and 500 experience gives 800 at a price of 200; dropping the
    // second leaves 300, which costs the minimum of 100.
    xpChange_ += change * panel.rosterHero->xp;
    if (panel.isSelected) {
        engine::LogInfo("update selection increase XPBar for training, rosterHero.xp+change:{}",
                        Trainee().xp + xpChange_);
    }
    trainUpCost_ = TrainingPrice(xpChange_);
    ShowExperience(kBarAfter);
    ShowPreview();
}

void TrainUpScript::ShowExperience(int barIndex) const
{
    const engine::SceneObject& group = *editHero->TrainUpXpGroup;
    editHero->SetBarValue(Trainee().xp + xpChange_, group.Child(barIndex), group.Child(kPercent).Get<engine::Label>(),
                          group.Child(kDescription).Get<engine::Label>());
}

void TrainUpScript::ShowPreview() const
{

    const SquadHero& hero = Trainee();
    const int total = hero.xp + xpChange_;
    ShowText(*xpStat, LineText(Line::ExperienceAfterTraining, fmt::format(":<color=white> {}</color>", total)));

    // A hero whose rank is ahead of the experience gets +0 instead of a negative number. This is a
    // forecast: ConfirmTrainXP itself adds experience and does not set the rank.
    const int ranksGained = std::max(0, RankAllowedBy(total, hero.classType) - hero.rank);
    rankStat->SetText(std::to_string(hero.rank));
    newRankStat->SetText(fmt::format("+{}", ranksGained));
    newRankStat->SetColor(ranksGained > 0 ? markup::kGreen : engine::kWhite);

    ShowResourcePrice(*confirmCost, trainUpCost_);
    // The count decides, not the price, which is back at 100 rather than 0 once the last partner
    // is taken out.
    confirmButton->SetInteractable(selectedCount_ > 0);
}

void TrainUpScript::ConfirmTrainXP() const
{
    if (!CheckResources(trainUpCost_)) {
        return;
    }
    PlaySound(Sound::PanelOpen);
    PayResources(trainUpCost_);
    Trainee().xp += xpChange_;
    editHero->HeroChanged();
    // What the partners bring, their leaving and the price are stored together.
    AtOneSavePoint([this] {
        Values().SaveMarkedHeroes();
        DismissPartners();
        Values().SetPlayerData();
    });
    CloseTrainXP(true);
    Values().gameGoals->GoalCompletedPopUp(GoalTypes::heroTrain);
}

void TrainUpScript::DismissPartners() const
{
    DefaultGameValues& values = Values();
    // Emptied first, so that DeleteRosterData gets only this training's partners.
    values.deleteHeroesList.clear();
    for (const engine::SceneObject* row : partnerList->Children()) {
        if (const auto& panel = row->Get<RosterPanel>(); panel.isSelected) {
            values.deleteHeroesList.push_back(panel.rosterHero);
            // The loop walks the rows, so erasing from the roster does not disturb it.
            std::erase(values.playerRoster, panel.rosterHero);
        }
    }
    values.rosterdbHeroScript->DeleteRosterData(values.deleteHeroesList);
}

void TrainUpScript::CloseTrainXP(bool confirmed) const
{
    if (!confirmed) {
        PlaySound(Sound::Click);
    }
    editHero->EditStats();
    editHero->UpdateSquadPreview();
}

} // namespace game

/*
 * Opening the panel replaces the candidates if a new draw is ready, then builds a row for each
 * candidate in playerRoster. Clicking a row flips its selection and keeps selectedCount in step,
 * and ShowCount sets that number plus the base's totalRosterCount against rosterMax. Confirming
 * turns the selected candidates into roster members through their inSquad value, while closing
 * leaves them candidates. The draw passes its departures and arrivals to the roster database
 * through two lists in Values().
 */
#include "base/RecruitGroup.h"

#include "base/Base.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/TimeStamp.h"
#include "core/effects/ColorBlinker.h"
#include "core/effects/SizeBlinker.h"
#include "core/storage/RosterDbHeroScript.h"
#include "core/storage/SaveFile.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/Markup.h"
#include "missions/RosterPanel.h"
#include "missions/Rows.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kUnpickedAlpha = 0.25f;

/// Each province adds a stronger and rarer kind.
int DrawFamiliarKind()
{
    constexpr int kKinds = Constants::familiarBaseHealth.size();

    std::vector<int> lots;
    // Kind 0 gets kKinds lots and each later kind one fewer. With provinceReached 1, kinds 0, 1
    // and 2 compete with kKinds, kKinds - 1 and kKinds - 2 lots. The first bound keeps the kind
    // inside the health table in late provinces.
    for (int kind = 0; kind < kKinds && kind <= Values().provinceReached + 1; ++kind) {
        lots.insert(lots.end(), kKinds - kind, kind);
    }
    return engine::RandomItem(lots);
}

/// Each province adds a rank, and the higher ranks are the likelier.
int DrawRank()
{
    // With provinceReached 3 the lots are 1, 2, 2, 3, 3, 3, so rank 3 holds three of the six.
    // There is at least one lot whenever this runs, because DrawNewRecruits draws nobody at
    // province 0.
    std::vector<int> lots;
    for (int rank = 1; rank <= Values().provinceReached; ++rank) {
        lots.insert(lots.end(), rank, rank);
    }
    return engine::RandomItem(lots);
}

HeroPtr DrawCandidate(int rosterID)
{
    const int heroClass = engine::RandomInt(0, kHeroClassCount);
    const int kind = heroClass == static_cast<int>(ClassType::familiar) ? DrawFamiliarKind() : 0;
    return Squad().CreateNewHero(heroClass, kind, rosterID, true, DrawRank(), SquadHero::kCandidate);
}

// Candidates count as well as members. An empty roster gives 0, so the first candidate then gets
// number 1.
int HighestRosterID()
{
    int highest = 0;
    for (const HeroPtr& hero : Values().playerRoster) {
        highest = std::max(highest, hero->rosterID);
    }
    return highest;
}

// The leaving heroes are copied to deleteHeroesList before they are erased, since the database
// call needs them. With no candidates left over, neither the database nor the saving flag is
// touched.
void DismissCandidates()
{
    DefaultGameValues& values = Values();
    values.deleteHeroesList.clear();
    std::ranges::copy_if(values.playerRoster, std::back_inserter(values.deleteHeroesList), &SquadHero::IsCandidate);
    if (!values.deleteHeroesList.empty()) {
        values.heroesDataSaving = true;
        values.rosterdbHeroScript->DeleteRosterData(values.deleteHeroesList);
        std::erase_if(values.playerRoster, std::mem_fn(&SquadHero::IsCandidate));
    }
}

} // namespace

// Rows are rebuilt unselected at each opening, so selectedCount has to restart at 0 with them. New
// recruits are drawn before AddRows, which reads the roster; without a new draw, the candidates
// still waiting are shown again.
void RecruitGroup::OnActivate()
{
    PlaySound(Sound::PanelOpen);
    closeButton->SetInteractable(true);
    selectedCount = 0;
    Values().baseScript->CheckRosterCount();
    DiscardRows(*recruitList);
    if (Values().recruitsState == ActiveState::ready) {
        NewRecruits();
    }
    ShowCount();
    AddRows();
}

void RecruitGroup::NewRecruits()
{
    AtOneSavePoint([] { DrawNewRecruits(); });
}

void RecruitGroup::DrawNewRecruits()
{
    DefaultGameValues& values = Values();
    values.recruitLastUpdate = NowStamp();
    values.SetPlayerData();
    // Leaving the ready state keeps the next opening from drawing again.
    values.recruitsState = ActiveState::active;

    // Before the dismissal, so that no number is given twice.
    const int lastID = HighestRosterID();
    DismissCandidates();
    // One candidate for each province reached, up to the cap: province 4 brings 4, province 9
    // brings 6.
    values.newRecruitsLeft = std::min(values.provinceReached, kMostCandidates);
    values.addHeroesList.clear();
    for (int candidate = 1; candidate <= values.newRecruitsLeft; ++candidate) {
        values.addHeroesList.push_back(DrawCandidate(lastID + candidate));
    }
    values.heroesDataSaving = true;
    values.rosterdbHeroScript->AddRosterData(values.addHeroesList);
    values.statsChanges = true;
}

void RecruitGroup::AddRows() const
{
    constexpr engine::Vec3 kRowScale{0.96f, 0.96f, 1};

    for (const HeroPtr& hero : Values().playerRoster) {
        if (!hero->IsCandidate()) {
            continue;
        }
        auto& row = recruitPanel.Copy(recruitList).Get<RosterPanel>();
        row.isRecruitPanel = true;
        row.Show(hero);
        row.SetAlpha(kUnpickedAlpha);
        row.editButton->SetActive(false);
        row.Object().SetLocalScale(kRowScale);
        row.Object().SetActive(true);
    }
}

int RecruitGroup::CountWithSelection() const
{
    return selectedCount + Values().baseScript->totalRosterCount;
}

// With a limit of 10, a count of 9 is green, 10 is red with the ordinary button, and 11 also
// starts the outline blinking and changes the button's face. The button still works over the
// limit, so that ConfirmRecruits can answer with a popup.
void RecruitGroup::ShowCount() const
{
    const int count = CountWithSelection();
    const int limit = Values().rosterMax;
    const bool tooMany = count > limit;
    ShowText(*maxRosterTxt, fmt::format("{}/{}", count, limit), TextStyle::Title);
    maxRosterTxt->SetColor(count < limit ? markup::kGreen : markup::kRed);
    maxRosterOutline->Get<ColorBlinker>().SetEnabled(tooMany);
    confirmButton->SetInteractable(selectedCount > 0);
    confirmButtonSprite->SetSprite(buttonSprites.at(tooMany ? 1 : 0));
}

void RecruitGroup::SelectRecruit(const engine::SceneObject& row)
{
    auto& panel = row.Get<RosterPanel>();
    // The add button has already been swapped, so finding it off means that the row was just
    // picked. Called before the swap, this would read the choice backwards and selectedCount would
    // drift.
    panel.isSelected = !panel.addButton->IsSwitchedOn();
    panel.SetAlpha(panel.isSelected ? RosterPanel::kSelectedAlpha : kUnpickedAlpha);
    panel.tintBar->SetActive(false);
    selectedCount += panel.isSelected ? 1 : -1;
    ShowCount();
}

// Over the limit nothing is changed and the selection stays, so the player can drop a few and try
// again. Otherwise each picked hero stops being a candidate, and the roster is counted again only
// after the whole loop.
void RecruitGroup::ConfirmRecruits() const
{
    Base& base = *Values().baseScript;
    if (CountWithSelection() > Values().rosterMax) {
        RefuseNextPopUp();
        base.ShowPopUp(*maxRosterPopup);
        return;
    }
    PlaySound(Sound::Promotion);
    for (const engine::SceneObject* row : recruitList->Children()) {
        if (const auto& panel = row->Get<RosterPanel>(); row->IsSwitchedOn() && panel.isSelected) {
            panel.rosterHero->inSquad = SquadHero::kInRoster;
            panel.rosterHero->MarkChanged();
        }
    }
    base.CheckRosterCount();
    base.recruits->Get<SizeBlinker>().SetEnabled(Values().newRecruitsLeft > 0);
    base.groupOpen = nullptr;
    base.RestoreHubButtons();
    base.FinishRecruitLesson();
    Object().SetActive(false);
}

// Nobody joins here, whatever is selected: the heroes keep their candidate state until they are
// confirmed or the next draw dismisses them. The recruit lesson ends this way too.
void RecruitGroup::Close() const
{
    Base& base = *Values().baseScript;
    base.FinishRecruitLesson();
    base.ButtonSelected(Object());
}

} // namespace game

/*
 * Opening the map locks every region, then a routine reveals the provinces of the countries
 * reached and unlocks those up to provinceReached. Each region's regionStatus is the sole record
 * of the player's choice: Selected gathers it afresh for the summary and again for the purchase.
 * Buying takes the gold, leaves the rolled loot in Values() and swaps the base's screen for the
 * crate's, where ScavengePanelScript hands the loot out and later swaps the screens back.
 */
#include "base/ScavengeGroup.h"

#include "base/Base.h"
#include "base/ScavengeLoot.h"
#include "core/Campaign.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/Sound.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/Markup.h"

#include <algorithm>

namespace game {

namespace {

/// By the number of countries reached - 1: where the map lies so that they are all in view.
constexpr std::array<engine::Vec2, 4> kMaskPos{{{100, 425}, {0, 425}, {0, 250}, {-75, 150}}};

} // namespace

void ScavengeGroup::OnActivate()
{
    PlaySound(Sound::BarFull);
    playerStencil->SetActive(false);
    scavengeButton->SetActive(false);
    // Locking all regions also drops the selection of an earlier visit, so the summary below
    // starts from nothing.
    for (int province = 1; province <= kProvinceCount; ++province) {
        ScavengeRegion& region = Region(province);
        region.Object().SetActive(false);
        region.regionMask->Object().SetActive(false);
        SetStatus(region, ScavengeRegion::kLocked);
    }
    ShowSummary();

    // countryReached must lie between 1 and 4, or at() throws. For country 3 the masks go to (0,
    // 250) and the buttons to (75, 100).
    const engine::Vec2 position = kMaskPos.at(Values().countryReached - 1);
    regionMasksGroup->SetLocalPosition({position, 0});
    regionButtonsGroup->SetLocalPosition({position + kButtonsOffset, 0});
    StartRoutine(SwitchOnRegions());
}

void ScavengeGroup::OnDeactivate()
{
    if (!engine::World::Current().IsUnloading()) {
        playerStencil->SetActive(true);
    }
}

// Masks appear one after another, then all the buttons at once. Provinces beyond provinceReached
// but within a reached country are visible and stay locked. If firstHidden were 11, ten masks
// would take a quarter of a second. The scavenge button returns last, when the map is complete.
engine::Routine ScavengeGroup::SwitchOnRegions()
{
    constexpr float kSecondsPerRegion = 0.025f;

    const int firstHidden = Constants::countryRegions.at(Values().countryReached);
    for (int province = 1; province < firstHidden; ++province) {
        Region(province).regionMask->Object().SetActive(true);
        co_await engine::Seconds(kSecondsPerRegion);
    }
    for (int province = 1; province < firstHidden; ++province) {
        Region(province).Object().SetActive(true);
        if (province <= Values().provinceReached) {
            SetStatus(Region(province), ScavengeRegion::kAvailable);
        }
    }
    PlaySound(Sound::PanelOpen);
    scavengeButton->SetActive(true);
}

ScavengeRegion& ScavengeGroup::Region(int province) const
{
    return regionButtonsGroup->Child(province - 1).Get<ScavengeRegion>();
}

// Sets the status together with all that shows it, but not the summary, which callers refresh
// themselves. Sprite 0 is the locked face, so star types start at 1.
void ScavengeGroup::SetStatus(ScavengeRegion& region, ScavengeRegion::Status status) const
{
    const bool usable = status != ScavengeRegion::kLocked;
    const engine::SceneObject& button = region.Object();
    region.regionStatus = status;
    region.regionMask->SetColor(mapColors.at(region.regionCountryNum - 1).maskStatus.at(status));
    button.Get<engine::Button>().SetInteractable(usable);
    button.Get<engine::Image>().SetSprite(buttonSprites.at(usable ? region.regionStarType : 0));
    button.Child(0).Get<engine::Label>().SetText(std::to_string(region.regionStarNum));
    button.Child(0).SetActive(usable);
}

// A second click takes the choice back. This relies on locked buttons not being clickable, as a
// locked region passed in would become selected.
void ScavengeGroup::SelectProvince(ScavengeRegion& regionScript)
{
    PlaySound(Sound::Click);
    const bool wasSelected = regionScript.regionStatus == ScavengeRegion::kSelected;
    SetStatus(regionScript, wasSelected ? ScavengeRegion::kAvailable : ScavengeRegion::kSelected);
    ShowSummary();
}

// Walking upwards makes the first hit the lowest region and the last hit the highest. If provinces
// 2 and 5 are selected, count is 2, cost is 7, and the resources range from 2 * 2 * 100 = 400 to 5
// * 2 * 500 = 5000. With no selection, all fields stay 0.
ScavengeGroup::Selection ScavengeGroup::Selected() const
{
    Selection selection;
    for (int province = 1; province <= kProvinceCount; ++province) {
        if (const ScavengeRegion& region = Region(province); region.regionStatus == ScavengeRegion::kSelected) {
            if (++selection.count == 1) {
                selection.lowestRegion = province;
            }
            selection.highestRegion = province;
            selection.cost += region.regionID;
            selection.highest = std::max(selection.highest, region.regionStarNum);
        }
    }
    return selection;
}

void ScavengeGroup::ShowSummary() const
{
    const Selection selection = Selected();
    const bool any = selection.count > 0;
    resourceQtyTxt->SetText(any ? fmt::format("x{}-{}", selection.LeastResources(), selection.MostResources()) : "x0");
    itemquantityTxt->SetText(fmt::format("x{}", selection.count));
    ShowStarRange(selection);
    scavengeCostTxt->SetText(std::to_string(selection.cost));
    scavengeCostTxt->SetColor(Values().gold < selection.cost ? markup::kRed : engine::kWhite);
    // Too little gold only reddens the price; the button stays usable, and BuyScavenge answers
    // with the gold popup.
    costButton->SetInteractable(any);
}

void ScavengeGroup::ShowStarRange(const Selection& selection) const
{
    const bool any = selection.count > 0;
    const std::array ends{selection.lowestRegion, selection.highestRegion};
    for (std::size_t end = 0; end < ends.size(); ++end) {
        // The check on any also guards the lookup, since an empty selection has region 0, which
        // has no button.
        itemstars.at(end)->SetSprite(buttonSprites.at(any ? Region(ends.at(end)).regionStarType : 1));
        itemrarityTxt.at(end)->SetText(std::to_string(any ? Region(ends.at(end)).regionStarNum : 0));
        // Parking both brackets at the end of the row puts star k back at index k - 1, which the
        // placing below counts on.
        starBrackets.at(end)->SetSiblingIndex(kProvinceCount + 1);
        starBrackets.at(end)->SetActive(any);
    }
    const bool isRange = selection.count > 1;
    itemdash->SetActive(isRange);
    itemstars.back()->Object().SetActive(isRange);
    itemrarityTxt.back()->Object().SetActive(isRange);
    if (any) {
        // The opening bracket pushes the stars behind it one place on, hence + 1 for the closing
        // one. For regions 2 to 5 it takes index 1, star 5 moves to index 5, and the closing
        // bracket lands at 6.
        starBrackets.front()->SetSiblingIndex(selection.lowestRegion - 1);
        starBrackets.back()->SetSiblingIndex(selection.highestRegion + 1);
    }
}

void ScavengeGroup::BuyScavenge() const
{
    DefaultGameValues& values = Values();
    const Selection selection = Selected();
    if (values.gold < selection.cost) {
        RefuseNextPopUp();
        baseScript->ShowPopUp(*baseScript->goldPopUpText->Object().Parent());
        return;
    }
    values.gold -= selection.cost;
    values.statsChanges = true;
    baseScript->UpdateBaseStats();
    values.scavengeResources = engine::RandomInt(selection.LeastResources(), selection.MostResources());
    values.scavengeHighest = selection.highest;
    CheckScavengeLoot(selection.count, selection.lowestRegion, selection.highestRegion);
    // The crate's screen comes after the panel's closing, because OnDeactivate switches
    // playerStencil on and ShowCrate must have the last word.
    baseScript->ButtonSelected(Object());
    ShowCrate(true);
}

void ScavengeGroup::ShowCrate(bool shown) const
{
    baseCanvas->SetActive(!shown);
    playerStencil->SetActive(!shown);
    for (const ObjectRef& part : {scavengeBg, scavengeCanvas, scavengeCrate}) {
        part->SetActive(shown);
    }
}

} // namespace game

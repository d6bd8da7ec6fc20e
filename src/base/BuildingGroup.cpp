/*
 * Fills a building's panel from its plan: the effect, a row for each bay and the advice. A bay
 * whose earlier levels are complete is enabled, and it then draws itself as it activates; a later
 * one is shown locked. The subclasses supply only the effect text, read from the shared values.
 */
#include "base/BuildingGroup.h"

#include "base/BayScript.h"
#include "core/GetTextScript.h"
#include "core/Line.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/effects/SizeBlinker.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace game {

void BuildingGroup::OnActivate()
{
    PlaySound(Sound::PanelOpen);
    UpdateGroup();
}

void BuildingGroup::UpdateGroup() const
{
    ShowText(*effectTxt, Effect(), TextStyle::Title);
    for (const auto& bay : bays) {
        // Zero counts as open: the bay is still empty, but its first level is the next one for
        // sale.
        if (bay->BayLevel() >= 0) {
            bay->SetEnabled(true);
        } else {
            bay->ShowLocked();
        }
    }
    if (plan.IsComplete()) {
        auto& advice = adviceTxt->Object().Get<GetTextScript>();
        advice.lineNum = Line::BuildingAtMax;
        advice.UpDate();
    }
    CheckCanUpgrade();
}

void BuildingGroup::CheckCanUpgrade() const
{
    building->Get<SizeBlinker>().SetEnabled(plan.IsUnlocked() && !plan.IsComplete());
}

std::string TentGroup::Effect() const
{
    return std::to_string(Values().rosterMax);
}

std::string MedBayGroup::Effect() const
{
    return std::to_string(Values().recoveryTime) + " " + LineText(Line::Minutes);
}

std::string AmmoBayGroup::Effect() const
{
    return std::to_string(Values().squadCostMax);
}

} // namespace game

/*
 * Turns the hero's med-bay stamp into a countdown and revives him once it has passed;
 * editHeroScript must hold the hero before activation.
 */
#include "base/Updater_Recovery.h"

#include "base/DayClock.h"
#include "core/SquadHero.h"
#include "core/TimeStamp.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "heroes/EditHero.h"

namespace game {

void Updater_Recovery::OnActivate()
{
    recoveryTime_ = FromStamp(editHeroScript->rosterHero->medBay);
    recoveryLeft_ = recoveryTime_ - Now();
}

void Updater_Recovery::OnFrame()
{
    // Tests the time left from the previous update, and an empty stamp means there is nobody to
    // revive.
    if (recoveryLeft_ < Span(0) && !editHeroScript->rosterHero->medBay.empty()) {
        editHeroScript->DoRevivingHero();
        Object().SetActive(false);
        return;
    }
    recoveryLeft_ = recoveryTime_ - Now();
    recoveryText->SetText(CountdownText(recoveryLeft_));
}

} // namespace game

#pragma once

#include "core/Campaign.h"
#include "playtest/Report.h"

#include <iosfwd>

namespace playtest {

class Player;

struct CampaignOptions {
    /// The run ends when this mission is the next one. Past the last mission, every island has to be won as well.
    int until = game::kLastMission + 1;
    /// Without them the squad stays as the tutorial leaves it, and the run ends at the mission that it cannot win.
    bool upgrades = true;
};

/// Plays the game from its first start, by taps alone, and writes a line of JSON for each battle. It reads what the
/// screens show from the game's state, but never writes to it. A mission that takes more than eight tries fails the
/// run, and so does a whole campaign that is too easy, too hard or too long. Without upgrades it is the other way
/// round: the run fails unless the squad is stuck before mission 60.
void PlayCampaign(Player& player, const CampaignOptions& options, std::ostream& journal, Report& report);

} // namespace playtest

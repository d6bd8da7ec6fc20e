/*
 * Gives names to the numbered text lines of the base's screens, so that their builders pass
 * `kRecruit` and not a bare 504. The numbers run from 500 to 523 without a gap or a duplicate, and
 * a changed number makes its caption show another line.
 */
#pragma once

#include "core/Line.h"

namespace game::scenes::caption {

constexpr Line kSquadButton{500};
constexpr Line kMissionsButton{501};
constexpr Line kItemsButton{502};
constexpr Line kBonusButton{503};
constexpr Line kRecruit{504};
constexpr Line kScavenge{505};
constexpr Line kTentTitle{506};
constexpr Line kAboutTents{507};
constexpr Line kRosterSize{508};
constexpr Line kMedBayTitle{509};
constexpr Line kAboutMedBay{510};
constexpr Line kRecoveryTime{511};
constexpr Line kAmmoBayTitle{512};
constexpr Line kAboutAmmoBay{513};
constexpr Line kSquadCostLimit{514};
constexpr Line kRecruitsTitle{515};
constexpr Line kAboutRecruits{516};
constexpr Line kRosterFullTitle{517};
constexpr Line kAboutRosterFull{518};
constexpr Line kAboutScavenging{519};
constexpr Line kResourcesFound{520};
constexpr Line kWeaponsFound{521};
constexpr Line kSendScouts{522};
constexpr Line kAboutLoot{523};

} // namespace game::scenes::caption

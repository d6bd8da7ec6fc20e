/*
 * Gives names to the text numbers 360 to 391, one `Line` constant each, so that screen code can
 * pass a caption without writing its number. The numbers run without a gap in the order of
 * declaration, and nothing checks them against the texts. OptionCaptions.h adds to the same
 * namespace, so a name used in one cannot be given another number in the other.
 */
#pragma once

#include "core/Line.h"

// The captions of the map, the roster, the results and the victory scene.
namespace game::scenes::caption {

constexpr Line kGoldTitle{360};
constexpr Line kAboutGold{361};
constexpr Line kResourcesTitle{362};
constexpr Line kEnergyTitle{363};
constexpr Line kAboutEnergy{364};
constexpr Line kEnergyEmptyTitle{365};
constexpr Line kAboutEnergyEmpty{366};
constexpr Line kToShop{367};
constexpr Line kExperienceCard{368};
constexpr Line kGoalGoldCard{369};
constexpr Line kToBase{370};
constexpr Line kToMap{371};
constexpr Line kToGoals{372};
constexpr Line kCampaignMap{373};
constexpr Line kStartMission{374};
constexpr Line kBriefing{375};
constexpr Line kEditSquad{376};
constexpr Line kSortHeroes{377};
constexpr Line kSquadPower{378};
constexpr Line kSquadCost{379};
constexpr Line kVacantSlot{380};
constexpr Line kExpectedEnemies{381};
constexpr Line kExpectedLoot{382};
constexpr Line kSquadCostTitle{383};
constexpr Line kAboutSquadCost{384};
constexpr Line kHandgunTitle{385};
constexpr Line kAboutHandguns{386};
constexpr Line kInventoryNoticeTitle{387};
constexpr Line kGoAnyway{388};
constexpr Line kUnderstood{389};
constexpr Line kNotYet{390};
constexpr Line kAfterVictory{391};

} // namespace game::scenes::caption

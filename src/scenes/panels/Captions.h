/*
 * Ties names to the numbers of text lines, so that the panels' code never repeats a bare number.
 * The numbers form separate runs: 252 alone, 360 to 391, and 640 to 657. Being constexpr, they can
 * also fill compile-time tables such as the one of the currency pop-ups.
 */
#pragma once

#include "core/Line.h"

namespace game::scenes::caption {

constexpr Line kMovingOut{252};

// The currencies, the loot, the map, the roster and the victory scene.
constexpr Line kGoldTitle{360};
constexpr Line kAboutGold{361};
// Unlike gold and energy, this title has no explanation beside it, because the text of that pop-up
// is written at run time.
constexpr Line kResourcesTitle{362};
constexpr Line kEnergyTitle{363};
constexpr Line kAboutEnergy{364};
// Energy has two pairs of title and text, 363 with 364 and 365 with 366, for two pop-ups that
// share an icon.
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

// The options.
constexpr Line kOptions{640};
constexpr Line kSoundOption{641};
constexpr Line kMusicOption{642};
constexpr Line kAmbienceOption{643};
constexpr Line kLanguageOption{644};
constexpr Line kShadowsOption{645};
constexpr Line kSceneryOption{646};
constexpr Line kCameraEffectsOption{647};
constexpr Line kReminderOption{648};
constexpr Line kSpeedOption{649};
constexpr Line kTutorialOption{650};
constexpr Line kOptionOff{651};
constexpr Line kOptionOn{652};
constexpr Line kOptionLow{653};
constexpr Line kOptionMedium{654};
constexpr Line kOptionHigh{655};
constexpr Line kOptionNormal{656};
constexpr Line kOptionFast{657};

} // namespace game::scenes::caption

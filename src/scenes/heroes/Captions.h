/*
 * Gives names to the numbered text lines of the hero editor, so that the builders pass a caption
 * and not a bare number. The number alone picks the text, and nothing here checks that it fits the
 * name.
 */
#pragma once

#include "core/Line.h"

// The captions of the hero editor and the inventory.
namespace game::scenes::caption {

constexpr Line kStats{420};
constexpr Line kWeapons{421};
constexpr Line kArmour{422};
constexpr Line kTrain{423};
constexpr Line kRankUp{424};
constexpr Line kRank{425};
constexpr Line kPower{426};
constexpr Line kCost{427};
constexpr Line kSkill{428};
constexpr Line kHealth{429};
constexpr Line kStamina{430};
constexpr Line kAccuracy{431};
constexpr Line kDexterity{432};
constexpr Line kStrength{433};
constexpr Line kMissions{434};
constexpr Line kEquipped{435};
constexpr Line kSortBy{436};
// The numbers skip 437 here and 449 further down, so a caption's value can't be worked out from
// its place in the list.
constexpr Line kHeroName{438};
constexpr Line kRecovering{439};
constexpr Line kRevive{440};
constexpr Line kReviveNow{441};
constexpr Line kPromotion{442};
constexpr Line kPromotionText{443};
constexpr Line kReviveTileText{444};
constexpr Line kBoostPoints{445};
constexpr Line kCancel{446};
constexpr Line kConfirm{447};
constexpr Line kPointsLeft{448};
constexpr Line kPartnersLeave{450};
constexpr Line kNoPartners{451};
constexpr Line kInventory{452};
constexpr Line kGetMore{453};
constexpr Line kNoItems{454};
constexpr Line kNoItemChosen{455};

} // namespace game::scenes::caption

/*
 * Names the profile scene's texts by consecutive Line numbers, 665 to 683. The compiler can't tell
 * one number from another, so a wrong one still builds and only shows up as a different caption.
 */
#pragma once

#include "core/Line.h"

namespace game::scenes::caption {

constexpr Line kYourName{665};
constexpr Line kChangeUniform{666};
constexpr Line kCareerView{667};
constexpr Line kGoalsView{668};
constexpr Line kBackToBase{669};
constexpr Line kCareerXP{670};
constexpr Line kCareerProvince{671};
constexpr Line kCareerMission{672};
constexpr Line kCareerVictories{673};
constexpr Line kCareerDefeats{674};
constexpr Line kCareerKills{675};
constexpr Line kCareerLost{676};
constexpr Line kCareerStrongest{677};
constexpr Line kCareerMostUsed{678};
constexpr Line kCareerCombo{679};
constexpr Line kCareerMatch{680};
constexpr Line kLevelTitle{681};
constexpr Line kAboutLevel{682};
constexpr Line kAboutGoals{683};

} // namespace game::scenes::caption

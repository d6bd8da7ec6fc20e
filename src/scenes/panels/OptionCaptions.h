/*
 * Gives names to the text numbers 640 to 657: first the screen's title and its rows, then, from
 * kOptionOff on, the words on the choices, of which Off and On serve more than one row.
 */
#pragma once

#include "core/Line.h"

namespace game::scenes::caption {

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

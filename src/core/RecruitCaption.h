#pragma once

#include "core/DefaultGameValues.h"

namespace game {

/// The label of the recruit button shows a countdown until recruits are ready, and no caption may overwrite that.
inline bool ShowsRecruitCountdown(const engine::SceneObject& label)
{
    return label.Name() == "RecruitTime" && Values().recruitsState != ActiveState::ready;
}

} // namespace game

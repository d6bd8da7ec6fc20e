#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"

#include <string>
#include <vector>

namespace game {

/// How one type of location looks and sounds.
struct GameLocations {
    std::string locationName;
    engine::Material locationMaterial;
    /// The bed: a loop without events.
    engine::AudioClip locationSound;
    /// Scattered over the bed as it plays.
    std::vector<engine::AudioClip> calls;
    /// The board's checkerboard.
    engine::Color checkerDarkColor;
    engine::Color checkerLightColor;
    bool addSpores = false;
};

} // namespace game

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"

#include <string>

namespace game {

/// How one type of location looks and sounds.
struct GameLocations {
    std::string locationName;
    engine::Material locationMaterial;
    engine::AudioClip locationSound;
    /// The board's checkerboard.
    engine::Color checkerDarkColor;
    engine::Color checkerLightColor;
    bool addSpores = false;
};

} // namespace game

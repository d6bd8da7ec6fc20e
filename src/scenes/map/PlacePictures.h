#pragma once

#include "engine/render/Sprite.h"
#include "missions/layouts/LayoutNames.h"

#include <span>
#include <string>
#include <vector>

namespace game::scenes {

/// The medals of the regular location types, from "map/missions" or "map/bunkers".
inline std::vector<engine::Sprite> PlacePictures(const std::string& folder)
{
    constexpr std::size_t kRegularLocations = 8;

    std::vector<engine::Sprite> pictures;
    for (const std::string_view place : std::span(kLocationNames).first(kRegularLocations)) {
        pictures.emplace_back(folder + "/" + std::string(place));
    }
    return pictures;
}

} // namespace game::scenes

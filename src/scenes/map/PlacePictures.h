#pragma once

#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace game::scenes {

/// The medals of the eight regular location types, from "map/missions" or "map/bunkers".
inline std::vector<engine::Sprite> PlacePictures(const std::string& folder)
{
    std::vector<engine::Sprite> pictures;
    for (const char* place : {"beach", "mountain", "highway", "jungle", "farm", "barracks", "industry", "town"}) {
        pictures.emplace_back(folder + "/" + place);
    }
    return pictures;
}

} // namespace game::scenes

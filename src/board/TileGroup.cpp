/*
 * Treats a list of tiles as an ordered set: membership is a linear search, and repeats among the
 * added tiles are dropped too.
 */
#include "board/TileGroup.h"

#include <algorithm>

namespace game {

bool Contains(const TileGroup& group, const Tile& tile)
{
    return std::find(group.begin(), group.end(), tile) != group.end();
}

void AddDistinct(TileGroup& group, const TileGroup& tiles)
{
    for (const Tile& tile : tiles) {
        if (!Contains(group, tile)) {
            group.push_back(tile);
        }
    }
}

} // namespace game

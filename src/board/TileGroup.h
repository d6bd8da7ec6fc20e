#pragma once

#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class Shape;

using Tile = engine::Ref<Shape>;
using TileGroup = std::vector<Tile>;

bool Contains(const TileGroup& group, const Tile& tile);
/// Appends those of `tiles` that the group does not hold yet.
void AddDistinct(TileGroup& group, const TileGroup& tiles);

} // namespace game

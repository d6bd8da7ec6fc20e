#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Rect.h"

namespace game::scenes {

/// The map's land and sea, rivers, roads and little pictures, from the files in "assets/map". It is drawn as flat
/// coloured polygons, so it is sharp at every zoom. It lies in the world's plane z = 0.
class MapArt : public engine::Drawable {
public:
    static constexpr engine::Rect kBounds{{-28.5f, -34.5f}, {28.5f, 34.5f}};

    MapArt() : Drawable(engine::draw_order::kSprites) {}

    void Draw(engine::QuadBatch& batch) override;
};

} // namespace game::scenes

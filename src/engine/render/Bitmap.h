#pragma once

#include "engine/scene/Math.h"

#include <filesystem>
#include <vector>

namespace engine {

/// A picture in memory: rows from the top down, each pixel RGBA with premultiplied alpha.
struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 pixelSize, Color fill = kClear);
    /// Two by two squares, for a floor that shows sizes.
    static Bitmap Chequered(Color light, Color dark);

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }
    /// Blends `picture` over this one, its top left corner at `corner`.
    void Draw(const Bitmap& picture, glm::ivec2 corner);
    void SavePng(const std::filesystem::path& file) const;

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};

Bitmap::Pixel Premultiplied(Color color);

} // namespace engine

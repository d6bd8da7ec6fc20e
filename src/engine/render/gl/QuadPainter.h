#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/SpriteAtlas.h"

namespace engine::gl {

/// Draws the entries of a QuadBatch, as many at a time as share a texture, a clip and greying; entries that lie apart
/// are gathered into one call, and those that overlap keep their order.
class QuadPainter {
public:
    /// An entry whose sprite is on the device.
    struct Placed {
        const QuadBatch::Entry* entry;
        SpriteAtlas::Place place;
    };

    /// Quads parted in two, each in its order.
    struct Split {
        std::vector<Placed> apart;
        std::vector<Placed> rest;
    };

    /// How quads meet the meshes that are already drawn.
    enum class Depth { Ignored, Tested, Farthest };

    explicit QuadPainter(RenderStats& stats);

    /// Draws into `picture` of the bound framebuffer, and nowhere outside the fractions `limit` of it.
    void Draw(std::span<const Placed> quads, const PixelBox& picture, Depth depth, const Rect& limit = kUnitRect);
    /// Blends a part of a texture as large as the picture over the same part of the picture.
    void Overlay(const Texture& texture, const PixelBox& picture, const Rect& part);

private:
    struct Corner {
        Vec4 position;
        Vec2 uv;
        Vec4 color;
    };

    static std::vector<Placed> Gathered(std::span<const Placed> quads, Vec2 pixels);
    void Load(std::span<const Placed> quads, Depth depth);

    RenderStats& stats_;
    Program plain_{"quad", ""};
    Program greyed_{"quad", "#define GREY\n"};
    VertexArray layout_;
    Buffer cornerBuffer_;
    Buffer indexBuffer_;
    std::vector<Corner> corners_;
    std::vector<std::uint32_t> indices_;
};

/// Finds the quads that cover no pixel of `part` of a picture of `pixels` and touch none before them that does: they
/// may be drawn before the part is filled, and the rest after it.
QuadPainter::Split ApartFrom(std::span<const QuadPainter::Placed> quads, const PixelBox& part, Vec2 pixels);

/// The rows of the picture that still show what lies behind these quads.
Rect Uncovered(std::span<const QuadPainter::Placed> quads);

} // namespace engine::gl

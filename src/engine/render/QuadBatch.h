#pragma once

#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"

#include <array>
#include <vector>

namespace engine {

class Showcase;

/// Four corners, anticlockwise from the picture's bottom left.
struct Quad {
    std::array<Vec3, 4> corners;
    std::array<Color, 4> colors;
    /// The part of the sprite that is shown, in fractions from its bottom left.
    std::array<Vec2, 4> uvs{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
};

/// Collects one frame's flat pictures, later ones on top. An empty sprite draws plain white.
class QuadBatch {
public:
    /// A quad as it lies on the screen.
    struct Entry {
        Sprite sprite;
        /// In clip space.
        std::array<Vec4, 4> corners;
        std::array<Color, 4> colors;
        std::array<Vec2, 4> uvs;
        /// The pixels on screen for each unit of the sprite.
        float detail = 1;
        Rect clip;
        float glow = 0;
        float grey = 0;
        /// When set, the entry stands for these figures instead.
        const Showcase* showcase = nullptr;
    };

    /// `reach` is the part of the viewport that the batch is drawn over, which is wider than the picture where a
    /// window shows more of the scene beside it; its clip space, pixels and clips are those of that whole part.
    QuadBatch(const Mat4& view, const Mat4& projection, Vec2 picturePixels, const Rect& reach = kUnitRect);

    /// What follows is placed by `localToWorld` and seen through the main camera.
    void UseWorldSpace(const Mat4& localToWorld = Mat4(1));
    /// What follows is placed in canvas units from the centre of the picture, y up. Depth is ignored.
    void UseScreenSpace(const Mat4& localToCanvas = Mat4(1));

    /// Cuts what follows to the upright box round `area` of the present space, inside any earlier clip.
    void PushClip(const Rect& area);
    void PopClip();
    /// At 1 what follows adds its light to what lies behind instead of covering it.
    void SetGlow(float glow) { glow_ = glow; }
    /// At 1 what follows loses its hues.
    void SetGrey(float grey) { grey_ = grey; }

    void Add(const Sprite& sprite, const Rect& area, Color color = kWhite, const Rect& part = kUnitRect);
    void Add(const Sprite& sprite, const Quad& quad);
    /// Stretches only the middle of the sprite. Borders shrink where the area is too small for them.
    void AddSliced(const Sprite& sprite, const Rect& area, Color color = kWhite, float borderScale = 1);
    /// Moves the area onto whole pixels when it is about as large as its sprite, so that text stays crisp.
    void AddSnapped(const Sprite& sprite, const Rect& area, Color color = kWhite);
    /// Draws the figures at this point of the order, inside the present clip.
    void Add(const Showcase& showcase);

    /// How many pixels one unit of the present space covers near `point`.
    float PixelsPerUnit(Vec3 point = {}) const;
    /// The camera's axes in the world, for quads that face it.
    Vec3 CameraRight() const { return cameraPose_[0]; }
    Vec3 CameraUp() const { return cameraPose_[1]; }
    Vec3 CameraPosition() const { return cameraPose_[3]; }
    /// The part of the viewport that the batch is drawn over.
    const Rect& Reach() const { return reach_; }

    /// Forgets the space, clips, glow and grey, but keeps the entries.
    void ResetState();
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    Vec2 ToViewport(Vec3 point) const;
    Entry* Append(const Sprite& sprite, const Quad& quad);

    Rect reach_;
    Mat4 toReach_;
    Mat4 worldToClip_;
    Mat4 cameraPose_;
    Vec2 picturePixels_;
    /// What the batch is drawn over, in pixels.
    Vec2 reachPixels_;
    Mat4 toClip_{1};
    std::vector<Rect> clips_{kUnitRect};
    float glow_ = 0;
    float grey_ = 0;
    std::vector<Entry> entries_;
};

} // namespace engine

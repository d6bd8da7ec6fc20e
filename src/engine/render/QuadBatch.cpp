/*
 * Collects quads, already transformed to clip space, as entries for one picture or the part of it
 * called the reach. The space, clip area, glow and grey in force are written into an entry when it
 * is added, so changing them affects only later ones. Nearly all additions go through Append(),
 * which drops what cannot be seen; AddSliced() and AddSnapped() then adjust the entry it returns.
 */
#include "engine/render/QuadBatch.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

/// Keeps points in the camera's own plane from dividing by zero.
constexpr float kLeastDepth = 1e-3f;

// Maps -1 to 1 onto 0 to 1: x = 1 with w = 2 gives 0.75.
Vec2 ViewportOf(Vec4 clip)
{
    return Vec2(clip) / std::max(clip.w, kLeastDepth) * 0.5f + 0.5f;
}

Quad QuadOf(const Rect& area, Color color, const Rect& part)
{
    Quad quad{.colors = {color, color, color, color}, .uvs = part.Corners()};
    std::ranges::transform(area.Corners(), quad.corners.begin(), [](Vec2 corner) { return Vec3(corner, 0); });
    return quad;
}

} // namespace

// The initializer of worldToClip_ uses toReach_, so toReach_ must be declared before it. A reach
// of half the width and height of a 4000 by 2000 picture has 2000 by 1000 pixels.
QuadBatch::QuadBatch(const Mat4& view, const Mat4& projection, Vec2 picturePixels, const Rect& reach)
    : reach_(reach),
      toReach_(ClipSpaceOver(reach)),
      worldToClip_(toReach_ * projection * view),
      cameraPose_(glm::inverse(view)),
      picturePixels_(picturePixels),
      reachPixels_(picturePixels * reach.Size())
{
    ResetState();
}

void QuadBatch::ResetState()
{
    toClip_ = worldToClip_;
    // One clip area remains, and PopClip() leaves it too, so clips_.back() is valid throughout.
    clips_.resize(1);
    glow_ = 0;
    grey_ = 0;
}

void QuadBatch::UseWorldSpace(const Mat4& localToWorld)
{
    toClip_ = worldToClip_ * localToWorld;
}

void QuadBatch::UseScreenSpace(const Mat4& localToCanvas)
{
    Mat4 canvasToClip(1);
    const float height = Service<Screen>().CanvasHeight();
    // Canvas units are square and the height fixes their size. At a canvas height of 1000 and a
    // picture of 1600 by 800, y = 500 is the top edge and x = 1000 the right one.
    canvasToClip[0][0] = 2 / height * picturePixels_.y / picturePixels_.x;
    canvasToClip[1][1] = 2 / height;
    canvasToClip[2][2] = 0;
    toClip_ = toReach_ * canvasToClip * localToCanvas;
}

Vec2 QuadBatch::ToViewport(Vec3 point) const
{
    return ViewportOf(toClip_ * Vec4(point, 1));
}

float QuadBatch::PixelsPerUnit(Vec3 point) const
{
    const Vec2 origin = ToViewport(point);
    return std::max(glm::length((ToViewport(point + kRight) - origin) * reachPixels_),
                    glm::length((ToViewport(point + kUp) - origin) * reachPixels_));
}

// The area is taken in the current space but stored in viewport coordinates, so a later change of
// space does not move it. A turned area clips to its enclosing upright rectangle, and a nested one
// can only narrow the clip.
void QuadBatch::PushClip(const Rect& area)
{
    std::array<Vec2, 4> corners = area.Corners();
    for (Vec2& corner : corners) {
        corner = ToViewport({corner, 0});
    }
    clips_.push_back(clips_.back().Intersection(Rect::Enclosing(corners)));
}

void QuadBatch::PopClip()
{
    if (clips_.size() > 1) {
        clips_.pop_back();
    }
}

QuadBatch::Entry* QuadBatch::Append(const Sprite& sprite, const Quad& quad)
{
    std::array<Vec4, 4> corners;
    std::array<Vec2, 4> seen;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = toClip_ * Vec4(quad.corners[i], 1);
        seen[i] = ViewportOf(corners[i]);
    }
    // Dropped are quads that are fully transparent, wholly behind the camera or outside the clip
    // area. The negated comparison also catches a w that is not a number.
    if (std::ranges::all_of(quad.colors, [](Color color) { return color.a <= 0; }) ||
        std::ranges::all_of(corners, [](Vec4 corner) { return !(corner.w >= kLeastDepth); }) ||
        Rect::Enclosing(seen).Intersection(clips_.back()).IsEmpty()) {
        return nullptr;
    }

    const Vec2 spriteSize = sprite.Size();
    Entry& entry = entries_.emplace_back(
        Entry{sprite ? sprite : Sprite::White(), corners, quad.colors, quad.uvs, 0, clips_.back(), glow_, grey_});
    // Corners 1 and 3 are those that share an edge with corner 0. Detail is the larger count of
    // pixels per sprite unit: 64 units shown across 128 pixels give 2. An edge with no extent in
    // the sprite is skipped, as it would divide by zero.
    for (const std::size_t neighbour : {1, 3}) {
        const float units = glm::length((quad.uvs[neighbour] - quad.uvs[0]) * spriteSize);
        if (units > 0) {
            entry.detail = std::max(entry.detail, glm::length((seen[neighbour] - seen[0]) * reachPixels_) / units);
        }
    }
    return &entry;
}

void QuadBatch::Add(const Sprite& sprite, const Quad& quad)
{
    Append(sprite, quad);
}

void QuadBatch::Add(const Sprite& sprite, const Rect& area, Color color, const Rect& part)
{
    Append(sprite, QuadOf(area, color, part));
}

void QuadBatch::AddSliced(const Sprite& sprite, const Rect& area, Color color, float borderScale)
{
    const Insets borders = sprite.SliceBorders();
    if (borders == Insets{}) {
        Add(sprite, area, color);
        return;
    }
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    float scale = borderScale;
    float stretch = 0;
    for (const int axis : {0, 1}) {
        if (const float rim = low[axis] + high[axis]; rim > 0) {
            // Borders too wide for the area shrink together: 40 units of rim in a width of 30 give
            // a scale of 0.75, leaving no width for the middle column.
            scale = std::min(scale, area.Size()[axis] / rim);
        } else {
            // Without borders along one axis the sprite is stretched that way, and its ends with it.
            stretch = area.Size()[axis] / sprite.Size()[axis];
        }
    }

    const std::array<Vec2, 4> cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array<Vec2, 4> uvs{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    // Patches stretch differently, so Append() would give them different details; all get this one
    // instead.
    const float detail = PixelsPerUnit({area.Center(), 0}) * std::max(scale, stretch);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect patch{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Rect part{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
            if (Entry* entry = patch.IsEmpty() ? nullptr : Append(sprite, QuadOf(patch, color, part))) {
                entry->detail = detail;
            }
        }
    }
}

void QuadBatch::AddSnapped(const Sprite& sprite, const Rect& area, Color color)
{
    constexpr float kSlackPixels = 1.5f;

    Entry* entry = Append(sprite, QuadOf(area, color, kUnitRect));
    if (!entry) {
        return;
    }
    const Vec2 low = ViewportOf(entry->corners[0]) * reachPixels_;
    const Vec2 high = ViewportOf(entry->corners[2]) * reachPixels_;
    // A sprite of 32 by 32 seen at 32.8 by 32.9 is off by 1.2 and gets snapped, one seen at 33.5
    // by 33.5 is off by 2.1 and stays as it is.
    if (glm::distance(high - low, sprite.Size()) > kSlackPixels) {
        return;
    }
    // Keeps the center as near as whole pixels permit: from 10.3 to 42.5 at size 32 the origin is
    // 10.4, rounded to 10.
    const Vec2 origin = glm::round((low + high - sprite.Size()) / 2.0f);
    const std::array<Vec2, 4> snapped = Rect{origin, origin + sprite.Size()}.Corners();
    for (std::size_t i = 0; i < snapped.size(); ++i) {
        Vec4& corner = entry->corners[i];
        // Undoes ViewportOf(), with the factor w there to cancel the later perspective division.
        corner = {(snapped[i] / reachPixels_ * 2.0f - 1.0f) * corner.w, corner.z, corner.w};
    }
}

void QuadBatch::Add(const Showcase& showcase)
{
    if (!clips_.back().IsEmpty()) {
        // Only the address is kept, so the showcase must live as long as the entry is in use.
        entries_.push_back({.clip = clips_.back(), .showcase = &showcase});
    }
}

} // namespace engine

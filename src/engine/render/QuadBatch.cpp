#include "engine/render/QuadBatch.h"

#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {

/// Keeps points in the camera's own plane from dividing by zero.
constexpr float kLeastDepth = 1e-3f;

Vec2 ViewportOf(Vec4 clip)
{
    return Vec2(clip) / std::max(clip.w, kLeastDepth) * 0.5f + 0.5f;
}

std::array<Vec2, 4> CornersOf(const Rect& area)
{
    return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

Quad QuadOf(const Rect& area, Color color, const Rect& part)
{
    Quad quad{.colors = {color, color, color, color}, .uvs = CornersOf(part)};
    std::ranges::transform(CornersOf(area), quad.corners.begin(), [](Vec2 corner) { return Vec3(corner, 0); });
    return quad;
}

Rect BoxAround(const std::array<Vec2, 4>& points)
{
    Rect box{points[0], points[0]};
    for (const Vec2& point : points) {
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

} // namespace

QuadBatch::QuadBatch(const Mat4& view, const Mat4& projection, Vec2 picturePixels)
    : worldToClip_(projection * view), cameraPose_(glm::inverse(view)), picturePixels_(picturePixels)
{
    ResetState();
}

void QuadBatch::ResetState()
{
    toClip_ = worldToClip_;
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
    canvasToClip[0][0] = 2 / Screen::kCanvasHeight * picturePixels_.y / picturePixels_.x;
    canvasToClip[1][1] = 2 / Screen::kCanvasHeight;
    canvasToClip[2][2] = 0;
    toClip_ = canvasToClip * localToCanvas;
}

Vec2 QuadBatch::ToViewport(Vec3 point) const
{
    return ViewportOf(toClip_ * Vec4(point, 1));
}

float QuadBatch::PixelsPerUnit(Vec3 point) const
{
    const Vec2 origin = ToViewport(point);
    return std::max(glm::length((ToViewport(point + kRight) - origin) * picturePixels_),
                    glm::length((ToViewport(point + kUp) - origin) * picturePixels_));
}

void QuadBatch::PushClip(const Rect& area)
{
    std::array<Vec2, 4> corners = CornersOf(area);
    for (Vec2& corner : corners) {
        corner = ToViewport({corner, 0});
    }
    clips_.push_back(clips_.back().Intersection(BoxAround(corners)));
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
    if (std::ranges::all_of(quad.colors, [](Color color) { return color.a <= 0; }) ||
        std::ranges::all_of(corners, [](Vec4 corner) { return !(corner.w >= kLeastDepth); }) ||
        BoxAround(seen).Intersection(clips_.back()).IsEmpty()) {
        return nullptr;
    }

    const Vec2 spriteSize = sprite.Size();
    Entry& entry = entries_.emplace_back(
        Entry{sprite ? sprite : Sprite::White(), corners, quad.colors, quad.uvs, 0, clips_.back(), glow_, grey_});
    for (const std::size_t neighbour : {1, 3}) {
        const float units = glm::length((quad.uvs[neighbour] - quad.uvs[0]) * spriteSize);
        if (units > 0) {
            entry.detail = std::max(entry.detail, glm::length((seen[neighbour] - seen[0]) * picturePixels_) / units);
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
    const Borders borders = sprite.SliceBorders();
    if (borders == Borders{}) {
        Add(sprite, area, color);
        return;
    }
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    const Vec2 room = area.Size() / glm::max(low + high, 1e-6f);
    const float scale =
        std::min({borderScale, low.x + high.x > 0 ? room.x : borderScale, low.y + high.y > 0 ? room.y : borderScale});
    // Without borders along one axis the sprite is stretched that way, and its ends with it.
    const Vec2 stretch = area.Size() / sprite.Size();
    const float sharpness = std::max({scale, low.x + high.x > 0 ? 0 : stretch.x, low.y + high.y > 0 ? 0 : stretch.y});

    const std::array<Vec2, 4> cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array<Vec2, 4> uvs{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    const float detail = PixelsPerUnit({area.Center(), 0}) * sharpness;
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
    const Vec2 low = ViewportOf(entry->corners[0]) * picturePixels_;
    const Vec2 high = ViewportOf(entry->corners[2]) * picturePixels_;
    if (glm::distance(high - low, sprite.Size()) > kSlackPixels) {
        return;
    }
    const Vec2 origin = glm::round((low + high - sprite.Size()) / 2.0f);
    const std::array<Vec2, 4> snapped = CornersOf({origin, origin + sprite.Size()});
    for (std::size_t i = 0; i < snapped.size(); ++i) {
        Vec4& corner = entry->corners[i];
        corner = {(snapped[i] / picturePixels_ * 2.0f - 1.0f) * corner.w, corner.z, corner.w};
    }
}

void QuadBatch::Add(const Showcase& showcase)
{
    if (!clips_.back().IsEmpty()) {
        entries_.push_back({.clip = clips_.back(), .showcase = &showcase});
    }
}

} // namespace engine

/*
 * Turns a path of world points into a strip of quads that are widened across the line of sight.
 * Line converts its fixed points on each draw, while Trail records where its object was, newest
 * first, and trims that record by age. Both end in DrawRibbon, which spreads width, colour and
 * texture by the share of the length covered.
 */
#include "engine/render/Line.h"

#include "engine/render/Bitmap.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {
namespace {

Sprite SoftEdges()
{
    static const Sprite sprite = [] {
        constexpr int kRows = 16;
        constexpr float kSolidCore = 0.4f;
        Bitmap strip({1, kRows});
        for (int y = 0; y < kRows; ++y) {
            // Measures from the strip's middle at 0 to its edge at 1. Row 0 gives 0.9375 and is
            // almost clear; row 7 gives 0.0625, inside the solid core.
            const float offCenter = std::abs((static_cast<float>(y) + 0.5f) * 2 / kRows - 1);
            strip.At(0, y) = Premultiplied(kWhite.WithAlpha(1 - glm::smoothstep(kSolidCore, 1.0f, offCenter)));
        }
        return Sprite::FromPixels(strip);
    }();
    return sprite;
}

void DrawRibbon(QuadBatch& batch, const Ribbon& ribbon, const std::vector<Vec3>& path)
{
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
    }
    // Covers paths with fewer than two points and those that never move, and keeps the division by
    // length below from dividing by zero.
    if (length <= 0) {
        return;
    }
    const auto halfWidth = [&](std::size_t i, float along) {
        // The heading runs from the point before to the point after, or along the one segment at
        // either end. Neighbouring quads thus get the same edge at their shared point and leave no
        // gap at bends.
        const Vec3 heading = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        const Vec3 across = Normalized(glm::cross(path[i] - batch.CameraPosition(), heading));
        return across * Lerp(ribbon.startWidth, ribbon.endWidth, along) / 2.0f;
    };

    batch.SetGlow(ribbon.glow);
    float from = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Rounding could carry the sum of the shares slightly past 1, hence the limit.
        const float to = std::min(from + glm::distance(path[i - 1], path[i]) / length, 1.0f);
        const Vec3 behind = halfWidth(i - 1, from);
        const Vec3 ahead = halfWidth(i, to);
        const Color fromColor = Lerp(ribbon.startColor, ribbon.endColor, from);
        const Color toColor = Lerp(ribbon.startColor, ribbon.endColor, to);
        batch.Add(ribbon.sprite ? ribbon.sprite : SoftEdges(),
                  Quad{{path[i - 1] - behind, path[i] - ahead, path[i] + ahead, path[i - 1] + behind},
                       {fromColor, toColor, toColor, fromColor},
                       {{{from, 0}, {to, 0}, {to, 1}, {from, 1}}}});
        from = to;
    }
}

} // namespace

void Line::Draw(QuadBatch& batch)
{
    std::vector<Vec3> path;
    for (const Vec3& point : points) {
        path.push_back(Object().ToWorld(point));
    }
    DrawRibbon(batch, *this, path);
}

// Where it was switched on is its first mark, so that a shot's trail starts at the muzzle and not a frame's flight on.
void Trail::OnActivate()
{
    Drawable::OnActivate();
    // Marks from an earlier activation would stretch the ribbon from the old place to the new one.
    Clear();
    marks_.push_back({Object().Position(), GameTime()});
}

void Trail::Clear()
{
    marks_.clear();
}

// The path is only noted when it is drawn, so a run without a screen pays nothing for it.
void Trail::Draw(QuadBatch& batch)
{
    const double now = GameTime();
    // Drawing again at the same game time adds no second mark, so the times stay strictly falling
    // from front to back.
    if (marks_.empty() || marks_.front().time < now) {
        marks_.insert(marks_.begin(), {Object().Position(), now});
    }
    const double oldest = now - seconds;
    // One mark older than the limit is kept, because the tail's end lies between it and the next.
    while (marks_.size() > 2 && marks_[marks_.size() - 2].time <= oldest) {
        marks_.pop_back();
    }

    std::vector<Vec3> path;
    for (const Mark& mark : marks_) {
        path.push_back(mark.position);
    }
    if (marks_.size() > 1 && marks_.back().time < oldest) {
        const Mark& next = marks_[marks_.size() - 2];
        // With the limit at 0.8 and the last marks at 0.75 and 0.85, this is 0.5, so the tail ends
        // halfway between them. It slides along smoothly instead of jumping from mark to mark.
        const double expired = (oldest - marks_.back().time) / (next.time - marks_.back().time);
        path.back() = glm::mix(path.back(), next.position, static_cast<float>(expired));
    }
    DrawRibbon(batch, *this, path);
}

} // namespace engine

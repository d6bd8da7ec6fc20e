#include "engine/render/gl/QuadPainter.h"

#include <algorithm>
#include <array>

namespace engine::gl {
namespace {

constexpr float kHair = 1e-4f;
constexpr int kCornersPerQuad = 4;
constexpr int kIndicesPerQuad = 6;

bool BatchTogether(const QuadPainter::Placed& a, const QuadPainter::Placed& b)
{
    return a.place.texture == b.place.texture && a.entry->clip == b.entry->clip && a.entry->grey == b.entry->grey;
}

/// The part of the picture that an upright quad hides completely.
Rect Covered(const QuadPainter::Placed& quad)
{
    const QuadBatch::Entry& entry = *quad.entry;
    if (quad.place.solid.IsEmpty() || entry.glow > 0 ||
        std::ranges::any_of(entry.colors, [](Color color) { return color.a < 1; })) {
        return {};
    }
    const auto seen = [&](std::size_t i) { return Vec2(entry.corners[i]) / entry.corners[i].w * 0.5f + 0.5f; };
    const Rect area{seen(0), seen(2)};
    const Rect shown{entry.uvs[0], entry.uvs[2]};
    const Rect solid = shown.Intersection(quad.place.solid);
    if (solid.IsEmpty() || glm::distance(seen(1), {area.max.x, area.min.y}) > kHair) {
        return {};
    }
    return Rect{area.At((solid.min - shown.min) / shown.Size()), area.At((solid.max - shown.min) / shown.Size())}
        .Intersection(entry.clip);
}

constexpr float kLeastDepth = 1e-3f;

/// The box round a quad's corners in pixels of the picture, or the whole clip for a quad that reaches behind the eye.
Rect Outline(const QuadBatch::Entry& entry, Vec2 pixels, const Rect& clip)
{
    if (!std::ranges::all_of(entry.corners, [](Vec4 corner) { return corner.w >= kLeastDepth; })) {
        return clip;
    }
    std::array<Vec2, 4> seen;
    std::ranges::transform(entry.corners, seen.begin(),
                           [&](Vec4 corner) { return (Vec2(corner) / corner.w * 0.5f + 0.5f) * pixels; });
    return clip.Intersection(Rect::Enclosing(seen));
}

/// What a quad may touch, in pixels of the picture, with a pixel to spare on every side: its clip is rounded to
/// whole pixels when it is drawn.
Rect Reach(const QuadBatch::Entry& entry, Vec2 pixels)
{
    constexpr float kSparePixels = 1;
    const Rect reach = Outline(entry, pixels, {entry.clip.min * pixels, entry.clip.max * pixels});
    return {reach.min - kSparePixels, reach.max + kSparePixels};
}

/// The pixels whose centres a quad may cover: only those are drawn. The clip still has a pixel to spare.
Rect Touched(const QuadBatch::Entry& entry, Vec2 pixels)
{
    constexpr float kSparePixels = 1;
    return Outline(entry, pixels, {entry.clip.min * pixels - kSparePixels, entry.clip.max * pixels + kSparePixels});
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Quads drawn in one call, and what they may touch together.
struct Run {
    std::vector<std::size_t> members;
    Rect reach;
};

} // namespace

/// A quad joins the latest run that shares its texture, clip and greying when it overlaps nothing drawn after that
/// run: where no two quads meet, the order in which they are blended does not change a pixel. Labels and effects
/// that lie apart but alternate between pages are drawn page by page, not in a call for each switch.
std::vector<QuadPainter::Placed> QuadPainter::Gathered(std::span<const Placed> quads, Vec2 pixels)
{
    // A crowded frame would otherwise compare every quad with every run before it.
    constexpr std::size_t kRunsLookedBack = 48;

    std::vector<Run> runs;
    std::vector<Rect> reaches;
    reaches.reserve(quads.size());
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Rect reach = reaches.emplace_back(Reach(*quads[i].entry, pixels));
        const auto meets = [&](const Run& run) {
            return Overlap(run.reach, reach) && std::ranges::any_of(run.members, [&](std::size_t member) {
                       return Overlap(reaches[member], reach);
                   });
        };
        Run* joined = nullptr;
        for (std::size_t back = 0; back < std::min(runs.size(), kRunsLookedBack); ++back) {
            Run& run = runs[runs.size() - 1 - back];
            if (BatchTogether(quads[run.members.front()], quads[i])) {
                joined = &run;
                break;
            }
            if (meets(run)) {
                break;
            }
        }
        if (!joined) {
            joined = &runs.emplace_back(Run{{}, reach});
        }
        joined->members.push_back(i);
        joined->reach = {glm::min(joined->reach.min, reach.min), glm::max(joined->reach.max, reach.max)};
    }

    std::vector<Placed> gathered;
    gathered.reserve(quads.size());
    for (const Run& run : runs) {
        for (const std::size_t member : run.members) {
            gathered.push_back(quads[member]);
        }
    }
    return gathered;
}

QuadPainter::QuadPainter(RenderStats& stats) : stats_(stats)
{
    glBindVertexArray(layout_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_.Id());
    SetAttribute(0, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
}

void QuadPainter::Load(std::span<const Placed> quads, Depth depth)
{
    corners_.clear();
    for (const auto& [entry, place] : quads) {
        for (std::size_t i = 0; i < entry->corners.size(); ++i) {
            Vec4 position = entry->corners[i];
            if (depth != Depth::Tested) {
                position.z = position.w * (1 - kHair / 100);
            }
            const Color color = entry->colors[i];
            const float alpha = std::clamp(color.a, 0.0f, 1.0f);
            corners_.push_back(
                {position, place.uvs.At(entry->uvs[i]), Vec4(color.r, color.g, color.b, 1 - entry->glow) * alpha});
        }
    }
    glBindVertexArray(layout_.Id());
    Fill(GL_ARRAY_BUFFER, cornerBuffer_, corners_, GL_STREAM_DRAW);

    if (const std::size_t known = indices_.size() / kIndicesPerQuad; known < quads.size()) {
        // Twice as many as are needed now, so that the buffer seldom has to grow.
        for (auto i = static_cast<std::uint32_t>(known * kCornersPerQuad); i < corners_.size() * 2;
             i += kCornersPerQuad) {
            indices_.insert(indices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
        }
        Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_, GL_STATIC_DRAW);
    }
}

void QuadPainter::Draw(std::span<const Placed> quads, const PixelBox& picture, Depth depth, const Rect& limit)
{
    if (quads.empty()) {
        return;
    }
    const std::vector<Placed> gathered = Gathered(quads, picture.size);
    quads = gathered;
    Load(quads, depth);
    picture.SetAsViewport();
    if (depth == Depth::Ignored) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    for (std::size_t first = 0, end = 0; first < quads.size(); first = end) {
        while (end < quads.size() && BatchTogether(quads[first], quads[end])) {
            ++end;
        }
        const auto& [entry, place] = quads[first];
        Program& program = entry->grey > 0 ? greyed_ : plain_;
        program.Use();
        program.Set("uGrey", entry->grey);
        glBindTexture(GL_TEXTURE_2D, place.texture);
        picture.Part(entry->clip.Intersection(limit)).SetAsScissor();

        const auto count = static_cast<GLsizei>(end - first);
        glDrawElements(GL_TRIANGLES, count * kIndicesPerQuad, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * kIndicesPerQuad * sizeof(std::uint32_t)));
        stats_.triangles += count * 2;
        ++stats_.drawCalls;
    }
}

void QuadPainter::Overlay(const Texture& texture, const PixelBox& picture, const Rect& part)
{
    const QuadBatch::Entry entry{
        .corners = {{{-1, -1, 0, 1}, {1, -1, 0, 1}, {1, 1, 0, 1}, {-1, 1, 0, 1}}}, .uvs = Quad().uvs, .clip = part};
    Draw(std::array{Placed{&entry, {texture.Id(), kUnitRect}}}, picture, Depth::Ignored);
}

QuadPainter::Split ApartFrom(std::span<const QuadPainter::Placed> quads, const PixelBox& part, Vec2 pixels)
{
    // The centres of the part's pixels, with room for rounding.
    constexpr float kMargin = 0.25f;
    const Rect centres{Vec2(part.origin) + kMargin, Vec2(part.origin + part.size) - kMargin};
    QuadPainter::Split split;
    std::vector<Rect> kept;
    for (const QuadPainter::Placed& quad : quads) {
        const Rect reach = Reach(*quad.entry, pixels);
        if (!Overlap(Touched(*quad.entry, pixels), centres) &&
            std::ranges::none_of(kept, [&](const Rect& other) { return Overlap(other, reach); })) {
            split.apart.push_back(quad);
        } else {
            split.rest.push_back(quad);
            kept.push_back(reach);
        }
    }
    return split;
}

Rect Uncovered(std::span<const QuadPainter::Placed> quads)
{
    // The patches of a nine-sliced picture come one after another, and only span the picture together.
    std::vector<Rect> bands;
    Rect band;
    for (const QuadPainter::Placed& quad : quads) {
        const Rect covered = Covered(quad);
        const bool continues = !band.IsEmpty() && std::abs(covered.min.x - band.max.x) < kHair;
        band = continues ? Rect{{band.min.x, std::max(band.min.y, covered.min.y)},
                                {covered.max.x, std::min(band.max.y, covered.max.y)}}
                         : covered;
        if (!band.IsEmpty() && band.min.x < kHair && band.max.x > 1 - kHair) {
            bands.push_back(band);
        }
    }

    Rect open = kUnitRect;
    for (std::size_t round = 0; round < bands.size(); ++round) {
        for (const Rect& covered : bands) {
            if (covered.min.y < open.min.y + kHair) {
                open.min.y = std::max(open.min.y, covered.max.y);
            }
            if (covered.max.y > open.max.y - kHair) {
                open.max.y = std::min(open.max.y, covered.min.y);
            }
        }
    }
    return open;
}

} // namespace engine::gl

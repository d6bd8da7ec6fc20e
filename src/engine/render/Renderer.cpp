#include "engine/render/Renderer.h"

#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Showcase.h"
#include "engine/render/Stage.h"
#include "engine/render/gl/QuadPainter.h"
#include "engine/render/gl/SceneShot.h"
#include "engine/render/gl/Smoother.h"
#include "engine/render/gl/Studio.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace engine {
namespace {

using Placed = gl::QuadPainter::Placed;
using NewIcons = gl::SpriteAtlas::NewIcons;
using Depth = gl::QuadPainter::Depth;

/// One frame's flat pictures, in the order they are drawn.
struct Layers {
    /// Over the scene's reach: what lies behind the 3D scene, what stands inside it, and what is in front of it.
    QuadBatch batch;
    /// Where those inside the 3D scene begin, and those in front of it; and the first after the sky.
    std::size_t firstInScene = 0;
    std::size_t firstInFront = 0;
    std::size_t firstDrawn = 0;
    /// Over the picture alone, where the scene reaches past it: the interface. Elsewhere the interface is in front
    /// in `batch`.
    std::optional<QuadBatch> interface;
};

void AddSky(QuadBatch& batch, const Air& air)
{
    const Vec2 canvas = Service<Screen>().CanvasSize();
    const Rect reach = batch.Reach();
    const float left = canvas.x * (reach.min.x - 0.5f);
    const float right = canvas.x * (reach.max.x - 0.5f);
    const float half = canvas.y / 2.0f;
    batch.UseScreenSpace();
    batch.Add({}, Quad{{{{left, -half, 0}, {right, -half, 0}, {right, half, 0}, {left, half, 0}}},
                       {air.horizon, air.horizon, air.zenith, air.zenith}});
}

/// Tells COLLECTED of each drawable's quads as soon as it has drawn them. Where the scene reaches past the picture,
/// the drawables that reach with it are drawn over `reach`, and from the first that does not on the interface is.
Layers CollectLayers(const Camera* camera, const Rect& reach,
                     const std::function<void(std::span<const QuadBatch::Entry>)>& collected)
{
    const Mat4 view = camera ? camera->ViewMatrix() : Mat4(1);
    const Mat4 projection = camera ? camera->ProjectionMatrix() : Mat4(1);
    const Vec2 picture = Service<Screen>().PictureSize();
    Layers layers{{view, projection, picture, reach}};
    if (reach != kUnitRect) {
        layers.interface.emplace(view, projection, picture);
    }
    if (const Atmosphere* atmosphere = Newest(Service<Stage>().atmospheres)) {
        AddSky(layers.batch, *atmosphere);
    }
    layers.firstInScene = layers.firstInFront = layers.firstDrawn = layers.batch.Entries().size();

    // Depths are rounded, so that things in one plane keep their order while the camera moves.
    constexpr float kDepthStepsPerUnit = 1000;
    std::vector<std::pair<std::pair<int, int>, Drawable*>> drawables;
    Service<Stage>().drawables.ForEach([&](Drawable& drawable) {
        const float depth = glm::dot(Vec3(glm::transpose(view)[2]), drawable.Object().Position());
        drawables.push_back(
            {{drawable.order, drawable.sortsByDepth ? RoundToInt(-depth * kDepthStepsPerUnit) : 0}, &drawable});
    });
    std::ranges::stable_sort(drawables, {}, [](const auto& entry) { return entry.first; });

    bool reaching = true;
    for (const auto& entry : drawables) {
        Drawable& drawable = *entry.second;
        reaching = reaching && drawable.reachesPastPicture;
        QuadBatch& batch = reaching || !layers.interface ? layers.batch : *layers.interface;
        batch.ResetState();
        const std::size_t before = batch.Entries().size();
        Guarded(drawable.Object(), [&] { drawable.Draw(batch); });
        const std::size_t count = batch.Entries().size();
        collected(std::span(batch.Entries()).subspan(before));
        if (&batch == &layers.batch) {
            layers.firstInScene = drawable.order < draw_order::kScene ? count : layers.firstInScene;
            layers.firstInFront = drawable.order <= draw_order::kScene ? count : layers.firstInFront;
        }
    }
    return layers;
}

/// The outline that each mesh has, if any.
std::map<const MeshRenderer*, const Outline*> FindOutlines()
{
    std::map<const MeshRenderer*, const Outline*> outlines;
    Service<Stage>().outlines.ForEach([&](const Outline& outline) {
        auto* own = outline.Object().Find<MeshRenderer>();
        for (const MeshRenderer* mesh : own ? std::vector{own} : outline.Object().FindAllInChildren<MeshRenderer>()) {
            outlines[mesh] = &outline;
        }
    });
    return outlines;
}

/// Where a quad of the interface lies, in fractions of the portrait picture.
Rect AreaOf(const QuadBatch::Entry& entry)
{
    const auto seen = [&](std::size_t i) { return Vec2(entry.corners[i]) / entry.corners[i].w * 0.5f + 0.5f; };
    return Rect{seen(0), seen(2)}.Intersection(entry.clip);
}

/// Whether a quad of the interface is opaque all over.
bool IsOpaque(const Placed& quad)
{
    const QuadBatch::Entry& entry = *quad.entry;
    const Rect shown{entry.uvs[0], entry.uvs[2]};
    return entry.glow <= 0 && quad.place.solid.Intersection(shown) == shown &&
           std::ranges::all_of(entry.colors, [](Color color) { return color.a >= 1; });
}

/// Half a pixel of the portrait picture, in fractions of it.
Vec2 PictureSlack()
{
    return 0.5f / Vec2(Service<Screen>().PictureSize());
}

/// Whether a picture of the interface hides the whole portrait picture, as a screen's backdrop does.
bool HidesPicture(std::span<const Placed> quads)
{
    return std::ranges::any_of(quads, [&](const Placed& quad) {
        const Rect area = AreaOf(*quad.entry);
        return IsOpaque(quad) && glm::all(glm::lessThanEqual(area.min, PictureSlack())) &&
               glm::all(glm::greaterThanEqual(area.max, 1.0f - PictureSlack()));
    });
}

/// Whether a quad of the interface is a veil across the picture, as a pop-up's dimmer is: see-through, from one
/// side to the other, and over at least a quarter of its height.
bool Veils(const Placed& quad)
{
    constexpr float kLeastHeight = 0.25f;

    const Rect area = AreaOf(*quad.entry);
    return !IsOpaque(quad) && quad.entry->glow <= 0 && area.min.x <= PictureSlack().x &&
           area.max.x >= 1 - PictureSlack().x && area.Size().y >= kLeastHeight;
}

/// Whether what the scene shows reaches both sides of the window: the meshes' footprint and the quads, in
/// fractions of the scene's reach.
bool FillsWindow(const Rect& meshes, std::span<const Placed> quads)
{
    constexpr float kSlack = 0.01f;
    constexpr float kLeastDepth = 1e-3f;

    float left = meshes.IsEmpty() ? 1 : meshes.min.x;
    float right = meshes.IsEmpty() ? 0 : meshes.max.x;
    for (const Placed& quad : quads) {
        for (const Vec4& corner : quad.entry->corners) {
            const float x = corner.w >= kLeastDepth ? corner.x / corner.w * 0.5f + 0.5f : 0.5f;
            left = std::min(left, std::max(x, quad.entry->clip.min.x));
            right = std::max(right, std::min(x, quad.entry->clip.max.x));
        }
    }
    return left <= kSlack && right >= 1 - kSlack;
}

/// Where the picture lies in what it is drawn into: the window, or a target of its own while the window shows it
/// folded or a pop-up's box of it.
gl::PixelBox PictureBox()
{
    const Screen& screen = Service<Screen>();
    return {screen.IsDrawnApart() ? glm::ivec2(0) : screen.Parts().front().origin, screen.PictureSize()};
}

void Clear(GLuint framebuffer, const gl::PixelBox& box, Color color)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    box.SetAsScissor();
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

gl::PixelBox WindowBox()
{
    return {{}, Service<Screen>().WindowSize()};
}

/// From window pixels, counted from the bottom left, to the window's clip space.
Vec2 WindowToClip(glm::ivec2 pixel)
{
    return 2.0f * Vec2(pixel) / Vec2(Service<Screen>().WindowSize()) - 1.0f;
}

/// Where the scene's reach lies in the window.
gl::PixelBox ReachBox(const Rect& reach)
{
    const Screen& screen = Service<Screen>();
    const float width = static_cast<float>(screen.PictureSize().x);
    return {{screen.Parts().front().origin.x + RoundToInt(reach.min.x * width), 0},
            {RoundToInt(reach.Size().x * width), screen.WindowSize().y}};
}

/// The columns of the window beside the picture that the scene reaches over, each from the picture's edge out.
std::array<std::pair<int, int>, 2> Sides(const gl::PixelBox& reach)
{
    const Screen& screen = Service<Screen>();
    const int left = screen.Parts().front().origin.x;
    return {{{left, reach.origin.x}, {left + screen.PictureSize().x, reach.origin.x + reach.size.x}}};
}

/// Copies with smooth filtering from the framebuffer bound for reading to the one bound for drawing.
void Stretch(const gl::PixelBox& from, const gl::PixelBox& to)
{
    const glm::ivec2 fromEnd = from.origin + from.size;
    const glm::ivec2 toEnd = to.origin + to.size;
    to.SetAsScissor();
    glBlitFramebuffer(from.origin.x, from.origin.y, fromEnd.x, fromEnd.y, to.origin.x, to.origin.y, toEnd.x, toEnd.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

/// As Stretch, but each pixel takes its colour from within `from` alone and never from the texels beside it: the copy
/// reaches past `to` until the pixels at its ends fall on the middles of the texels at `from`'s ends, and only `to`
/// is drawn.
void StretchWithin(const gl::PixelBox& from, const gl::PixelBox& to)
{
    // A band one texel thick is the same colour all through, so it is taken at its middle line.
    constexpr float kPastOneTexel = 64;

    Vec2 reach;
    for (int axis = 0; axis < 2; ++axis) {
        const float texels = static_cast<float>(from.size[axis]);
        const float pixels = static_cast<float>(to.size[axis]);
        reach[axis] = texels > 1 ? pixels * 0.5f / (texels - 1) : pixels * kPastOneTexel;
    }
    const glm::ivec2 fromEnd = from.origin + from.size;
    const glm::ivec2 low = glm::ivec2(glm::round(Vec2(to.origin) - reach));
    const glm::ivec2 high = glm::ivec2(glm::round(Vec2(to.origin + to.size) + reach));
    to.SetAsScissor();
    glBlitFramebuffer(from.origin.x, from.origin.y, fromEnd.x, fromEnd.y, low.x, low.y, high.x, high.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

/// The picture halved again and again into two small textures, each step averaging two by two pixels, so that what
/// is left is a soft wash of its colours that does not flicker as things move.
class Wash {
public:
    /// Halvings of the picture's height; a 960-pixel picture ends 30 pixels tall.
    static constexpr int kHalvings = 5;

    /// From the picture in that framebuffer, halved `halvings` times; leaves the wash bound for reading. Returns
    /// where it lies in its texture.
    gl::PixelBox Make(GLuint framebuffer, const gl::PixelBox& picture, int halvings = kHalvings)
    {
        halvings_ = halvings;
        const glm::ivec2 room = glm::max(picture.size / 2, 1);
        if (room != room_) {
            room_ = room;
            for (Layer& layer : layers_) {
                layer.texture = gl::MakeTexture(room);
                glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.Id());
                glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.texture.Id(), 0);
            }
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        gl::PixelBox from = picture;
        for (int step = 0; step < halvings; ++step) {
            const gl::PixelBox to{{}, glm::max(from.size / 2, 1)};
            const Layer& layer = layers_.at(step % 2);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, layer.framebuffer.Id());
            Stretch(from, to);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, layer.framebuffer.Id());
            from = to;
        }
        return from;
    }

    /// Shrinks a box of the wash, which Make left bound for reading, to a few texels in the other layer and leaves
    /// those bound for reading: stretched over a large room, they show no more than the broad colours of that box.
    gl::PixelBox Soften(const gl::PixelBox& from, glm::ivec2 size, int slot)
    {
        const gl::PixelBox to{{slot * size.x, 0}, size};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, layers_.at((halvings_ - 1) % 2).framebuffer.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, layers_.at(halvings_ % 2).framebuffer.Id());
        Stretch(from, to);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, layers_.at(halvings_ % 2).framebuffer.Id());
        return to;
    }

    /// The texture that holds what Make made last, and the size of each of its textures.
    const gl::Texture& Result() const { return layers_.at((halvings_ - 1) % 2).texture; }
    glm::ivec2 Room() const { return room_; }

private:
    struct Layer {
        gl::Texture texture;
        gl::Framebuffer framebuffer;
    };

    std::array<Layer, 2> layers_;
    glm::ivec2 room_{0};
    int halvings_ = kHalvings;
};

/// Where the picture is drawn: straight into the window, or into a target of its own while the window shows it
/// folded or a pop-up's box of it, from which its parts are copied.
class PictureTarget {
public:
    void Fit()
    {
        const Screen& screen = Service<Screen>();
        if (!screen.IsDrawnApart()) {
            kept_.reset();
        } else if (!kept_ || kept_->size != screen.PictureSize()) {
            kept_.emplace(screen.PictureSize());
        }
    }

    GLuint Framebuffer() const { return kept_ ? kept_->framebuffer.Id() : 0; }
    void Bind(GLenum use = GL_FRAMEBUFFER) const { glBindFramebuffer(use, Framebuffer()); }

private:
    /// With a stencil, as the window has, for the softening copy.
    struct Kept {
        explicit Kept(glm::ivec2 size) : size(size)
        {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
            const auto attach = [&size](const gl::Renderbuffer& buffer, GLenum attachment, GLenum format) {
                glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
                glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
            };
            attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
            attach(depthStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
        }

        glm::ivec2 size;
        gl::Renderbuffer color;
        gl::Renderbuffer depthStencil;
        gl::Framebuffer framebuffer;
    };

    std::optional<Kept> kept_;
};

/// Left to itself the allocator keeps freed pictures in its heap, where smaller blocks soon pin them down. Below a few
/// MiB a block stays in the heap all the same: a software device takes and frees blocks of 1 MiB over and over,
/// and each one mapped afresh would fault in every one of its pages again.
void ReturnLargeBlocksWhenFreed()
{
    constexpr int kLargeBlock = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

} // namespace

/// Meshes are drawn into a target, and only where nothing opaque will cover them; their edges are smoothed by samples
/// on a device that has them to spare, and by a softening copy into the window on a software device, which pays for
/// each sample as for a pixel. Flat pictures bring their own soft edges and go straight into the window.
class Renderer::Device {
public:
    Device()
    {
        ReturnLargeBlocksWhenFreed();
        glEnable(GL_SCISSOR_TEST);
        glDisable(GL_DITHER);
        glDepthFunc(GL_LEQUAL);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    void Draw(NewIcons newIcons)
    {
        atlas_.BeginFrame(newIcons);
        meshes_.BeginFrame();
        // A game opens on a still picture. Once that is up there is time to spare, and later there is none.
        if (std::exchange(hasDrawn_, true) && !painter_.Rehearse(meshes_)) {
            studio_.Rehearse();
        }
        const Camera* camera = Camera::Main().Get();
        // The drawings that the first drawables show are rasterized while the rest are drawn, such as labels.
        const Layers layers =
            CollectLayers(camera, camera ? SceneReach(Service<Screen>()) : kUnitRect,
                          [this](std::span<const QuadBatch::Entry> entries) { atlas_.Foresee(entries, false); });
        const std::vector<Placed> placed = Place(layers.batch);
        stats = {};

        picture_.Fit();
        if (layers.interface) {
            DrawReaching(layers, placed, Place(*layers.interface), *camera);
            stats.spriteBytes = atlas_.Bytes();
            return;
        }
        const std::span<const Placed> behind = std::span(placed).first(layers.firstInFront);
        const std::span<const Placed> inFront = std::span(placed).subspan(layers.firstInFront);
        if (Service<Screen>().WindowSize() != PictureBox().size) {
            Clear(0, WindowBox(), kBlack);
        }
        const Color background = camera ? camera->background : Camera().background;
        Clear(picture_.Framebuffer(), PictureBox(), background);

        Cast cast = camera ? GatherCast() : Cast();
        const Rect open = gl::Uncovered(inFront);
        if (!open.IsEmpty() && !cast[nullptr].empty()) {
            // A software device waits until the scene is filled before it copies it, and fills the interface in front
            // only after that. What lies apart from the copy goes first, to be filled while the scene is handed over.
            const auto showcase =
                std::ranges::find_if(inFront, [](const Placed& quad) { return quad.entry->showcase; });
            gl::QuadPainter::Split front = gl::ApartFrom(
                {inFront.begin(), showcase}, gl::PixelBox{{}, PictureBox().size}.Part(open), PictureBox().size);
            front.rest.insert(front.rest.end(), showcase, inFront.end());
            picture_.Bind();
            quads_.Draw(front.apart, PictureBox(), Depth::Ignored);
            DrawScene(gl::SceneShot(*camera, open), cast[nullptr], behind, layers.firstInScene, background,
                      PictureBox());
            DrawFlat(front.rest, cast, camera, PictureBox());
        } else {
            if (!open.IsEmpty()) {
                DrawFlat(behind, cast, camera, PictureBox());
            }
            DrawFlat(inFront, cast, camera, PictureBox());
        }
        if (Service<Screen>().IsFolded()) {
            ShowFolded();
        } else if (Service<Screen>().IsFocused()) {
            ShowFocused();
        } else if (PictureBox().origin.x > 0) {
            FillBars();
        }
        stats.spriteBytes = atlas_.Bytes();
    }

    void BeginSpritesAgain() { atlas_.BeginAgain(); }

    void DrawEmptyFrame()
    {
        QuadBatch batch(Mat4(1), Mat4(1), PictureBox().size);
        batch.Add(Sprite::Glow(), {{-1, -1}, {1, 1}});
        batch.Add(Sprite::Glow(), {{-1, -1}, {1, 1}});
        Clear(0, PictureBox(), kBlack);
        quads_.Draw(Place(batch), PictureBox(), Depth::Ignored);
    }

    gl::Studio& Studio() { return studio_; }

    /// Where the scene reaches past the picture, the window shows the 3D scene and what stands in it from edge to
    /// edge, with the same picture in the middle, and the interface over the picture alone. Where the interface
    /// covers the whole picture, that is the screen's backdrop rather than the scene behind it; and where the scene
    /// does not reach the window's edges, it is no backdrop either. The bars then carry the picture on.
    void DrawReaching(const Layers& layers, std::span<const Placed> scene, const std::vector<Placed>& interface,
                      const Camera& camera)
    {
        Cast cast = GatherCast();
        Clear(0, WindowBox(), kBlack);
        if (HidesPicture(interface)) {
            DrawFlat(interface, cast, &camera, PictureBox());
            FillBars();
            return;
        }
        const gl::PixelBox reach = ReachBox(layers.batch.Reach());
        Clear(0, reach, camera.background);
        const gl::Shot shot = gl::SceneShot(camera, kUnitRect, layers.batch.Reach());
        const std::span<const Placed> behind = scene.first(layers.firstInFront);
        if (!cast[nullptr].empty()) {
            DrawScene(shot, cast[nullptr], behind, layers.firstInScene, camera.background, reach);
        } else {
            DrawFlat(behind, cast, &camera, reach);
        }
        DrawFlat(scene.subspan(layers.firstInFront), cast, &camera, reach);
        const bool fills =
            FillsWindow(gl::Footprint(cast[nullptr], shot.worldToClip), scene.subspan(layers.firstDrawn));
        if (fills) {
            SoftenSides(reach);
            ShadeSides(reach, interface);
        }
        DrawFlat(interface, cast, &camera, PictureBox());
        if (!fills) {
            FillBars();
        }
    }

    /// Blurs the scene beside the picture a little, more toward the window's edges, from a copy of it at a quarter
    /// of its size stretched back over it.
    void SoftenSides(const gl::PixelBox& reach)
    {
        constexpr int kHalvings = 2;
        constexpr float kEdgeBlur = 0.8f;

        const gl::PixelBox soft = wash_.Make(0, reach, kHalvings);
        const Vec2 room(wash_.Room());
        const Rect uvs{Vec2(soft.origin) / room, Vec2(soft.origin + soft.size) / room};
        const auto uvAt = [&](int column, float row) {
            return uvs.At({static_cast<float>(column - reach.origin.x) / static_cast<float>(reach.size.x), row});
        };
        std::vector<QuadBatch::Entry> entries;
        for (const auto& [from, to] : Sides(reach)) {
            const float near = WindowToClip({from, 0}).x;
            const float far = WindowToClip({to, 0}).x;
            const Color clear{1, 1, 1, 0};
            const Color blurred{1, 1, 1, kEdgeBlur};
            entries.push_back({.corners = {{{near, -1, 0, 1}, {far, -1, 0, 1}, {far, 1, 0, 1}, {near, 1, 0, 1}}},
                               .colors = {clear, blurred, blurred, clear},
                               .uvs = {uvAt(from, 0), uvAt(to, 0), uvAt(to, 1), uvAt(from, 1)},
                               .clip = kUnitRect});
        }
        std::vector<Placed> placed;
        for (const QuadBatch::Entry& entry : entries) {
            placed.push_back({&entry, {wash_.Result().Id(), kUnitRect}});
        }
        DrawOverWindow(placed);
    }

    /// Dims the scene beside the picture, more toward the window's edges, so that the eye stays on the picture where
    /// every button is. The shade begins at nothing at the picture's edge and grows gently, so that no line marks it;
    /// where the scene ends before the window does, it grows into the dark beyond. A veil over the whole picture,
    /// such as a pop-up's dimmer, lies over the sides as well.
    void ShadeSides(const gl::PixelBox& reach, std::span<const Placed> interface)
    {
        constexpr float kEdgeShade = 0.6f;
        constexpr int kSteps = 8;

        const glm::ivec2 window = WindowBox().size;
        const float edgeShade = reach.size.x < window.x ? 1 : kEdgeShade;
        QuadBatch shade(Mat4(1), Mat4(1), window);
        for (const auto& [from, to] : Sides(reach)) {
            // From the picture's edge out, the shade grows with the square of the way.
            for (int step = 0; step < kSteps; ++step) {
                const auto at = [&](int i) {
                    const float share = static_cast<float>(i) / kSteps;
                    const float pixel = static_cast<float>(from) + static_cast<float>(to - from) * share;
                    return std::pair{2 * pixel / static_cast<float>(window.x) - 1,
                                     Color{0, 0, 0, edgeShade * share * share}};
                };
                const auto [nearX, nearShade] = at(step);
                const auto [farX, farShade] = at(step + 1);
                shade.Add(Sprite::White(), Quad{{{{nearX, -1, 0}, {farX, -1, 0}, {farX, 1, 0}, {nearX, 1, 0}}},
                                                {nearShade, farShade, farShade, nearShade}});
            }
        }
        DrawOverWindow(Place(shade));
        CarryVeils(reach, interface);
    }

    /// A veil across the picture, such as a pop-up's dimmer or a shade under a mission's result, goes on over the
    /// sides: each side takes the veil's column at that edge, row for row.
    void CarryVeils(const gl::PixelBox& reach, std::span<const Placed> interface)
    {
        std::vector<QuadBatch::Entry> sides;
        std::vector<gl::SpriteAtlas::Place> places;
        for (const Placed& quad : interface) {
            if (!Veils(quad)) {
                continue;
            }
            const QuadBatch::Entry& veil = *quad.entry;
            const float bottom = veil.corners[0].y / veil.corners[0].w;
            const float top = veil.corners[2].y / veil.corners[2].w;
            const std::array<float, 2> edges{veil.uvs[0].x, veil.uvs[2].x};
            for (std::size_t side = 0; side < Sides(reach).size(); ++side) {
                const auto [from, to] = Sides(reach).at(side);
                const float near = WindowToClip({from, 0}).x;
                const float far = WindowToClip({to, 0}).x;
                const float u = edges.at(side);
                QuadBatch::Entry& entry = sides.emplace_back(veil);
                entry.corners = {{{near, bottom, 0, 1}, {far, bottom, 0, 1}, {far, top, 0, 1}, {near, top, 0, 1}}};
                entry.uvs = {{{u, veil.uvs[0].y}, {u, veil.uvs[1].y}, {u, veil.uvs[2].y}, {u, veil.uvs[3].y}}};
                entry.clip = kUnitRect;
                places.push_back(quad.place);
            }
        }
        std::vector<Placed> placed;
        for (std::size_t i = 0; i < sides.size(); ++i) {
            placed.push_back({&sides[i], places[i]});
        }
        DrawOverWindow(placed);
    }

    /// Lays flat quads straight over what the window shows.
    void DrawOverWindow(std::span<const Placed> quads)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        quads_.Draw(quads, WindowBox(), Depth::Ignored);
    }

    /// The bars beside a picture that is narrower than the window carry on its edges, blurred and dimmed, so that the
    /// scene seems to reach on behind them.
    void FillBars()
    {
        constexpr float kEdgeShare = 0.1f;
        constexpr Color kShade{0, 0, 0, 0.4f};

        const gl::PixelBox picture = PictureBox();
        const glm::ivec2 window = WindowBox().size;
        const int right = picture.origin.x + picture.size.x;
        const gl::PixelBox wash = wash_.Make(0, picture);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        const int edge = std::max(RoundToInt(static_cast<float>(wash.size.x) * kEdgeShare), 1);
        Stretch({{}, {edge, wash.size.y}}, {{}, {picture.origin.x, window.y}});
        Stretch({{wash.size.x - edge, 0}, {edge, wash.size.y}}, {{right, 0}, {window.x - right, window.y}});

        QuadBatch shade(Mat4(1), Mat4(1), window);
        shade.Add(Sprite::White(), {WindowToClip({0, 0}), WindowToClip({picture.origin.x, window.y})}, kShade);
        shade.Add(Sprite::White(), {WindowToClip({right, 0}), WindowToClip(window)}, kShade);
        DrawOverWindow(Place(shade));
    }

    /// Copies the folded picture's parts into the window. Round each part, its half carries on the part itself, much
    /// blurred and in shadow, darker the farther from the part, so that the scene seems to go on in the dark.
    void ShowFolded()
    {
        constexpr Color kShade{0, 0, 0, 0.6f};
        constexpr Color kDark{0, 0, 0, 0.7f};
        constexpr glm::ivec2 kSoftTexels{4, 4};

        const Screen& screen = Service<Screen>();
        const gl::PixelBox picture = PictureBox();
        const glm::ivec2 window = screen.WindowSize();
        const gl::PixelBox wash = wash_.Make(picture_.Framebuffer(), picture);
        const float washRowsPerRow = static_cast<float>(wash.size.y) / static_cast<float>(picture.size.y);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        QuadBatch shade(Mat4(1), Mat4(1), window);
        const auto fade = [&](int clearRow, int darkRow, int left, int right) {
            if (clearRow == darkRow) {
                return;
            }
            const Vec2 clear = WindowToClip({left, clearRow});
            const Vec2 dark = WindowToClip({right, darkRow});
            shade.Add(Sprite::White(),
                      Quad{{{{clear.x, clear.y, 0}, {dark.x, clear.y, 0}, {dark.x, dark.y, 0}, {clear.x, dark.y, 0}}},
                           {kClear, kClear, kDark, kDark}});
        };
        for (std::size_t i = 0; i < screen.Parts().size(); ++i) {
            const Screen::Part& part = screen.Parts()[i];
            const int left = i == 0 ? 0 : window.x / 2;
            const int right = i == 0 ? window.x / 2 : window.x;
            // Only the wash's rows that lie wholly within the part, so that none of the other one shows through.
            const int washBottom = std::min(
                static_cast<int>(std::ceil(static_cast<float>(part.bottomRow) * washRowsPerRow)), wash.size.y - 1);
            const int washTop = static_cast<int>(static_cast<float>(part.bottomRow + part.rows) * washRowsPerRow);
            const int washRows = std::clamp(washTop - washBottom, 1, wash.size.y - washBottom);
            const gl::PixelBox soft =
                wash_.Soften({{0, washBottom}, {wash.size.x, washRows}}, kSoftTexels, static_cast<int>(i));
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            StretchWithin(soft, {{left, 0}, {right - left, window.y}});
            shade.Add(Sprite::White(), {WindowToClip({left, 0}), WindowToClip({right, window.y})}, kShade);
            fade(part.origin.y, 0, left, right);
            fade(part.origin.y + part.rows, window.y, left, right);
        }
        DrawOverWindow(Place(shade));

        picture_.Bind(GL_READ_FRAMEBUFFER);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        for (const Screen::Part& part : screen.Parts()) {
            gl::Blit({{0, part.bottomRow}, {picture.size.x, part.rows}}, part.origin);
        }
    }

    /// Shows a pop-up's box of the picture in the middle of the window. Round it, the window shows the screen behind
    /// the pop-up's dimmer out of focus, at the same scale, darker the farther from the box: the picture's wash, so
    /// blurred that neither text nor an edge of the enlarged picture reads, and past the picture's edges its edges
    /// carried on.
    void ShowFocused()
    {
        // The backdrop is dimmed enough that the pop-up's own colours, which the wash spreads round it, do not light
        // up its edges, and darker still toward the window's edges.
        static constexpr Color kShade{0, 0, 0, 0.2f};
        static constexpr Color kDark{0, 0, 0, 0.5f};

        const Screen& screen = Service<Screen>();
        const gl::PixelBox picture = PictureBox();
        const glm::ivec2 window = screen.WindowSize();
        const Screen::Part& part = screen.FocusPart();
        const gl::PixelBox wash = wash_.Make(picture_.Framebuffer(), picture);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);

        // The picture's pixel at the window's bottom left corner. Across each axis the window falls into what lies
        // before the picture, the picture and what lies past it; the first and the last carry on the wash's edge.
        const glm::ivec2 corner = glm::ivec2(part.leftColumn, part.bottomRow) - part.origin;
        const glm::ivec2 start = glm::clamp(-corner, glm::ivec2(0), window);
        const glm::ivec2 end = glm::clamp(picture.size - corner, start, window);
        for (int across = 0; across < 3; ++across) {
            for (int along = 0; along < 3; ++along) {
                const glm::ivec2 band{across, along};
                gl::PixelBox from{{}, wash.size};
                gl::PixelBox to{{}, window};
                for (int axis = 0; axis < 2; ++axis) {
                    const std::array<int, 4> edges{0, start[axis], end[axis], window[axis]};
                    to.origin[axis] = edges.at(band[axis]);
                    to.size[axis] = edges.at(band[axis] + 1) - edges.at(band[axis]);
                    if (band[axis] != 1) {
                        from.origin[axis] = band[axis] == 0 ? 0 : wash.size[axis] - 1;
                        from.size[axis] = 1;
                    }
                }
                if (to.size.x > 0 && to.size.y > 0) {
                    StretchWithin(from, band == glm::ivec2(1) ? gl::PixelBox{-corner, picture.size} : to);
                }
            }
        }

        // Of the box, only what the pop-up draws now: the margin round it, kept for its shadow and for the box to
        // grow as the pop-up springs up, shows the backdrop, so that no cut edge of the screen behind shows.
        const glm::ivec2 boxLow(part.leftColumn, part.bottomRow);
        const glm::ivec2 boxHigh = boxLow + glm::ivec2(part.columns, part.rows);
        const Rect popUp = screen.FocusNow();
        const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(popUp.min * Vec2(picture.size))), boxLow, boxHigh);
        const glm::ivec2 high = glm::clamp(glm::ivec2(glm::ceil(popUp.max * Vec2(picture.size))), low, boxHigh);
        // In shade round the box, and darker toward the window's edges: each pixel is shaded once, by the one of the
        // eight quads round the box that it lies in.
        const glm::ivec2 shownLow = low - corner;
        const glm::ivec2 shownHigh = high - corner;
        const std::array<glm::ivec2, 4> lines{glm::ivec2(0), shownLow, shownHigh, window};
        QuadBatch shade(Mat4(1), Mat4(1), window);
        for (std::size_t x = 0; x < 3; ++x) {
            for (std::size_t y = 0; y < 3; ++y) {
                if ((x == 1 && y == 1) || lines.at(x).x == lines.at(x + 1).x || lines.at(y).y == lines.at(y + 1).y) {
                    continue;
                }
                Quad quad;
                const std::array<glm::uvec2, 4> ends{{{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}};
                for (std::size_t i = 0; i < ends.size(); ++i) {
                    const glm::uvec2 end = ends.at(i);
                    const bool onTheBox = (end.x == 1 || end.x == 2) && (end.y == 1 || end.y == 2);
                    quad.corners.at(i) = Vec3(WindowToClip({lines.at(end.x).x, lines.at(end.y).y}), 0);
                    quad.colors.at(i) = onTheBox ? kShade : kDark;
                }
                shade.Add(Sprite::White(), quad);
            }
        }
        DrawOverWindow(Place(shade));

        picture_.Bind(GL_READ_FRAMEBUFFER);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        gl::Blit({low, high - low}, low - corner);
        // A bar in front of the pop-up, shown as a band of its own, whole and as large as its part says.
        for (const Screen::Part& band : screen.Parts()) {
            if (&band == &part) {
                continue;
            }
            const gl::PixelBox from{{band.leftColumn, band.bottomRow}, {band.columns, band.rows}};
            if (band.Shown() == from.size) {
                gl::Blit(from, band.origin);
            } else {
                Stretch(from, {band.origin, band.Shown()});
            }
        }
    }

    RenderStats stats;

private:
    /// The meshes of each showcase, and under null those of the 3D scene.
    using Cast = std::map<const Showcase*, std::vector<gl::Subject>>;

    /// Brings every sprite onto the device before anything is drawn, because an upload would stall the drawing.
    std::vector<Placed> Place(const QuadBatch& batch)
    {
        atlas_.Foresee(batch.Entries(), true);
        std::vector<Placed> placed;
        placed.reserve(batch.Entries().size());
        GLuint before = 0;
        for (const QuadBatch::Entry& entry : batch.Entries()) {
            placed.push_back(
                {&entry, entry.showcase ? gl::SpriteAtlas::Place() : atlas_.Find(entry.sprite, entry.detail, before)});
            before = placed.back().place.texture;
        }
        return placed;
    }

    Bitmap PaintIcon(const Sprite& icon, glm::ivec2 pixels)
    {
        try {
            return studio_.PaintIcon(icon, pixels);
        } catch (const AssetError& error) {
            LogError("{}", error.what());
            return Bitmap(pixels);
        }
    }

    Cast GatherCast()
    {
        auto outlines = FindOutlines();
        Cast cast;
        Service<Stage>().meshes.ForEach([&](const MeshRenderer& renderer) {
            if (renderer.mesh) {
                Guarded(renderer.Object(), [&] {
                    auto& subjects = cast[renderer.Object().FindInParents<Showcase>()];
                    subjects.emplace_back(renderer, meshes_).outline = outlines[&renderer];
                });
            }
        });
        return cast;
    }

    /// As large as the picture, for showcases and a scene within the picture, or as the window, for a scene that
    /// reaches past the picture. Each is kept once made, so that going from one screen to another makes neither
    /// again.
    gl::Target& SizedTarget(glm::ivec2 size)
    {
        std::optional<gl::Target>& target = size == PictureBox().size ? target_ : reachingTarget_;
        if (!target || target->Box().size != size) {
            target.emplace(size, sceneSamples_);
        }
        return *target;
    }

    /// Draws the scene into its target and copies it into `into`, which the target's box covers.
    void DrawScene(const gl::Shot& shot, std::span<const gl::Subject> subjects, std::span<const Placed> quads,
                   std::size_t firstInScene, Color background, const gl::PixelBox& into)
    {
        const gl::Target& target = SizedTarget(into.size);
        const gl::PixelBox box = target.Box().Part(shot.window);
        painter_.Prepare(shot, subjects);
        target.Begin(box, background);
        painter_.DrawSolid(subjects);
        quads_.Draw(quads.first(firstInScene), target.Box(), Depth::Farthest, shot.window);
        box.SetAsScissor();
        painter_.DrawSeeThrough(subjects);
        quads_.Draw(quads.subspan(firstInScene), target.Box(), Depth::Tested, shot.window);

        target.Resolve(box);
        picture_.Bind(GL_DRAW_FRAMEBUFFER);
        if (target.Samples() > 1) {
            gl::Blit(box, into.origin + box.origin);
            return;
        }
        // Beside the picture the scene is blurred afterwards, and a plain copy does: the softening is the picture's.
        const int first = PictureBox().origin.x - into.origin.x;
        const int end = first + PictureBox().size.x;
        const auto columns = [&box](int from, int to) {
            const int left = std::max(box.origin.x, from);
            const int right = std::min(box.origin.x + box.size.x, to);
            return gl::PixelBox{{left, box.origin.y}, {std::max(right - left, 0), box.size.y}};
        };
        const gl::PixelBox middle = columns(first, end);
        smoother_.Copy(target, middle, into.origin + middle.origin, false);
        target.Resolve(box);
        picture_.Bind(GL_DRAW_FRAMEBUFFER);
        for (const gl::PixelBox& side : {columns(0, first), columns(end, into.size.x)}) {
            if (side.size.x > 0) {
                gl::Blit(side, into.origin + side.origin);
            }
        }
    }

    /// Draws quads into `box`, which their clip space covers.
    void DrawFlat(std::span<const Placed> quads, Cast& cast, const Camera* camera, const gl::PixelBox& box)
    {
        while (!quads.empty()) {
            const auto figures = std::ranges::find_if(quads, [](const Placed& quad) { return quad.entry->showcase; });
            picture_.Bind();
            quads_.Draw({quads.begin(), figures}, box, Depth::Ignored);
            if (figures == quads.end()) {
                break;
            }
            if (camera) {
                DrawShowcase(*camera, cast[figures->entry->showcase], figures->entry->clip);
            }
            quads = {figures + 1, quads.end()};
        }
    }

    void DrawShowcase(const Camera& camera, std::span<const gl::Subject> subjects, const Rect& clip)
    {
        gl::Shot shot = gl::ShowcaseShot(camera);
        shot.window = gl::Footprint(subjects, shot.worldToClip).Intersection(clip);
        if (shot.window.IsEmpty()) {
            return;
        }
        const gl::Target& target = SizedTarget(PictureBox().size);
        const gl::PixelBox box = target.Box().Part(shot.window);
        painter_.Prepare(shot, subjects);
        target.Begin(box, kClear);
        painter_.DrawSolid(subjects);
        painter_.DrawSeeThrough(subjects);
        target.Resolve(box);
        picture_.Bind();
        if (target.Samples() == 1) {
            smoother_.Copy(target, box, PictureBox().origin + box.origin, true);
        } else {
            quads_.Overlay(target.Result(), PictureBox(), shot.window);
        }
    }

    gl::MeshCache meshes_;
    gl::MeshPainter painter_{stats};
    gl::QuadPainter quads_{stats};
    gl::Studio studio_{meshes_, painter_};
    gl::SpriteAtlas atlas_{[this](const Sprite& icon, glm::ivec2 pixels) { return PaintIcon(icon, pixels); }};
    gl::Smoother smoother_;
    int sceneSamples_ = gl::IsSoftwareDevice() ? 1 : gl::Target::kSmoothSamples;
    std::optional<gl::Target> target_;
    std::optional<gl::Target> reachingTarget_;
    PictureTarget picture_;
    Wash wash_;
    bool hasDrawn_ = false;
};

Renderer::Renderer() : device_(std::make_unique<Device>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw()
{
    device_->Draw(NewIcons::Few);
}

void Renderer::Finish()
{
    glFinish();
}

const RenderStats& Renderer::Stats() const
{
    return device_->stats;
}

void Renderer::BeginSpritesAgain()
{
    device_->BeginSpritesAgain();
}

Bitmap Renderer::Capture()
{
    device_->Draw(NewIcons::All);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Bitmap window = gl::ReadPixels(WindowBox());
    for (Bitmap::Pixel& pixel : window.pixels) {
        pixel.a = 255;
    }
    return window;
}

void Renderer::Screenshot(const std::filesystem::path& pngFile)
{
    Capture().SavePng(pngFile);
}

Bitmap Renderer::Photograph(const SceneObject& subject, const Portrait& portrait)
{
    return device_->Studio().Photograph(subject, portrait);
}

void Renderer::DrawEmptyFrame()
{
    device_->DrawEmptyFrame();
}

} // namespace engine

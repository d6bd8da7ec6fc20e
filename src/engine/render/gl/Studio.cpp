/*
 * Turns an object tree into a bitmap: its shown meshes are gathered, framed by a camera without
 * perspective, drawn into a target that is kept between calls, and read back. An icon takes the
 * same path with a model built just for it, and gets a dark edge afterwards. The meshes are
 * gathered as they stand, so a model must be fully set up before it is photographed.
 */
#include "engine/render/gl/Studio.h"

#include "engine/platform/Log.h"
#include "engine/render/Measure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/model/Blueprint.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <utility>

namespace engine::gl {
namespace {

/// The share of the picture that the subject fills.
constexpr float kFill = 0.92f;
// Moves only the eye of the shot. Without perspective it changes neither the size of the subject
// nor the clipping depth.
constexpr float kEyeDistance = 1000;
constexpr Color kLightSquare = Color::FromHex(0xb9bfb0);
constexpr Color kDarkSquare = Color::FromHex(0xa7ae9f);
constexpr Color kIconEdge = Color::FromHex(0x10171c);

/// A chequered floor of unit squares that reaches a little beyond `footprint`.
void LayFloor(SceneObject& floor, const Bounds& footprint)
{
    static const Material chequered("floor",
                                    {.texture = Sprite::FromPixels(Bitmap::Chequered(kLightSquare, kDarkSquare))});

    // Whole units, at least half a unit beyond the footprint: -1.2 to 1.2 becomes -2 to 2.
    const Rect area{glm::floor(Vec2(footprint.min.x, footprint.min.z) - 0.5f),
                    glm::ceil(Vec2(footprint.max.x, footprint.max.z) + 0.5f)};
    floor.SetLocalPosition({area.Center().x, 0, area.Center().y});
    floor.SetLocalEuler({90, 0, 0});
    floor.SetLocalScale({area.Size(), 1});
    // Texture coordinates are halved world coordinates, so the pattern repeats every two units and
    // stays fixed to the world's origin whatever the footprint.
    floor.Add<MeshRenderer>(Mesh::Plane({area.min / 2.0f, area.max / 2.0f}), chequered);
}

/// Puts a thin dark edge behind whatever the picture shows.
Bitmap Edged(const Bitmap& picture)
{
    constexpr int kDirections = 12;
    constexpr float kEdgesPerSide = 70;
    // A 210 pixel icon gets an edge of 3 pixels; below 70 pixels it stays at 1.
    const float width = std::max(1.0f, static_cast<float>(std::min(picture.size.x, picture.size.y)) / kEdgesPerSide);
    Bitmap silhouette(picture.size);
    std::ranges::transform(picture.pixels, silhouette.pixels.begin(), [](const Bitmap::Pixel& pixel) {
        return Premultiplied(kIconEdge.WithAlpha(static_cast<float>(pixel.a) / 255));
    });

    Bitmap edged(picture.size);
    for (int i = 0; i < kDirections; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kDirections;
        const glm::ivec2 shift = glm::round(Vec2(std::cos(angle), std::sin(angle)) * width);
        // These bounds keep both the pixel and the one it is taken from inside: a shift of 2
        // starts at 2, a shift of -2 ends 2 early.
        for (int y = std::max(shift.y, 0); y < picture.size.y + std::min(shift.y, 0); ++y) {
            for (int x = std::max(shift.x, 0); x < picture.size.x + std::min(shift.x, 0); ++x) {
                // The denser pixel wins instead of adding up, so overlapping stamps don't thicken
                // soft outlines.
                if (const Bitmap::Pixel& from = silhouette.At(x - shift.x, y - shift.y); from.a > edged.At(x, y).a) {
                    edged.At(x, y) = from;
                }
            }
        }
    }
    edged.Draw(picture, {});
    return edged;
}

/// A view without perspective that the subject, or its focus, just fills.
Shot Frame(const SceneObject& root, const Bounds& whole, const Portrait& portrait)
{
    const Quat facing = Euler(portrait.view.y, portrait.view.x + 180, 0);
    // Only a rotation; the position of the subject goes into the bounds of the projection below.
    const Mat4 view = glm::mat4_cast(glm::conjugate(facing));
    Bounds framed = ExtentOf(root, view);
    if (portrait.focus) {
        const Vec3 center = view * Vec4(Vec3(*portrait.focus), 1);
        // The focus is a centre and a radius. Its kFill cancels the one below, so the focus
        // reaches right to the border: radius 1 in 100 pixels gives 1.84 / 92 = 0.02 units a
        // pixel, 2 units across.
        framed = {center - portrait.focus->w * kFill, center + portrait.focus->w * kFill};
    }
    const Vec2 unitsPerPixel = Vec2(framed.Size()) / (Vec2(portrait.size) * kFill);
    // The larger ratio fits both sides: a subject of 2 by 1 in a square picture fills the width
    // and leaves room above and below.
    const Rect area = Rect::Around(framed.Center(), Vec2(portrait.size) * std::max(unitsPerPixel.x, unitsPerPixel.y));
    // Taken from the whole subject, so that what lies outside a focus isn't clipped in depth; the
    // 10 leaves room even for a tiny one.
    const float depth = 4 * glm::length(whole.Size()) + 10;
    Shot shot = Shot::Studio(view, glm::orthoLH_NO(area.min.x, area.max.x, area.min.y, area.max.y,
                                                   framed.Center().z - depth, framed.Center().z + depth));
    shot.eye = whole.Center() - facing * kForward * kEyeDistance;
    shot.up = kUp;
    return shot;
}

} // namespace

// Appends, so that a floor can join the model. Subjects point to their renderers, so the tree must
// live as long as they are used.
void Studio::Gather(const SceneObject& root, std::vector<Subject>& subjects)
{
    for (const MeshRenderer* renderer : ShownMeshes(root)) {
        subjects.emplace_back(*renderer, meshes_);
    }
}

Bitmap Studio::Photograph(const SceneObject& root, const Portrait& portrait)
{
    std::vector<Subject> subjects;
    Gather(root, subjects);
    // Measured without the floor, which therefore affects neither the framing nor the shadowed
    // corners.
    const Bounds whole = ExtentOf(root);
    // Nothing to frame: the blank picture is returned before the target is touched.
    if (whole.IsEmpty()) {
        return Bitmap(portrait.size);
    }

    Shot shot = Frame(root, whole, portrait);

    SceneObject floor("Floor");
    if (portrait.floor) {
        LayFloor(floor, whole);
        Gather(floor, subjects);
        for (int corner = 0; corner < Bounds::kCorners; ++corner) {
            shot.shadowed.push_back(whole.Corner(corner));
        }
    }

    // Pictures of one size in a row share the target; another size replaces it.
    if (!target_ || target_->Box().size != portrait.size) {
        target_.emplace(portrait.size);
    }
    painter_.Prepare(shot, subjects);
    target_->Begin(target_->Box(), kClear);
    // Solid meshes come first, so that see-through ones blend over them.
    painter_.DrawSolid(subjects);
    painter_.DrawSeeThrough(subjects);
    target_->Resolve(target_->Box());
    return ReadPixels(target_->Box());
}

void Studio::Rehearse()
{
    // Not a whole number of a software device's blocks of pixels.
    constexpr glm::ivec2 kIconSize{63, 63};
    // The flag is set before the picture is taken, so a failed rehearsal isn't tried again.
    if (std::exchange(hasRehearsed_, true)) {
        return;
    }
    SceneObject square("Rehearsal");
    square.Add<MeshRenderer>(Mesh::Plane(), Material());
    Photograph(square, {.size = kIconSize});
}

// The sprite's source must have icon options, and its name must be that of a blueprint.
Bitmap Studio::PaintIcon(const Sprite& icon, glm::ivec2 pixels)
{
    const IconOptions& options = *icon.Source()->Icon();
    const Blueprint& blueprint = BlueprintOf(icon.Name());
    SceneObject model(icon.Name());
    BuildModel(model, blueprint);
    // Objects are switched on before the photograph, which takes only shown meshes. An unknown
    // name is logged and the icon is painted without it.
    for (const std::string& name : options.show) {
        if (const Ref<SceneObject> object = model.FindDescendant(name)) {
            object->SetActive(true);
        } else {
            LogWarning("the model {} has no object {}", icon.Name(), name);
        }
    }
    if (!options.material.empty()) {
        PaintModel(model, Material(options.material));
    }
    // The sprite's own options win over the blueprint's, and for the view the portrait's default
    // comes last.
    return Edged(Photograph(model, {.size = pixels,
                                    .view = options.view.value_or(blueprint.iconView.value_or(Portrait().view)),
                                    .focus = options.focus ? options.focus : blueprint.iconFocus}));
}

} // namespace engine::gl

/*
 * Draws the meshes of one shot: first the shadow map as seen from the sun, then the solid
 * subjects, then the see-through ones. `Prepare` must come first, since it stores the shot, which
 * has to outlive the drawing, and fits and fills the shadow map that the later passes read. All of
 * them go through `DrawSubject`, which culls chunks and joins the rest into runs, and `DrawRun`,
 * which picks a program by its set of features and issues the call. Programs are built at first
 * use and kept, and get the shot's values once after each `Prepare`.
 */
#include "engine/render/gl/MeshPainter.h"

#include "engine/scene/SceneObject.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

namespace engine::gl {
namespace {

// The shadow map stays bound to this unit, which leaves unit 0 to the textures of the meshes.
constexpr int kShadowUnit = 1;
constexpr int kSoftwareShadowMapSize = 1024;
constexpr int kShadowMapSize = 2048;
/// Drawing this many hidden triangles costs less than another call.
constexpr std::uint32_t kLongestBridge = 3 * 150;
/// How far toward the sun things may stand outside the shadowed space and still darken it.
constexpr float kCasterReach = 30;

bool IsSeeThrough(const Subject& subject)
{
    return subject.renderer->tint.a < 1;
}

/// How many texels off a surface its shadow is looked up. Thin leaves would shadow themselves without a lift. Flat
/// ground cannot, and looking below it lets no light in under what stands there.
float ShadowLift(const Subject& subject)
{
    constexpr float kFlat = 1e-4f;
    constexpr float kGroundLift = -1;
    constexpr float kLift = 1.2f;
    // The thinnest side of the first box decides. A plane has a side of 0 and is looked up one
    // texel below, a box of 1 by 2 by 1 is lifted by 1.2 texels. For a skinned mesh this is the
    // box of bone 0.
    const Vec3 size = subject.mesh->boneBounds.front().Size();
    return std::min({size.x, size.y, size.z}) < kFlat ? kGroundLift : kLift;
}

/// The quality that does without shadows does without ink too.
bool IsInked(const Subject& subject, const Shot& shot)
{
    return shot.air.inkWidth > 0 && !shot.shadowed.empty() && subject.renderer->takesInk &&
           !subject.renderer->bones.empty();
}

// Sets everything afresh, because `DrawSeeThrough` leaves blending on and depth writes off. Which
// side to cull is up to the caller.
void UseSolidState()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

} // namespace

// The size depends on `isSoftware_` and the map on the size, so the members must be declared in
// that order.
MeshPainter::MeshPainter(RenderStats& stats)
    : stats_(stats),
      shadowMapSize_(isSoftware_ ? kSoftwareShadowMapSize : kShadowMapSize),
      shadowMap_(MakeTexture(glm::ivec2(shadowMapSize_), GL_DEPTH_COMPONENT16))
{
    // `MakeTexture` has left the map bound. With this mode a lookup returns the outcome of a depth
    // comparison, and without it a smoothly filtered depth texture would not be usable. Unit 0 is
    // made active again at the end, since later calls bind to the active unit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.Id());
    glActiveTexture(GL_TEXTURE0);

    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget_.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_.Id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(none);
}

void MeshPainter::Prepare(const Shot& shot, std::span<const Subject> subjects)
{
    shot_ = &shot;
    // Programs keep their uniforms between shots, so all must be briefed anew. This precedes the
    // shadows, which already brief the depth programs.
    briefed_.clear();
    if (!shot.shadowed.empty()) {
        FitShadows();
        DrawShadows(subjects);
    }
}

/// The map's size and place change in whole steps, so that shadows do not shimmer when the camera moves.
void MeshPainter::FitShadows()
{
    constexpr float kNearlyParallel = 0.95f;
    // The cross product with a nearly parallel axis would shrink towards nothing, so another axis
    // serves when the sun stands close to x.
    const Vec3 side = std::abs(shot_->toSun.x) < kNearlyParallel ? kRight : kUp;
    // The view looks from the world's origin and not from the camera, so it turns only with the
    // sun. That gives the rounding below a fixed grid.
    const Mat4 view = glm::lookAtLH(Vec3(0), -shot_->toSun, glm::cross(side, shot_->toSun));
    Bounds box;
    for (const Vec3& point : shot_->shadowed) {
        box.Include(view * Vec4(point, 1));
    }
    constexpr float kStepsPerDoubling = 8;
    constexpr float kSpareShare = 1.02f;
    constexpr float kLeastSize = 0.01f;
    const Vec2 needed = Vec2(box.Size()) * kSpareShare + kLeastSize;
    // Sizes move in eighths of a doubling, about 9 percent. A box of 10 needs 10.21, whose
    // logarithm 3.352 rises to 3.375, which gives 10.37. The least size keeps the logarithm finite
    // for an empty extent.
    const Vec2 size = glm::exp2(glm::ceil(glm::log2(needed) * kStepsPerDoubling) / kStepsPerDoubling);
    const Vec2 texel = size / static_cast<float>(shadowMapSize_);
    // Moving the centre to a whole texel can shift the area by half a texel, which the spare share
    // covers.
    const Rect area = Rect::Around(glm::round(Vec2(box.Center()) / texel) * texel, size);
    // Limited by the map's own size too, so that a small map does not spread its 16 bits of depth
    // over a long range: a map of 10 reaches 10, one of 60 reaches 30.
    const float reach = std::min(kCasterReach, std::max(size.x, size.y));
    worldToSun_ =
        glm::orthoLH_NO(area.min.x, area.max.x, area.min.y, area.max.y, box.min.z - reach, box.max.z + reach) * view;
    shadowTexel_ = std::max(texel.x, texel.y);
}

void MeshPainter::BeginShadowMap() const
{
    const PixelBox map{{}, glm::ivec2(shadowMapSize_)};
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget_.Id());
    map.SetAsViewport();
    // The clear has to cover the rim as well, so the scissor is narrowed only after it. Nothing
    // drawn later can then reach the outer two texels, which lookups beyond the map are clamped
    // to.
    map.SetAsScissor();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The rim stays clear, so whatever lies beyond the map is in the sun.
    constexpr int kRim = 2;
    PixelBox{glm::ivec2(kRim), map.size - 2 * kRim}.SetAsScissor();
}

void MeshPainter::DrawShadows(std::span<const Subject> subjects)
{
    BeginShadowMap();
    UseSolidState();
    // Only the far sides cast, so no lit facet shadows itself and the ground costs nothing.
    glCullFace(GL_FRONT);

    // Shadow drawing goes through the same counters, so they are put back afterwards and leave it
    // out.
    const RenderStats counted = stats_;
    const Frustum frustum(worldToSun_);
    for (const Subject& subject : subjects) {
        if (subject.renderer->castsShadow && !IsSeeThrough(subject) && frustum.Touches(subject.bounds)) {
            DrawSubject(subject, DepthOnly);
        }
    }
    stats_ = counted;
}

// The result points into `subjects`, which must stay in place while it is used.
std::vector<const Subject*> MeshPainter::InView(std::span<const Subject> subjects, bool seeThrough) const
{
    const Frustum frustum(shot_->worldToClip, shot_->window);
    std::vector<const Subject*> seen;
    for (const Subject& subject : subjects) {
        if (IsSeeThrough(subject) == seeThrough && frustum.Touches(subject.bounds)) {
            seen.push_back(&subject);
        }
    }
    // What ends nearest comes first, which leaves the ground for last and spares its hidden pixels.
    std::ranges::stable_sort(seen, {}, [&](const Subject* subject) {
        // A crate 10 away with a diagonal of 2 scores 12, and a ground 5 away with a diagonal of
        // 140 scores 145, so the crate is drawn first. See-through subjects go the other way,
        // since blending needs the farther ones beneath.
        const float reach = glm::distance(subject->bounds.Center(), shot_->eye) + glm::length(subject->bounds.Size());
        return seeThrough ? -reach : reach;
    });
    return seen;
}

void MeshPainter::DrawSolid(std::span<const Subject> subjects)
{
    UseSolidState();
    const std::vector<const Subject*> seen = InView(subjects, false);
    // Outlines and ink read no shadow, so they go first: a software device takes the first mesh that reads the shadow
    // map only once the map is filled, and meanwhile it takes these. All of it is opaque, so the nearest covers the
    // same whichever comes first.
    glCullFace(GL_FRONT);
    for (const Subject* subject : seen) {
        if (subject->outline || IsInked(*subject, *shot_)) {
            DrawSubject(*subject, Hull);
        }
    }
    // Hulls show their far sides around the body, and the bodies show their near ones, so the
    // culling must change between the two loops.
    glCullFace(GL_BACK);
    for (const Subject* subject : seen) {
        DrawSubject(*subject, shot_->shadowed.empty() ? 0U : Shadowed);
    }
}

void MeshPainter::DrawSeeThrough(std::span<const Subject> subjects)
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // See-through surfaces are tested against the solid ones, which must already be drawn, but do
    // not hide each other. The blend function is taken as it stands.
    glDepthMask(GL_FALSE);
    glCullFace(GL_BACK);
    for (const Subject* subject : InView(subjects, true)) {
        DrawSubject(*subject, shot_->shadowed.empty() ? 0U : Shadowed);
    }
}

// Each call builds and draws one program of the list that does not exist yet, and returns false
// once none is left, so it is meant to be repeated. The set that is drawn must match the entry
// exactly, which is why the material has a texture only when the entry asks for one. Otherwise the
// same entry would be found lacking again.
bool MeshPainter::Rehearse(MeshCache& meshes)
{
    static constexpr std::array<unsigned, 11> kUsual{0,
                                                     Skinned,
                                                     Skinned | Textured,
                                                     Skinned | Hull,
                                                     Shadowed,
                                                     Shadowed | Swaying,
                                                     Shadowed | Skinned,
                                                     Shadowed | Skinned | Textured,
                                                     DepthOnly,
                                                     DepthOnly | Swaying,
                                                     DepthOnly | Skinned};
    const auto next = std::ranges::find_if(kUsual, [this](unsigned features) { return !programs_.contains(features); });
    if (next == kUsual.end()) {
        return false;
    }
    static const Material textured("rehearsal", {.texture = Sprite::FromPixels(Bitmap::Chequered(kWhite, kBlack))});
    SceneObject extra("Extra");
    const Subject subject(extra.Add<MeshRenderer>(Mesh::Plane(), *next & Textured ? textured : Material()), meshes);
    const Shot shot;
    const Target target({1, 1});
    // `shot_` now points at a local, so the next real drawing has to begin with its own `Prepare`.
    Prepare(shot, {});
    if (*next & DepthOnly) {
        BeginShadowMap();
    } else {
        target.Begin(target.Box(), kClear);
    }
    UseSolidState();
    DrawSubject(subject, *next);
    return true;
}

void MeshPainter::DrawSubject(const Subject& subject, unsigned features)
{
    const bool skinned = !subject.renderer->bones.empty();
    features |= (skinned ? Skinned : 0U) | (subject.mesh->sways ? Swaying : 0U);
    // These passes show neither facets nor textures, so they can use shared corners and join runs
    // across textures.
    const bool isPlain = features & (DepthOnly | Hull);
    glBindVertexArray((isPlain ? subject.mesh->welded : subject.mesh->facets).Id());
    // A mirrored pose turns every triangle round, and culling would then drop the wrong side. The
    // first pose speaks for all.
    glFrontFace(glm::determinant(glm::mat3(subject.poses.front())) < 0 ? GL_CCW : GL_CW);

    const Mat4& toWorld = subject.renderer->Object().WorldMatrix();
    // Including the object's matrix brings the frustum into the mesh's space, where the chunk
    // boxes lie. Those boxes know nothing of bones, so a skinned mesh is drawn without culling its
    // chunks.
    const Frustum frustum =
        features & DepthOnly ? Frustum(worldToSun_ * toWorld) : Frustum(shot_->worldToClip * toWorld, shot_->window);
    BakedMesh::Chunk run;
    for (const BakedMesh::Chunk& chunk : subject.mesh->chunks) {
        if (!skinned && !frustum.Touches(chunk.bounds)) {
            continue;
        }
        const GLuint texture = isPlain ? 0 : chunk.texture;
        // A run may swallow hidden chunks of up to 450 indices. After one that ends at 432, a
        // chunk at 864 leaves a gap of 432 and joins, while one at 1296 starts a new call. The
        // swallowed triangles are drawn with the run's texture, which is right because chunks are
        // sorted by texture.
        if (run.indexCount == 0 || texture != run.texture ||
            chunk.firstIndex > run.firstIndex + run.indexCount + kLongestBridge) {
            DrawRun(subject, run, features);
            run = {.firstIndex = chunk.firstIndex, .texture = texture};
        }
        run.indexCount = chunk.firstIndex + chunk.indexCount - run.firstIndex;
    }
    // The loop draws a run only when the next begins, so the last is still due. If everything was
    // culled it is empty and `DrawRun` returns at once.
    DrawRun(subject, run, features);
}

void MeshPainter::DrawRun(const Subject& subject, const BakedMesh::Chunk& run, unsigned features)
{
    if (run.indexCount == 0) {
        return;
    }
    // The texture is judged by the run, so one subject may need two programs, and its own values
    // are set again for each.
    Program& program = UseProgram(features | (run.texture ? Textured : 0U));
    program.Set("uBones", std::span(subject.poses));
    if (features & Hull) {
        constexpr Vec3 kInk{0.13f, 0.09f, 0.1f};
        // An outline takes precedence over ink, in its colour here and in its width below.
        program.Set("uHighlight", subject.outline ? Rgb(subject.outline->color) : kInk);
        program.Set("uHullWidth", shot_->canvasUnit * (subject.outline ? subject.outline->width : shot_->air.inkWidth));
    } else if (!(features & DepthOnly)) {
        // Zero has to be set as well, or the glow of the subject drawn before would linger in the
        // program.
        program.Set("uHighlight", subject.outline ? Rgb(subject.outline->color) * subject.outline->glow : Vec3(0));
        program.Set("uShadowLift", ShadowLift(subject) * shadowTexel_);
        program.Set("uTint", Rgb(subject.renderer->tint));
        program.Set("uOpacity", std::clamp(subject.renderer->tint.a, 0.0f, 1.0f));
    }
    if (run.texture) {
        program.Set("uUvOffset", subject.renderer->textureOffset);
        glBindTexture(GL_TEXTURE_2D, run.texture);
    }
    // The offset counts bytes: index 432 lies at 1728.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
    stats_.triangles += static_cast<int>(run.indexCount / 3);
    ++stats_.drawCalls;
}

Program& MeshPainter::UseProgram(unsigned features)
{
    static constexpr std::array<std::pair<Feature, const char*>, 6> kMacros{{{Skinned, "SKINNED"},
                                                                             {Swaying, "SWAYING"},
                                                                             {Textured, "TEXTURED"},
                                                                             {Shadowed, "SHADOWED"},
                                                                             {DepthOnly, "DEPTH"},
                                                                             {Hull, "HULL"}}};
    auto found = programs_.find(features);
    if (found == programs_.end()) {
        std::string defines = fmt::format("#define MAX_BONES {}\n#define MAX_LAMPS {}\n{}", MeshRenderer::kMaxBones,
                                          Shot::kMaxLamps, isSoftware_ ? "" : "#define FINE_SHADOWS\n");
        for (const auto& [feature, name] : kMacros) {
            if (features & feature) {
                defines += fmt::format("#define {}\n", name);
            }
        }
        // Programs can be neither copied nor moved, so this one is built in its place in the map.
        found = programs_.try_emplace(features, "mesh", defines).first;
    }
    // Uniforms go to the program in use, so this must come before any are set, here or in
    // `DrawRun`.
    found->second.Use();
    if (briefed_.insert(features).second) {
        SetShotUniforms(found->second, features);
    }
    return found->second;
}

// One list serves all variants, as a uniform that a variant lacks is passed over.
void MeshPainter::SetShotUniforms(Program& program, unsigned features) const
{
    constexpr float kCrosswind = 0.4f;
    constexpr float kLeastHazeSpan = 1e-3f;
    const Shot& shot = *shot_;
    // Haze that starts and ends at one distance would divide by zero. From 20 to 70 the span is
    // 50, and the shader gets 20 and 0.02.
    const float hazeSpan = std::max(shot.air.hazeEnd - shot.air.hazeStart, kLeastHazeSpan);
    program.Set("uWorldToClip", features & DepthOnly ? worldToSun_ : shot.worldToClip);
    program.Set("uWind", kRight + glm::cross(kRight, shot.up) * kCrosswind);
    program.Set("uTime", shot.time);
    program.Set("uEye", shot.eye);
    program.Set("uUp", shot.up);
    program.Set("uToSun", shot.toSun);
    program.Set("uSunLight", shot.sunLight);
    program.Set("uSkyLight", Rgb(shot.air.skyLight));
    program.Set("uGroundLight", Rgb(shot.air.groundLight));
    program.Set("uHazeColor", Rgb(shot.air.horizon));
    program.Set("uHaze", Vec3(shot.air.hazeStart, 1 / hazeSpan, shot.air.haze));
    program.Set("uLampCount", static_cast<int>(shot.lampPlaces.size()));
    program.Set("uLampPlaces", std::span(shot.lampPlaces));
    program.Set("uLampLights", std::span(shot.lampLights));
    // Clip space runs from -1 to 1 and the map from 0 to 1, in depth too. Halving comes first and
    // then the shift by a half, so -1 becomes 0 and 1 stays 1.
    program.Set("uWorldToShadow", glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * worldToSun_);
    program.Set("uShadowMap", kShadowUnit);
}

} // namespace engine::gl

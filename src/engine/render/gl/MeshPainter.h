#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/Shot.h"

#include <set>

namespace engine::gl {

/// Draws meshes: first their shadows into a map of its own, then themselves into the bound target.
class MeshPainter {
public:
    explicit MeshPainter(RenderStats& stats);

    /// Begins a shot, which must outlive the calls that follow. It changes the bound framebuffer.
    void Prepare(const Shot& shot, std::span<const Subject> subjects);
    void DrawSolid(std::span<const Subject> subjects);
    void DrawSeeThrough(std::span<const Subject> subjects);

    /// A driver finishes compiling a program only when something is drawn with it, which can take a sixth of a second.
    /// This draws with one of the usual programs that is still new, if there is any, and tells whether there was one.
    /// It changes the bound framebuffer.
    bool Rehearse(MeshCache& meshes);

private:
    enum Feature : unsigned { Skinned = 1, Swaying = 2, Textured = 4, Shadowed = 8, DepthOnly = 16, Hull = 32 };

    void FitShadows();
    void BeginShadowMap() const;
    void DrawShadows(std::span<const Subject> subjects);
    std::vector<const Subject*> InView(std::span<const Subject> subjects, bool seeThrough) const;
    void DrawSubject(const Subject& subject, unsigned features);
    void DrawRun(const Subject& subject, const BakedMesh::Chunk& run, unsigned features);
    Program& UseProgram(unsigned features);
    void SetShotUniforms(Program& program, unsigned features) const;

    RenderStats& stats_;
    bool isSoftware_ = IsSoftwareDevice();
    int shadowMapSize_;
    Texture shadowMap_;
    Framebuffer shadowTarget_;
    std::map<unsigned, Program> programs_;

    const Shot* shot_ = nullptr;
    Mat4 worldToSun_{1};
    float shadowTexel_ = 0;
    /// The programs that already know the present shot.
    std::set<unsigned> briefed_;
};

} // namespace engine::gl

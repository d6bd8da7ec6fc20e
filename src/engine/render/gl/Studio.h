#pragma once

#include "engine/render/gl/MeshPainter.h"

namespace engine::gl {

/// Takes pictures of object trees away from the scene: icons, and sheets for artists.
class Studio {
public:
    Studio(MeshCache& meshes, MeshPainter& painter) : meshes_(meshes), painter_(painter) {}

    Bitmap Photograph(const SceneObject& root, const Portrait& portrait);
    Bitmap PaintIcon(const Sprite& icon, glm::ivec2 pixels);
    /// The driver compiles programs of its own for the first picture taken, and a software device more for a picture
    /// that ends inside one of its blocks of pixels, as an icon does: together they held up the first screen with icons
    /// by tens of milliseconds. This takes such a picture, of a plain square, once. It changes the bound framebuffer.
    void Rehearse();

private:
    void Gather(const SceneObject& root, std::vector<Subject>& subjects);

    MeshCache& meshes_;
    MeshPainter& painter_;
    std::optional<Target> target_;
    bool hasRehearsed_ = false;
};

} // namespace engine::gl

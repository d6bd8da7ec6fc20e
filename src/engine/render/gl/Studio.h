#pragma once

#include "engine/render/gl/MeshPainter.h"

namespace engine::gl {

/// Takes pictures of object trees away from the scene: icons, and sheets for artists.
class Studio {
public:
    Studio(MeshCache& meshes, MeshPainter& painter) : meshes_(meshes), painter_(painter) {}

    Bitmap Photograph(const SceneObject& root, const Portrait& portrait);
    Bitmap PaintIcon(const Sprite& icon, glm::ivec2 pixels);

private:
    void Gather(const SceneObject& root, std::vector<Subject>& subjects);

    MeshCache& meshes_;
    MeshPainter& painter_;
    std::optional<Target> target_;
};

} // namespace engine::gl

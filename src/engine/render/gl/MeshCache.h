#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Gl.h"

#include <list>

namespace engine::gl {

/// A mesh on the device, with its materials' colours baked into its corners.
struct BakedMesh {
    /// A run of neighbouring triangles that is shown or culled as one.
    struct Chunk {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Bounds bounds;
        GLuint texture = 0;
    };

    /// Both draw the same triangles. The second shares every corner that it can, for passes that need no facets.
    VertexArray facets;
    VertexArray welded;
    Buffer corners;
    Buffer facetIndices;
    Buffer weldedIndices;

    std::vector<Chunk> chunks;
    /// One box in the space of each bone, or a single one for a still mesh.
    std::vector<Bounds> boneBounds;
    bool sways = false;
};

/// Bakes each pairing of a mesh and materials once, and keeps it for as long as the mesh lives.
/// A new large texture means new surroundings, so it first displaces the meshes and textures that are not on the stage.
class MeshCache {
public:
    void BeginFrame();
    /// The result lasts at least until the next frame begins.
    const BakedMesh& Find(const MeshRenderer& renderer);

private:
    struct Painting {
        std::vector<Material> materials;
        BakedMesh baked;
        long lastFrame = 0;
    };
    using Paintings = std::list<Painting>;
    using Textures = std::map<std::shared_ptr<const SpriteSource>, Texture>;

    BakedMesh Bake(const Mesh& mesh, const std::vector<Material>& materials);
    void MakeRoomForTextures(const std::vector<Material>& materials);
    void KeepWhatIsOnStage();
    GLuint TextureOf(const Sprite& sprite);
    Texture BlankTexture(glm::ivec2 size);

    std::map<std::weak_ptr<const void>, Paintings, std::owner_less<>> meshes_;
    Textures textures_;
    /// Those that made room for the mesh that is being baked.
    Textures displaced_;
    long frame_ = 0;
};

} // namespace engine::gl

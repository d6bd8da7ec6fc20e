/*
 * Turns a mesh and its materials into buffers on the device, and paints the textures they need.
 * `Find` looks up the pairing and, on a miss, first makes room for a large new texture, then
 * bakes: the pieces are sorted, their corners and indices joined and cut into chunks, measured,
 * welded and uploaded. Chunks hold bare texture numbers owned by `textures_`, so a texture may go
 * only when no remaining painting names it. `displaced_` lends textures of the right size to the
 * bake under way and is emptied after it.
 */
#include "engine/render/gl/MeshCache.h"

#include "engine/platform/Containers.h"
#include "engine/render/MipChain.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/Stage.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

namespace engine::gl {
namespace {

// A multiple of three, so that no triangle is split between chunks.
constexpr std::uint32_t kChunkIndices = 3 * 144;
constexpr float kLargestTexture = 4096;
constexpr float kLargeTextureArea = 512 * 512;

// This is the layout of the vertex buffer, which `Describe` spells out for the device. `bone` and
// `sway` are read together as one pair and must stay neighbours. The fourth part of `normal` tells
// whether the corner is textured, and that of `color` holds its glow.
struct Corner {
    Vec3 position;
    glm::i8vec4 normal;
    Bitmap::Pixel color;
    Vec2 uv;
    float bone;
    float sway;
    /// The mean of the facets that meet here.
    glm::i8vec4 roundNormal;
};

struct PaintedPiece {
    const Mesh::Piece* piece;
    const MaterialSettings* material;
    GLuint texture;
    Vec3 place;
};

glm::i8vec4 Packed(Vec3 normal, float fourth)
{
    return glm::round(Vec4(Normalized(normal), fourth) * 127.0f);
}

/// What a material makes of one palette name.
struct Repaint {
    std::optional<Color> color;
    bool textured;
};

// A paint listed in `textured` turns white, so that the texture shows in its own colours. If a
// texture is set but none are listed, everything is textured and tinted by its colours. Without a
// replacement colour the vertex keeps its own.
Repaint RepaintOf(const MaterialSettings& material, std::string_view paint)
{
    if (material.texture && std::ranges::find(material.textured, paint) != material.textured.end()) {
        return {kWhite, true};
    }
    const auto found = material.colors.find(paint);
    return {found == material.colors.end() ? std::nullopt : std::optional(found->second),
            material.texture && material.textured.empty()};
}

void AppendCorners(std::vector<Corner>& corners, const PaintedPiece& painted, const Geometry& geometry)
{
    const Mesh::Piece& piece = *painted.piece;
    const MaterialSettings& material = *painted.material;
    // The nameless paint comes first, so entry 0 serves vertices whose paint is -1, and paint 0 is
    // found at entry 1.
    std::vector<Repaint> repaints{RepaintOf(material, "")};
    for (const std::string& paint : geometry.paints) {
        repaints.push_back(RepaintOf(material, paint));
    }

    // Under uneven scaling a normal turned like a position would no longer stand upright on its
    // surface. The inverse transpose keeps it so, and needs a placement that can be inverted.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(piece.placement)));
    for (const Vertex& vertex : geometry.vertices) {
        const Repaint& repaint = repaints[vertex.paint + 1];
        const Color color = repaint.color.value_or(vertex.color) * material.tint;
        const Vec4 lit{Vec3(color.r, color.g, color.b) * vertex.shade, std::max(vertex.glow, material.glow)};
        // The added 0.5 makes the cut to whole bytes round: 0.5 becomes 128, and 1 stays at 255.
        // Sway grows with height, so a foot at height 0 stays put. A piece without bones is given
        // bone 0.
        corners.push_back({.position = piece.placement * Vec4(vertex.position, 1),
                           .normal = Packed(turnNormal * vertex.normal, repaint.textured ? 1 : 0),
                           .color = glm::clamp(lit, 0.0f, 1.0f) * 255.0f + 0.5f,
                           .uv = vertex.tiled ? vertex.uv / material.tile : vertex.uv,
                           .bone = piece.bones.empty() ? 0.0f : static_cast<float>(piece.bones[vertex.bone]),
                           .sway = (vertex.sway + material.sway) * vertex.height});
    }
}

/// Orders scattered pieces by side and then along their longest extent, so that those in view lie in few runs.
void SortForCulling(std::vector<PaintedPiece>& pieces)
{
    Bounds spread;
    for (const PaintedPiece& piece : pieces) {
        spread.Include(piece.place);
    }
    // With a spread of 40 by 2 by 20 the order is x, z, y: pieces are split by the side of the
    // centre they lie on along z, and each half runs along x. Texture ranks above both, so that
    // chunks of one texture stay together, on which `MeshPainter` relies when it joins them.
    std::array axes{0, 1, 2};
    std::ranges::sort(axes, std::greater(), [&](int axis) { return spread.Size()[axis]; });
    std::ranges::stable_sort(pieces, {}, [&](const PaintedPiece& piece) {
        return std::tuple(piece.texture, piece.place[axes[1]] > spread.Center()[axes[1]], piece.place[axes[0]]);
    });
}

/// The same for corners that lie together and follow one bone.
std::uint64_t PlaceKey(const Corner& corner)
{
    constexpr float kStepsPerUnit = 4096;
    constexpr std::uint64_t kScrambler = 0x9e3779b97f4a7c15;
    std::uint64_t key = 0;
    // Places are compared in steps of 1/4096 of a unit, so tiny rounding differences seldom part
    // two corners. Multiplying between the values makes their order count.
    for (const float value : {corner.position.x, corner.position.y, corner.position.z, corner.bone}) {
        key = key * kScrambler + static_cast<std::uint64_t>(std::llround(value * kStepsPerUnit));
    }
    return key;
}

/// Gives each corner its round normal, and returns the indices with every corner replaced by the first at its place.
std::vector<std::uint32_t> Weld(std::vector<Corner>& corners, std::vector<std::uint32_t> indices)
{
    std::unordered_map<std::uint64_t, std::uint32_t> firstAtPlace;
    firstAtPlace.reserve(corners.size());
    std::vector<std::uint32_t> firsts;
    std::vector<Vec3> normals(corners.size(), Vec3(0));
    for (const Corner& corner : corners) {
        // An existing entry is left alone, so each corner gets the first index at its place. If
        // corners 0 and 3 coincide, `firsts` reads 0, 1, 2, 0, and both normals add up at 0, the
        // corner that the welded indices name.
        firsts.push_back(firstAtPlace.try_emplace(PlaceKey(corner), firsts.size()).first->second);
        normals[firsts.back()] += Vec3(corner.normal);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].roundNormal = Packed(normals[i], 0);
    }
    for (std::uint32_t& index : indices) {
        index = firsts[index];
    }
    return indices;
}

void Describe(const VertexArray& layout, const Buffer& corners, const Buffer& indexBuffer,
              const std::vector<std::uint32_t>& indices)
{
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, corners.Id());
    SetAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 4, GL_BYTE, sizeof(Corner), offsetof(Corner, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
    SetAttribute(3, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(4, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, bone));
    SetAttribute(5, 4, GL_BYTE, sizeof(Corner), offsetof(Corner, roundNormal));
    // The layout records which index buffer is bound while it is itself bound, so this has to
    // happen before another layout takes its place.
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STATIC_DRAW);
}

void Measure(BakedMesh& baked, const std::vector<Corner>& corners, const std::vector<std::uint32_t>& indices)
{
    for (BakedMesh::Chunk& chunk : baked.chunks) {
        for (const std::uint32_t index : std::span(indices).subspan(chunk.firstIndex, chunk.indexCount)) {
            chunk.bounds.Include(corners[index].position);
        }
    }
    // Still pieces use bone 0, so a mesh without bones ends up with a single box. A bone that no
    // corner follows, below the highest one used, keeps an empty entry.
    for (const Corner& corner : corners) {
        const auto bone = static_cast<std::size_t>(corner.bone);
        baked.boneBounds.resize(std::max(baked.boneBounds.size(), bone + 1));
        baked.boneBounds[bone].Include(corner.position);
        baked.sways |= corner.sway != 0;
    }
}

glm::ivec2 TextureSize(const SpriteSource& source)
{
    // Each side is limited on its own: 8192 by 1024 becomes 4096 by 1024. The lower limit keeps
    // the storage from having no size.
    return glm::clamp(source.Size(), 1.0f, kLargestTexture);
}

/// A mesh's texture is opaque and may be as large as a whole ground, so it is kept in 16 bits a pixel.
Texture MakeRepeatingTexture(glm::ivec2 size)
{
    Texture texture = MakeTexture(size, GL_RGB565, MipChain::LevelsOf(size));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

/// The smaller levels are made from the full colours as the bands come, which a device would make from the 16 bits
/// afterwards, and slowly.
void Paint(const Texture& texture, const SpriteSource& source)
{
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    MipChain levels(TextureSize(source),
                    [](int level, const Bitmap& band, int top) { UploadAsRgb565(band, {0, top}, level); });
    // The place of each band is ignored here, so they must arrive in order from the top. The
    // texture has to stay bound until the last one is uploaded.
    source.RasterizeInBands(TextureSize(source), [&levels](const Bitmap& band, int) { levels.Take(band); });
}

} // namespace

// Paintings lie in a list, so references to them, and `found` at its end, survive when others are
// added or dropped. Room is made before baking, because baking is what takes up the displaced
// textures.
const BakedMesh& MeshCache::Find(const MeshRenderer& renderer)
{
    Paintings& paintings = meshes_[renderer.mesh.Identity()];
    auto found = std::ranges::find(paintings, renderer.materials, &Painting::materials);
    if (found == paintings.end()) {
        MakeRoomForTextures(renderer.materials);
        found = paintings.insert(paintings.end(), {renderer.materials, Bake(renderer.mesh, renderer.materials)});
        displaced_.clear();
    }
    found->lastFrame = frame_;
    return found->baked;
}

// Dropping a dead mesh frees its buffers but not its textures, which stay until
// `MakeRoomForTextures` displaces them.
void MeshCache::BeginFrame()
{
    ++frame_;
    std::erase_if(meshes_, [](const auto& entry) { return entry.first.expired(); });
}

BakedMesh MeshCache::Bake(const Mesh& mesh, const std::vector<Material>& materials)
{
    std::vector<PaintedPiece> pieces;
    for (const Mesh::Piece& piece : mesh.Pieces()) {
        const MaterialSettings& material = materials.at(piece.materialSlot).Settings();
        pieces.push_back({&piece, &material, TextureOf(material.texture), piece.placement[3]});
    }
    SortForCulling(pieces);

    BakedMesh baked;
    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    for (const PaintedPiece& painted : pieces) {
        const auto firstCorner = static_cast<std::uint32_t>(corners.size());
        const auto firstIndex = static_cast<std::uint32_t>(indices.size());
        const std::shared_ptr<const Geometry> geometry = painted.piece->geometry();
        AppendCorners(corners, painted, *geometry);
        for (const std::uint32_t index : ShownIndices(*geometry, *painted.material)) {
            indices.push_back(firstCorner + index);
        }
        // A mirrored piece would show its triangles from behind. Reading its indices backwards
        // turns each one round: a b c d e f becomes f e d c b a.
        if (glm::determinant(glm::mat3(painted.piece->placement)) < 0) {
            std::reverse(indices.begin() + firstIndex, indices.end());
        }
        const auto end = static_cast<std::uint32_t>(indices.size());
        // Chunks never span two pieces, so each has one texture. A piece of 999 indices gives
        // chunks of 432, 432 and 135, and one without indices gives none.
        for (std::uint32_t first = firstIndex; first < end; first += kChunkIndices) {
            baked.chunks.push_back({first, std::min(kChunkIndices, end - first), {}, painted.texture});
        }
    }
    Measure(baked, corners, indices);

    // Welding writes the round normals into the corners, so it must come before they are uploaded.
    const std::vector<std::uint32_t> welded = Weld(corners, indices);
    Fill(GL_ARRAY_BUFFER, baked.corners, corners, GL_STATIC_DRAW);
    Describe(baked.facets, baked.corners, baked.facetIndices, indices);
    Describe(baked.welded, baked.corners, baked.weldedIndices, welded);
    return baked;
}

void MeshCache::MakeRoomForTextures(const std::vector<Material>& materials)
{
    const auto needsLargeTexture = [this](const Material& material) {
        const Sprite& texture = material.Settings().texture;
        return texture && texture.Size().x * texture.Size().y > kLargeTextureArea &&
               !textures_.contains(texture.Source());
    };
    if (std::ranges::none_of(materials, needsLargeTexture)) {
        return;
    }

    // Marking comes first, as whatever was not marked in this frame is erased below. Textures that
    // the surviving chunks do not name are then displaced, small ones included.
    KeepWhatIsOnStage();
    std::set<GLuint> inSight;
    for (auto& [mesh, paintings] : meshes_) {
        std::erase_if(paintings, [this](const Painting& painting) { return painting.lastFrame < frame_; });
        for (const Painting& painting : paintings) {
            for (const BakedMesh::Chunk& chunk : painting.baked.chunks) {
                inSight.insert(chunk.texture);
            }
        }
    }
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        // The iterator moves on before its entry is taken out, since extracting invalidates the
        // one that pointed there.
        if (const auto current = entry++; !inSight.contains(current->second.Id())) {
            displaced_.insert(textures_.extract(current));
        }
    }
}

/// The frame is only part drawn, so some meshes that are in sight have not been asked for yet.
void MeshCache::KeepWhatIsOnStage()
{
    Service<Stage>().meshes.ForEach([this](const MeshRenderer& renderer) {
        for (Painting& painting : meshes_[renderer.mesh.Identity()]) {
            if (painting.materials == renderer.materials) {
                painting.lastFrame = frame_;
            }
        }
    });
}

GLuint MeshCache::TextureOf(const Sprite& sprite)
{
    if (!sprite) {
        return 0;
    }
    const auto make = [&] {
        Texture texture = BlankTexture(TextureSize(*sprite.Source()));
        Paint(texture, *sprite.Source());
        return texture;
    };
    return FindOrMake(textures_, sprite.Source(), make).Id();
}

/// The device is slow to let go of a deleted texture, so painting over one saves holding both.
Texture MeshCache::BlankTexture(glm::ivec2 size)
{
    // Every texture here comes from `MakeRepeatingTexture`, so an equal size also means equal
    // format, levels and wrapping. The old pixels remain until `Paint` covers them.
    const auto fitting =
        std::ranges::find(displaced_, size, [](const auto& entry) { return TextureSize(*entry.first); });
    return fitting == displaced_.end() ? MakeRepeatingTexture(size) : std::move(displaced_.extract(fitting).mapped());
}

} // namespace engine::gl

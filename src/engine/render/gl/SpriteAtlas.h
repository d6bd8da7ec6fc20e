#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Gl.h"

#include <functional>
#include <span>
#include <thread>
#include <unordered_map>

namespace engine::gl {

/// Keeps sprites on the device at the sizes they are seen at. Small ones share pages, so that they batch.
class SpriteAtlas {
public:
    using IconPainter = std::function<Bitmap(const Sprite& icon, glm::ivec2 pixels)>;

    struct Place {
        GLuint texture = 0;
        /// The texture coordinates of the sprite's bottom left and top right corners.
        Rect uvs;
        /// A part of the sprite that lets nothing through, in fractions of it; it may be empty.
        Rect solid;
    };

    explicit SpriteAtlas(IconPainter paintIcon);
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;
    ~SpriteAtlas();

    /// Icons are slow to paint. A frame of the game takes only a few new ones and leaves the rest to the next frames.
    enum class NewIcons { Few, All };

    /// Lets go of what is no longer shown. Places found before this are void.
    void BeginFrame(NewIcons newIcons);
    /// Starts rasterizing side by side, on other threads, the drawings that `Find` is about to be asked for at sizes
    /// not kept yet, as a frame whose pictures are mostly new has: a new screen's first. It may be told of a frame's
    /// quads in parts, so that the first ones start while the rest are collected. With `paintsIcons` it also paints
    /// the new icons among them on this thread while those threads work. `Find` takes each picture once it is ready.
    void Foresee(std::span<const QuadBatch::Entry> entries, bool paintsIcons);
    /// `detail` is the pixels on screen for each unit of the sprite. A new copy goes onto the page `beside` if it has
    /// room: that is the texture of the quad drawn just before, so that the two can be drawn in one call.
    Place Find(const Sprite& sprite, float detail, GLuint beside = 0);
    /// The next frame lets go of every copy, large ones too, and begins the pages again: it holds only what it shows.
    void BeginAgain() { isBegunAgain_ = true; }
    /// What the pages and the large pictures take on the device, four bytes a texel.
    std::size_t Bytes() const;

private:
    struct Page {
        struct Shelf {
            glm::ivec2 next;
            int height;
        };

        /// Without `mayOpenShelf` only a shelf that is already there takes it.
        std::optional<glm::ivec2> Allot(glm::ivec2 size, bool mayOpenShelf = true);

        Texture texture;
        std::vector<Shelf> shelves;
        int top = 0;
    };

    struct Copy {
        float detail;
        Place place;
        /// A large picture has a texture to itself.
        std::optional<Texture> own;
        long lastFrame = 0;
        /// Of the texture of its own.
        std::size_t ownBytes = 0;
    };

    struct Copies {
        std::weak_ptr<const SpriteSource> source;
        std::vector<Copy> sizes;
    };

    /// Drawings being rasterized on other threads for the frame.
    struct Foresight;
    /// Waits for the threads of the frame's `Foresee`, and lets go of what they made.
    void EndForesight();
    /// Whether a copy of SOURCE at a detail that SERVES takes is kept, or already on its way.
    bool HasOrAwaits(const SpriteSource* source, const std::function<bool(float)>& serves) const;

    Copy MakeCopy(const Sprite& sprite, float detail, GLuint beside);
    /// The sprite at that size, rasterized or painted now, or taken from what was foreseen.
    Bitmap Rasterize(const Sprite& sprite, glm::ivec2 pixels);
    std::pair<GLuint, glm::ivec2> AllotShared(glm::ivec2 size, GLuint beside);

    IconPainter paintIcon_;
    std::vector<Page> pages_;
    std::unordered_map<const SpriteSource*, Copies> copies_;
    std::vector<std::shared_ptr<Foresight>> foresights_;
    std::vector<std::jthread> rasterizers_;
    long frame_ = 0;
    int iconsLeft_ = 0;
    long begunAgainIn_ = 0;
    std::size_t pagesOfOneFrame_ = 0;
    bool isBegunAgain_ = false;
};

} // namespace engine::gl

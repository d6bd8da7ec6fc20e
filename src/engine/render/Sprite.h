#pragma once

#include "engine/render/Rect.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Bitmap;
class SpriteSource;

/// How a model poses for its icon. What is left open comes from the `icon` entry of the model's file.
struct IconOptions {
    /// Objects of the model to switch on, such as a variant or a helmet.
    std::vector<std::string> show;
    std::string material;
    Vec2 size{256, 256};
    /// Degrees round the model from its front (+z) toward +x, and degrees above it.
    std::optional<Vec2> view;
    /// The centre (xyz) and radius (w) of the part to frame, such as a face. Without it the whole model fits.
    std::optional<Vec4> focus;

    bool operator==(const IconOptions&) const = default;
};

/// A cheap handle to a picture. Nothing is read or drawn until it is needed, and then at the size it has on screen.
class Sprite {
public:
    /// No picture.
    Sprite() = default;
    /// "icons/gold" is assets/images/icons/gold.svg. Its root element may give nine-slice borders as
    /// data-borders="24" or data-borders="left top right bottom". A large, soft picture gives data-finest="1":
    /// the most pixels for each of its units that are worth drawing.
    explicit Sprite(std::string_view name);

    /// Plain white, for tinted rectangles.
    static Sprite White();
    /// A soft white dot.
    static Sprite Glow();
    static Sprite FromPixels(Bitmap pixels);
    /// The model, lit, framed and thinly outlined on a clear ground.
    static Sprite OfModel(std::string_view model, IconOptions options = {});

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The size it was drawn at: an SVG's width and height. Zero without a picture.
    Vec2 Size() const;
    /// The rim that keeps its size when the sprite is stretched, in the sprite's own units.
    Insets SliceBorders() const;
    /// Throws for the icon of a model, which only the Renderer can draw.
    Bitmap Rasterize(glm::ivec2 pixels) const;

    const std::shared_ptr<const SpriteSource>& Source() const { return source_; }

private:
    static Sprite Of(std::shared_ptr<const SpriteSource> source);

    std::shared_ptr<const SpriteSource> source_;
};

} // namespace engine

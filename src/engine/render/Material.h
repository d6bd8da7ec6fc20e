#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MaterialSettings {
    /// New colours for the parts that a model paints with these palette names.
    std::map<std::string, Color, std::less<>> colors;
    Color tint = kWhite;
    /// A repeating picture. It is multiplied with the parts' colours, or replaces those named in `textured`.
    Sprite texture;
    std::vector<std::string> textured;
    /// The size of one repeat on the parts of a model. Planes carry their own texture coordinates.
    float tile = 1;
    /// How far the wind moves a point for each unit of its height.
    float sway = 0;
    /// At 1 the surface shines in its own colour, whatever the light.
    float glow = 0;
};

/// A named way to paint a mesh: a cheap, immutable handle. The empty material keeps a model's own colours.
class Material {
public:
    Material() = default;
    /// "army/green" is the entry `green` of assets/materials/army.yaml. It is read when first drawn.
    explicit Material(std::string_view name);
    Material(std::string name, MaterialSettings settings);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Material&) const = default;

    const std::string& Name() const;
    const MaterialSettings& Settings() const;

private:
    struct Data;

    std::shared_ptr<Data> data_;
};

} // namespace engine

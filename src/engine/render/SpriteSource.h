#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <limits>

namespace engine {

/// Where a sprite's pixels come from: a drawing, a bitmap or a model.
class SpriteSource {
public:
    explicit SpriteSource(std::string name) : name_(std::move(name)) {}
    SpriteSource(const SpriteSource&) = delete;
    SpriteSource& operator=(const SpriteSource&) = delete;
    virtual ~SpriteSource() = default;

    const std::string& Name() const { return name_; }
    virtual Vec2 Size() const = 0;
    virtual Insets SliceBorders() const { return {}; }
    /// Whether it gains from being drawn afresh at another size.
    virtual bool IsScalable() const { return true; }
    /// The pixels for each unit beyond which it looks no better.
    virtual float FinestDetail() const { return std::numeric_limits<float>::max(); }
    /// Whether `Rasterize` may run on another thread than the interface's.
    virtual bool MayRasterizeAside() const { return false; }
    /// The options of a model's icon, whose name is the model's; null for any other sprite.
    virtual const IconOptions* Icon() const { return nullptr; }
    virtual Bitmap Rasterize(glm::ivec2 pixels) const = 0;
    /// The same picture from top to bottom in bands, so that a large one never has to lie in memory whole.
    using BandTaker = std::function<void(const Bitmap& band, int top)>;
    virtual void RasterizeInBands(glm::ivec2 pixels, const BandTaker& take) const { take(Rasterize(pixels), 0); }

private:
    std::string name_;
};

} // namespace engine

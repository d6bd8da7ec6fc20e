/*
 * Backs Sprite handles with one of three kinds of source: an SVG drawing, a finished bitmap or a
 * model's icon. A handle forwards questions to its source and gives a neutral answer when it has
 * none. Sprites are equal when they point to the same source, so drawings and icons are kept in
 * static tables, where the same request finds the same source again. A drawing loads in two lazy
 * stages, first its text and measurements in File(), then the handle in Parsed().
 */
#include "engine/render/Sprite.h"

#include "engine/platform/Assets.h"
#include "engine/platform/Containers.h"
#include "engine/platform/Log.h"
#include "engine/render/Easel.h"
#include "engine/render/SpriteSource.h"

#include <librsvg/rsvg.h>

#include <map>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

// It is measured and parsed like a file that was found, so it must keep a valid width and height,
// or ReadSize throws.
constexpr std::string_view kMissingPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
       <rect x="8" y="8" width="112" height="112" rx="24" fill="#ff3fd0" opacity="0.6"/></svg>)";

/// The numbers in an attribute of a drawing's root element.
std::vector<float> RootAttribute(std::string_view svg, std::string_view name)
{
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    std::vector<float> numbers;
    for (const char* space : {" ", "\n"}) {
        // The space or newline in front keeps "width" from matching inside "stroke-width".
        const std::string opening = fmt::format("{}{}=", space, name);
        if (const std::size_t at = root.find(opening); at != std::string_view::npos) {
            // The 1 skips the opening quote. Reading stops at the first thing that is not a
            // number, here the closing quote, so "0 0 64 32" gives four values.
            std::istringstream values{std::string(root.substr(at + opening.size() + 1))};
            // Decimals in a drawing use a dot, whatever locale the program has set.
            values.imbue(std::locale::classic());
            for (float number = 0; values >> number;) {
                numbers.push_back(number);
            }
        }
    }
    return numbers;
}

class Drawing final : public SpriteSource {
public:
    using SpriteSource::SpriteSource;

    Vec2 Size() const override { return File().size; }
    Insets SliceBorders() const override { return File().borders; }
    float FinestDetail() const override { return File().finest; }
    /// Text goes through the font machinery, which is the interface's and kept to one thread.
    bool MayRasterizeAside() const override { return !File().hasText; }

    Bitmap Rasterize(glm::ivec2 pixels) const override { return RasterizeRows(pixels, 0, pixels.y); }

    void RasterizeInBands(glm::ivec2 pixels, const BandTaker& take) const override
    {
        constexpr int kBandRows = 256;
        // 600 rows come as bands of 256, 256 and 88, starting at rows 0, 256 and 512.
        for (int top = 0; top < pixels.y; top += kBandRows) {
            take(RasterizeRows(pixels, top, std::min(kBandRows, pixels.y - top)), top);
        }
    }

private:
    struct Contents {
        std::string text;
        Vec2 size;
        Insets borders;
        float finest;
        bool hasText;
    };

    std::string Path() const { return fmt::format("images/{}.svg", Name()); }

    /// Size and borders are picked from the text, so that a run without a screen never parses a drawing.
    const Contents& File() const
    {
        // contents_ is set only after everything has been read, so an error thrown by ReadSize or
        // ReadBorders leaves it empty and the next call reads again.
        if (!contents_) {
            std::optional<std::string> text = ReadAsset(Path());
            if (!text) {
                ReportMissingAsset("image", Name());
                text = kMissingPicture;
            }
            const std::vector<float> finest = RootAttribute(*text, "data-finest");
            contents_ = {*text, ReadSize(*text), ReadBorders(*text),
                         finest.empty() ? SpriteSource::FinestDetail() : finest[0],
                         text->find("<text") != std::string::npos};
        }
        return *contents_;
    }

    Vec2 ReadSize(std::string_view text) const
    {
        const std::vector<float> width = RootAttribute(text, "width");
        const std::vector<float> height = RootAttribute(text, "height");
        const std::vector<float> box = RootAttribute(text, "viewBox");
        Vec2 size = box.size() == 4 ? Vec2(box[2], box[3]) : Vec2(0);
        // Width and height win over the viewBox, but only when both are given. A lone viewBox of
        // "0 0 64 32" gives 64 by 32.
        if (!width.empty() && !height.empty()) {
            size = {width[0], height[0]};
        }
        if (size.x <= 0 || size.y <= 0) {
            throw AssetError(Path(), 1, "the drawing needs a width and a height, or a viewBox");
        }
        return size;
    }

    Insets ReadBorders(std::string_view text) const
    {
        std::vector<float> sides = RootAttribute(text, "data-borders");
        // No value means no borders, and a single one counts for all four sides: "24" becomes 24,
        // 24, 24, 24.
        if (sides.size() <= 1) {
            sides.resize(4, sides.empty() ? 0 : sides[0]);
        }
        if (sides.size() != 4) {
            throw AssetError(Path(), 1, "data-borders takes one number or four");
        }
        return {sides[0], sides[1], sides[2], sides[3]};
    }

    Bitmap RasterizeRows(glm::ivec2 pixels, int top, int rows) const
    {
        // This mutex is not recursive, so nothing called below may lock it again.
        const std::scoped_lock lock(mutex_);
        Easel easel({pixels.x, rows});
        if (RsvgHandle* handle = Parsed()) {
            const Vec2 size = Size();
            // Cairo applies the later transform to a point first: it is scaled to pixels of the
            // whole picture, then moved up by top. At twice the drawn size, y = 150 becomes 300
            // and lands on row 44 of the band that starts at 256.
            cairo_translate(easel.Context(), 0, -top);
            cairo_scale(easel.Context(), pixels.x / double{size.x}, pixels.y / double{size.y});
            const RsvgRectangle viewport{0, 0, size.x, size.y};
            rsvg_handle_render_document(handle, easel.Context(), &viewport, nullptr);
        }
        return easel.TakeBitmap();
    }

    // Call it with mutex_ held, since it fills handle_. A drawing that fails to parse gives null,
    // which leaves the easel undrawn, and the next call tries and logs again.
    RsvgHandle* Parsed() const
    {
        if (!handle_) {
            const std::string& text = File().text;
            GError* error = nullptr;
            handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
            if (error) {
                LogError("{}: {}", Path(), error->message);
                g_error_free(error);
            }
        }
        return handle_.get();
    }

    mutable std::optional<Contents> contents_;
    mutable std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
    /// The parsed drawing is drawn by one thread at a time.
    mutable std::mutex mutex_;
};

// Ignores the requested size and hands out a copy of its bitmap, so the result's own size is the
// one to go by.
class Pixels final : public SpriteSource {
public:
    explicit Pixels(Bitmap bitmap) : SpriteSource(""), bitmap_(std::move(bitmap)) {}

    Vec2 Size() const override { return bitmap_.size; }
    bool IsScalable() const override { return false; }
    Bitmap Rasterize(glm::ivec2) const override { return bitmap_; }

private:
    Bitmap bitmap_;
};

class ModelIcon final : public SpriteSource {
public:
    ModelIcon(std::string_view model, IconOptions options)
        : SpriteSource(std::string(model)), options_(std::move(options))
    {
    }

    Vec2 Size() const override { return options_.size; }
    // OfModel dereferences this for each icon in its table, so it must not be null.
    const IconOptions* Icon() const override { return &options_; }
    Bitmap Rasterize(glm::ivec2) const override { throw std::logic_error("only the renderer can draw a model's icon"); }

private:
    IconOptions options_;
};

Bitmap SoftDot()
{
    constexpr int kSize = 64;
    constexpr float kSolidCore = 0.15f;
    Bitmap dot(glm::ivec2{kSize});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres are mapped to -1..1 on both axes. Pixel (32, 32) lies about 0.02 from
            // the middle and is opaque; the corner (0, 0) lies at about 1.39 and is clear.
            const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f);
            dot.At(x, y) = Premultiplied(kWhite.WithAlpha(1 - glm::smoothstep(kSolidCore, 1.0f, distance)));
        }
    }
    return dot;
}

} // namespace

Sprite::Sprite(std::string_view name)
{
    static std::map<std::string, std::shared_ptr<const SpriteSource>, std::less<>> drawings;
    // An empty name gives the same sprite as the default constructor.
    if (!name.empty()) {
        source_ = FindOrMake(drawings, name, [&] { return std::make_shared<Drawing>(std::string(name)); });
    }
}

Sprite Sprite::Of(std::shared_ptr<const SpriteSource> source)
{
    Sprite sprite;
    sprite.source_ = std::move(source);
    return sprite;
}

Sprite Sprite::White()
{
    // Kept static because each call of FromPixels makes a new source, and two of those never
    // compare equal.
    static const Sprite white = FromPixels(Bitmap({4, 4}, kWhite));
    return white;
}

Sprite Sprite::Glow()
{
    static const Sprite glow = FromPixels(SoftDot());
    return glow;
}

Sprite Sprite::FromPixels(Bitmap pixels)
{
    // An empty bitmap is replaced by one of a single pixel, so the sprite has a source and a size
    // above zero.
    return Of(std::make_shared<Pixels>(pixels.pixels.empty() ? Bitmap({1, 1}) : std::move(pixels)));
}

Sprite Sprite::OfModel(std::string_view model, IconOptions options)
{
    // One model may have several icons, one for each distinct set of options, hence a multimap
    // searched by comparing options.
    static std::multimap<std::string, Sprite, std::less<>> icons;
    for (auto [icon, end] = icons.equal_range(model); icon != end; ++icon) {
        if (*icon->second.source_->Icon() == options) {
            return icon->second;
        }
    }
    return icons.emplace(model, Of(std::make_shared<ModelIcon>(model, std::move(options))))->second;
}

const std::string& Sprite::Name() const
{
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    return source_ ? source_->Name() : none;
}

Vec2 Sprite::Size() const
{
    return source_ ? source_->Size() : Vec2(0);
}

Insets Sprite::SliceBorders() const
{
    return source_ ? source_->SliceBorders() : Insets{};
}

Bitmap Sprite::Rasterize(glm::ivec2 pixels) const
{
    return source_ ? source_->Rasterize(pixels) : Bitmap(pixels);
}

} // namespace engine

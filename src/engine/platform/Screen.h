#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/Math.h"

#include <optional>
#include <vector>

namespace engine {

/// The portrait picture inside the window (a service). A window that is too wide or too narrow gets bars.
/// A screen may name a seam, a line across its picture that nothing crosses. A window wider than tall then shows the
/// picture folded there when that makes it larger: the part above the seam on the window's left half, hanging from its
/// top, and the part below on its right, standing on its bottom, each centred across its half and a small gap in from
/// the window's edges and the fold. While a pop-up is shown instead, a window wider than tall shows the pop-up's box
/// centred and as large as its height allows: the picture is drawn that much larger, in the same proportions, and round
/// the box the window shows the screen behind at the same scale, out of focus. A bar in front of the pop-up, above it
/// and apart from it, may instead be shown as a band along the window's top, and the pop-up's box in the rest of the
/// height below it, each as large as it can be. The picture stays one picture, of one canvas and one camera.
/// A screen may also stand landscape instead (see Landscape): in a window wider than tall the picture is then the whole
/// window, with the window's aspect, and its canvas is as high as lets a canvas unit be as many pixels at 720 x 405 as
/// at the usual size, and at least as wide as that window's canvas, so that text is never smaller than there.
/// Viewport coordinates run from (0, 0) at the picture's bottom left to (1, 1) at its top right.
class Screen {
public:
    static constexpr glm::ivec2 kUsualSize{540, 960};
    static constexpr float kCanvasHeight = 2688;
    static constexpr float kNarrowestAspect = 1242 / kCanvasHeight;
    static constexpr float kWidestAspect = 3.0f / 4.0f;
    /// The gap round each part of a folded picture, as a share of the height or half width, whichever is less.
    static constexpr float kGapShare = 0.01f;
    /// A pop-up is shown larger only if that makes it at least this much larger than the whole picture shows it, and
    /// never larger than a picture of the usual size shows it.
    static constexpr float kLeastGain = 1.1f;
    /// Round a pop-up's box, in canvas units: room for its shadow.
    static constexpr float kFocusMargin = 20;
    /// The share of a wide window's height that a bar above a pop-up may take before the pop-up's box is sized: the
    /// box then takes what it needs of the rest, and the bar grows into what is left, up to its usual size.
    static constexpr float kBandShare = 0.1f;
    /// The height of a landscape canvas: a unit is as many pixels in a window 405 pixels high as at the usual size.
    static constexpr float kLandscapeHeight = kCanvasHeight * 405 / static_cast<float>(kUsualSize.y);
    /// The narrowest landscape canvas, that of a window of 16 to 9: a window closer to square gets a taller one.
    static constexpr float kLandscapeWidth = kLandscapeHeight * 16 / 9;

    /// A box of the picture and where it lies in the window, in pixels from the bottom left of each: a band of rows
    /// across the whole picture, a pop-up's box, or a bar in front of one. A bar may be shown smaller than the picture
    /// is drawn: `scale` window pixels to a pixel of the picture.
    struct Part {
        int bottomRow;
        int rows;
        glm::ivec2 origin;
        int leftColumn;
        int columns;
        float scale = 1;

        /// Its size in the window.
        glm::ivec2 Shown() const;

        bool operator==(const Part&) const = default;
    };

    void Resize(glm::ivec2 windowPixels);
    /// The seam as a share of the picture's height from its top, or none to keep the picture whole.
    void SetSeam(std::optional<float> shareFromTop);
    /// The box of the pop-up in front, in the viewport, or none. A seam that folds the picture comes first. The window
    /// shows the box with a margin round it. What the pop-up draws now lies inside the box, which only grows while the
    /// pop-up springs up; without it, the whole box. What canvases in front of the pop-up draw, such as a bar whose
    /// figures the pop-up's costs are read against, is shown with it: as a band of its own along the window's top when
    /// it lies above the box and that shows the box larger, else in one box with it.
    void SetFocus(std::optional<Rect> box, std::optional<Rect> now = std::nullopt,
                  std::optional<Rect> inFront = std::nullopt);
    /// Whether the screen in front can stand landscape. It comes before a seam and a pop-up, and takes effect only in a
    /// window wider than tall.
    void SetLandscape(bool can);

    glm::ivec2 WindowSize() const { return window_; }
    glm::ivec2 PictureSize() const { return picture_; }
    bool IsFolded() const { return folded_; }
    /// Whether the picture is the whole landscape window.
    bool IsLandscape() const { return landscape_; }
    /// Whether the window shows the pop-up's box in its middle, larger than the whole picture would show it.
    bool IsFocused() const { return focused_; }
    /// While focused: the pop-up's box is the last part, and a band in front of it, if any, comes before it.
    const Part& FocusPart() const { return parts_.back(); }
    /// What the pop-up draws now, in the viewport: the window shows the picture there and round it the screen behind
    /// out of focus. A band in front is shown whole.
    Rect FocusNow() const { return focusNow_; }
    /// Whether the picture is drawn into a target of its own, from which the window shows its parts.
    bool IsDrawnApart() const { return IsFolded() || IsFocused(); }
    /// The seam's height in the viewport while the picture is folded.
    std::optional<float> FoldLine() const;
    /// From the top of the picture down: one part, or two when folded or when a band stands above a pop-up's box.
    const std::vector<Part>& Parts() const { return parts_; }
    /// Width over height.
    float Aspect() const;
    /// In canvas units: kCanvasHeight, or a landscape canvas's height.
    float CanvasHeight() const;
    Vec2 CanvasSize() const { return {CanvasHeight() * Aspect(), CanvasHeight()}; }
    float PixelsPerCanvasUnit() const { return static_cast<float>(picture_.y) / CanvasHeight(); }

    /// Window pixels count from the top left. A pixel maps through the part of the picture whose half of the window
    /// it lies in (or, under a band above a pop-up, whose rows), or through the given part; a point of the viewport
    /// maps to the part that shows it. Round a pop-up's box, a pixel maps on into the picture at the same scale, and
    /// to its nearest edge past that, so that a press beside the pop-up lands where it would in the whole picture: on
    /// what lies behind the pop-up, its dimmer.
    Vec2 ToViewport(Vec2 windowPixel) const;
    Vec2 ToViewport(Vec2 windowPixel, std::size_t part) const;
    Vec2 ToWindow(Vec2 viewportPoint) const;
    std::size_t PartAt(Vec2 windowPixel) const;

    /// For the pointer: a press keeps mapping through the part where it began until it is let go, so that a drag
    /// never jumps across the seam.
    Vec2 PointerToViewport(Vec2 windowPixel, bool down);

private:
    void Arrange();
    bool Fold(float seam);
    void Focus(const Rect& box);
    /// Shows the band above the box instead of in one box with it, if that shows the box larger than `rows` do.
    bool FocusApart(const Rect& box, const Rect& band, float rows);

    glm::ivec2 window_ = kUsualSize;
    glm::ivec2 picture_ = kUsualSize;
    std::optional<float> seam_;
    std::optional<Rect> focus_;
    std::optional<Rect> inFront_;
    bool folded_ = false;
    bool canStandLandscape_ = false;
    bool landscape_ = false;
    Rect focusNow_;
    bool focused_ = false;
    float aspect_ = kUsualSize.x / static_cast<float>(kUsualSize.y);
    std::vector<Part> parts_{{0, kUsualSize.y, {0, 0}, 0, kUsualSize.x}};
    std::optional<std::size_t> pressPart_;
};

} // namespace engine

#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {

Rect Union(const Rect& one, const Rect& other)
{
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

} // namespace

glm::ivec2 Screen::Part::Shown() const
{
    return {RoundToInt(static_cast<float>(columns) * scale), RoundToInt(static_cast<float>(rows) * scale)};
}

void Screen::Resize(glm::ivec2 windowPixels)
{
    window_ = glm::max(windowPixels, 1);
    Arrange();
}

void Screen::SetSeam(std::optional<float> shareFromTop)
{
    if (shareFromTop) {
        shareFromTop = std::clamp(*shareFromTop, 0.0f, 1.0f);
    }
    if (shareFromTop != seam_) {
        seam_ = shareFromTop;
        Arrange();
    }
}

void Screen::SetFocus(std::optional<Rect> box, std::optional<Rect> now, std::optional<Rect> inFront)
{
    const auto within = [](std::optional<Rect>& rect) {
        if (rect) {
            rect = rect->Intersection(kUnitRect);
            if (rect->IsEmpty()) {
                rect.reset();
            }
        }
    };
    within(box);
    within(inFront);
    if (!box) {
        inFront.reset();
    }
    focusNow_ = box ? now.value_or(*box).Intersection(*box) : Rect{};
    if (box != focus_ || inFront != inFront_) {
        focus_ = box;
        inFront_ = inFront;
        Arrange();
    }
    // In one box with the pop-up, what stands in front of it is shown with it.
    if (focused_ && inFront_ && parts_.size() == 1) {
        focusNow_ = Union(focusNow_, *inFront_);
    }
}

void Screen::SetLandscape(bool can)
{
    if (can != canStandLandscape_) {
        canStandLandscape_ = can;
        Arrange();
    }
}

void Screen::Arrange()
{
    const Vec2 size(window_);
    const bool wide = window_.x > window_.y;
    landscape_ = wide && canStandLandscape_;
    focused_ = false;
    folded_ = false;
    if (landscape_) {
        picture_ = window_;
        parts_ = {{0, window_.y, {0, 0}, 0, window_.x}};
        aspect_ = size.x / size.y;
        return;
    }
    picture_ = {std::clamp(RoundToInt(size.y * kWidestAspect), 1, window_.x),
                std::clamp(RoundToInt(size.x / kNarrowestAspect), 1, window_.y)};
    parts_ = {{0, picture_.y, (window_ - picture_) / 2, 0, picture_.x}};
    folded_ = wide && seam_ && Fold(*seam_);
    // A pop-up shown larger keeps this, so that the canvas does not change.
    aspect_ =
        std::clamp(static_cast<float>(picture_.x) / static_cast<float>(picture_.y), kNarrowestAspect, kWidestAspect);
    if (wide && !folded_ && focus_) {
        Focus(*focus_);
    }
}

bool Screen::Fold(float seam)
{
    // Each part takes the picture's whole width in half the window, and the longer part the window's height at most,
    // with a small even gap to the window's edges and to the fold.
    const int half = window_.x / 2;
    const int gap = std::max(RoundToInt(static_cast<float>(std::min(half, window_.y)) * kGapShare), 1);
    const float longerShare = std::max(seam, 1 - seam);
    const int rows = std::max(RoundToInt(std::min(static_cast<float>(half - 2 * gap) / kNarrowestAspect,
                                                  static_cast<float>(window_.y - 2 * gap) / longerShare)),
                              1);
    if (rows <= picture_.y) {
        return false;
    }
    picture_ = {std::clamp(RoundToInt(static_cast<float>(rows) * kWidestAspect), 1, std::max(half - 2 * gap, 1)), rows};
    const int upperRows = std::clamp(RoundToInt(static_cast<float>(rows) * seam), 0, rows);
    const int lowerRows = rows - upperRows;
    const int rightHalf = window_.x - half;
    // As in the whole picture, the upper part hangs from the top and the lower one stands on the bottom.
    parts_ = {{lowerRows, upperRows, {(half - picture_.x) / 2, window_.y - gap - upperRows}, 0, picture_.x},
              {0, lowerRows, {half + (rightHalf - picture_.x) / 2, gap}, 0, picture_.x}};
    return true;
}

void Screen::Focus(const Rect& popUp)
{
    // The picture keeps the whole one's proportions, so that nothing moves in it, and grows until the box fills the
    // window's height or width less a small gap.
    const Rect box = inFront_ ? Union(popUp, *inFront_) : popUp;
    const int gap = std::max(RoundToInt(static_cast<float>(std::min(window_.x, window_.y)) * kGapShare), 1);
    const float columnsPerRow = static_cast<float>(picture_.x) / static_cast<float>(picture_.y);
    const Vec2 margin = kFocusMargin / kCanvasHeight * Vec2(1 / columnsPerRow, 1);
    const Rect shown{glm::max(box.min - margin, 0.0f), glm::min(box.max + margin, 1.0f)};
    const Vec2 share = glm::max(shown.Size(), 1e-3f);
    const float rows = std::min({static_cast<float>(kUsualSize.y), static_cast<float>(window_.y - 2 * gap) / share.y,
                                 static_cast<float>(window_.x - 2 * gap) / (share.x * columnsPerRow)});
    if (inFront_ && FocusApart(popUp, *inFront_, rows)) {
        return;
    }
    if (rows < static_cast<float>(picture_.y) * kLeastGain) {
        return;
    }
    const int wholeRows = static_cast<int>(rows);
    picture_ = {std::max(RoundToInt(static_cast<float>(wholeRows) * columnsPerRow), 1), wholeRows};
    const Vec2 pixels(picture_);
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(shown.min * pixels)), glm::ivec2(0), picture_);
    const glm::ivec2 high = glm::clamp(glm::ivec2(glm::ceil(shown.max * pixels)), low, picture_);
    const glm::ivec2 size = glm::min(high - low, window_);
    // A box that reaches the picture's top or bottom stands against the window's, as the whole picture shows it.
    glm::ivec2 origin = (window_ - size) / 2;
    if (high.y == picture_.y && low.y > 0) {
        origin.y = window_.y - size.y;
    } else if (low.y == 0 && high.y < picture_.y) {
        origin.y = 0;
    }
    parts_ = {{low.y, size.y, origin, low.x, size.x}};
    focused_ = true;
}

bool Screen::FocusApart(const Rect& box, const Rect& band, float rows)
{
    // The band hangs from the window's top, with a gap under it and under the box; the margin over the box, which
    // shows only the screen behind, may lie under the band. The band is sized first within its share of the height,
    // the box then takes what it needs of the rest, and the band grows into what is left; neither is shown larger
    // than a picture of the usual size shows it, nor the band larger than the picture is drawn.
    const int gap = std::max(RoundToInt(static_cast<float>(std::min(window_.x, window_.y)) * kGapShare), 1);
    const float columnsPerRow = static_cast<float>(picture_.x) / static_cast<float>(picture_.y);
    const Vec2 margin = kFocusMargin / kCanvasHeight * Vec2(1 / columnsPerRow, 1);
    const Rect shown{glm::max(box.min - margin, 0.0f), glm::min(box.max + margin, 1.0f)};
    if (shown.max.y > band.min.y) {
        return false;
    }
    const Vec2 room(window_ - 2 * gap);
    const Vec2 boxShare = glm::max(Vec2(shown.Size().x, box.max.y - shown.min.y), 1e-3f);
    const Vec2 bandShare = glm::max(band.Size(), 1e-3f);
    const auto widest = [&](Vec2 share) { return room.x / (share.x * columnsPerRow); };
    const auto usual = static_cast<float>(kUsualSize.y);
    const float bandFirst =
        std::min({usual, widest(bandShare), kBandShare * static_cast<float>(window_.y) / bandShare.y});
    const auto boxRows =
        static_cast<int>(std::min({usual, widest(boxShare), (room.y - bandFirst * bandShare.y) / boxShare.y}));
    const auto drawnRows = static_cast<float>(boxRows);
    if (drawnRows <= rows || drawnRows < static_cast<float>(picture_.y) * kLeastGain) {
        return false;
    }
    const float bandRows = std::min({drawnRows, widest(bandShare), (room.y - drawnRows * boxShare.y) / bandShare.y});
    picture_ = {std::max(RoundToInt(drawnRows * columnsPerRow), 1), boxRows};
    const Vec2 pixels(picture_);
    const auto inPicture = [&](const Rect& rect) {
        const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(rect.min * pixels)), glm::ivec2(0), picture_);
        const glm::ivec2 high = glm::clamp(glm::ivec2(glm::ceil(rect.max * pixels)), low, picture_);
        return std::pair{low, high - low};
    };
    // The band's width in the window is held within it by its scale.
    const auto [bandLow, bandSize] = inPicture(band);
    Part top{bandLow.y, bandSize.y, {}, bandLow.x, bandSize.x, bandRows / drawnRows};
    const glm::ivec2 topShown = top.Shown();
    // A band that reaches the picture's top stands against the window's, as the whole picture shows it.
    const int topGap = bandLow.y + bandSize.y == picture_.y ? 0 : gap;
    top.origin = {(window_.x - topShown.x) / 2, window_.y - topGap - topShown.y};
    const auto [boxLow, boxPixels] = inPicture(shown);
    const glm::ivec2 boxSize = glm::min(boxPixels, window_);
    // The box but its upper margin stands in the middle of the rest, or on the window's bottom where it reaches the
    // picture's.
    const int rest = top.origin.y;
    const int belowItsTop = std::min(static_cast<int>(std::ceil(box.max.y * pixels.y)) - boxLow.y, boxSize.y);
    const glm::ivec2 origin{(window_.x - boxSize.x) / 2, boxLow.y == 0 ? 0 : std::max((rest - belowItsTop) / 2, 0)};
    parts_ = {top, {boxLow.y, boxSize.y, origin, boxLow.x, boxSize.x}};
    focused_ = true;
    return true;
}

std::optional<float> Screen::FoldLine() const
{
    if (!IsFolded()) {
        return std::nullopt;
    }
    return static_cast<float>(parts_.back().rows) / static_cast<float>(picture_.y);
}

float Screen::Aspect() const
{
    return aspect_;
}

float Screen::CanvasHeight() const
{
    return landscape_ ? std::max(kLandscapeHeight, kLandscapeWidth / aspect_) : kCanvasHeight;
}

Vec2 Screen::ToViewport(Vec2 windowPixel) const
{
    return ToViewport(windowPixel, PartAt(windowPixel));
}

Vec2 Screen::ToViewport(Vec2 windowPixel, std::size_t part) const
{
    const Part& through = parts_.at(std::min(part, parts_.size() - 1));
    const Vec2 fromBottom(windowPixel.x, static_cast<float>(window_.y) - windowPixel.y);
    const Vec2 inPicture =
        (fromBottom - Vec2(through.origin)) / through.scale + Vec2(through.leftColumn, through.bottomRow);
    if (focused_) {
        // Half a pixel in from the picture's edges, on what covers the whole picture.
        return glm::clamp(inPicture, Vec2(0.5f), Vec2(picture_) - 0.5f) / Vec2(picture_);
    }
    return inPicture / Vec2(picture_);
}

Vec2 Screen::ToWindow(Vec2 viewportPoint) const
{
    const Vec2 inPicture = viewportPoint * Vec2(picture_);
    const auto shows = [&](const Part& part) { return inPicture.y >= static_cast<float>(part.bottomRow); };
    const Part& part = *std::ranges::find_if(parts_.begin(), parts_.end() - 1, shows);
    const Vec2 fromBottom = (inPicture - Vec2(part.leftColumn, part.bottomRow)) * part.scale + Vec2(part.origin);
    return {fromBottom.x, static_cast<float>(window_.y) - fromBottom.y};
}

std::size_t Screen::PartAt(Vec2 windowPixel) const
{
    // Under a band above a pop-up's box, the box's part begins at the band's foot.
    if (focused_ && parts_.size() > 1) {
        return windowPixel.y >= static_cast<float>(window_.y - parts_.front().origin.y) ? 1 : 0;
    }
    // The right half begins at the first whole pixel past the middle of an odd width too.
    const int rightHalf = window_.x / 2;
    return IsFolded() && windowPixel.x >= static_cast<float>(rightHalf) ? 1 : 0;
}

Vec2 Screen::PointerToViewport(Vec2 windowPixel, bool down)
{
    const std::size_t part = pressPart_.value_or(PartAt(windowPixel));
    pressPart_ = down ? std::optional(part) : std::nullopt;
    return ToViewport(windowPixel, part);
}

} // namespace engine

#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {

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

void Screen::SetFocus(std::optional<Rect> box, std::optional<Rect> now)
{
    if (box) {
        box = box->Intersection(kUnitRect);
        if (box->IsEmpty()) {
            box.reset();
        }
    }
    focusNow_ = box ? now.value_or(*box).Intersection(*box) : Rect{};
    if (box != focus_) {
        focus_ = box;
        Arrange();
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
    if (landscape_) {
        picture_ = window_;
        parts_ = {{0, window_.y, {0, 0}, 0, window_.x}};
        aspect_ = size.x / size.y;
        return;
    }
    picture_ = {std::clamp(RoundToInt(size.y * kWidestAspect), 1, window_.x),
                std::clamp(RoundToInt(size.x / kNarrowestAspect), 1, window_.y)};
    parts_ = {{0, picture_.y, (window_ - picture_) / 2, 0, picture_.x}};
    const bool folded = wide && seam_ && Fold(*seam_);
    // A pop-up shown larger keeps this, so that the canvas does not change.
    aspect_ =
        std::clamp(static_cast<float>(picture_.x) / static_cast<float>(picture_.y), kNarrowestAspect, kWidestAspect);
    if (wide && !folded && focus_) {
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

void Screen::Focus(const Rect& box)
{
    // The picture keeps the whole one's proportions, so that nothing moves in it, and grows until the box fills the
    // window's height or width less a small gap.
    const int gap = std::max(RoundToInt(static_cast<float>(std::min(window_.x, window_.y)) * kGapShare), 1);
    const float columnsPerRow = static_cast<float>(picture_.x) / static_cast<float>(picture_.y);
    const Vec2 margin = kFocusMargin / kCanvasHeight * Vec2(1 / columnsPerRow, 1);
    const Rect shown{glm::max(box.min - margin, 0.0f), glm::min(box.max + margin, 1.0f)};
    const Vec2 share = glm::max(shown.Size(), 1e-3f);
    const float rows = std::min({static_cast<float>(kUsualSize.y), static_cast<float>(window_.y - 2 * gap) / share.y,
                                 static_cast<float>(window_.x - 2 * gap) / (share.x * columnsPerRow)});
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
    const Vec2 inPicture = fromBottom - Vec2(through.origin) + Vec2(through.leftColumn, through.bottomRow);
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
    const Vec2 fromBottom = inPicture - Vec2(part.leftColumn, part.bottomRow) + Vec2(part.origin);
    return {fromBottom.x, static_cast<float>(window_.y) - fromBottom.y};
}

std::size_t Screen::PartAt(Vec2 windowPixel) const
{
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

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

void Screen::Arrange()
{
    const Vec2 size(window_);
    picture_ = {std::clamp(RoundToInt(size.y * kWidestAspect), 1, window_.x),
                std::clamp(RoundToInt(size.x / kNarrowestAspect), 1, window_.y)};
    parts_ = {{0, picture_.y, (window_ - picture_) / 2}};
    if (!seam_ || window_.x <= window_.y) {
        return;
    }
    // Each part takes the picture's whole width in half the window, and the longer part the window's height at most,
    // with a small even gap to the window's edges and to the fold.
    const int half = window_.x / 2;
    const int gap = std::max(RoundToInt(static_cast<float>(std::min(half, window_.y)) * kGapShare), 1);
    const float longerShare = std::max(*seam_, 1 - *seam_);
    const int rows = std::max(RoundToInt(std::min(static_cast<float>(half - 2 * gap) / kNarrowestAspect,
                                                  static_cast<float>(window_.y - 2 * gap) / longerShare)),
                              1);
    if (rows <= picture_.y) {
        return;
    }
    picture_ = {std::clamp(RoundToInt(static_cast<float>(rows) * kWidestAspect), 1, std::max(half - 2 * gap, 1)), rows};
    const int upperRows = std::clamp(RoundToInt(static_cast<float>(rows) * *seam_), 0, rows);
    const int lowerRows = rows - upperRows;
    const int rightHalf = window_.x - half;
    // As in the whole picture, the upper part hangs from the top and the lower one stands on the bottom.
    parts_ = {{lowerRows, upperRows, {(half - picture_.x) / 2, window_.y - gap - upperRows}},
              {0, lowerRows, {half + (rightHalf - picture_.x) / 2, gap}}};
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
    const Vec2 size(picture_);
    return std::clamp(size.x / size.y, kNarrowestAspect, kWidestAspect);
}

Vec2 Screen::ToViewport(Vec2 windowPixel) const
{
    return ToViewport(windowPixel, PartAt(windowPixel));
}

Vec2 Screen::ToViewport(Vec2 windowPixel, std::size_t part) const
{
    const Part& through = parts_.at(std::min(part, parts_.size() - 1));
    const Vec2 fromBottom(windowPixel.x, static_cast<float>(window_.y) - windowPixel.y);
    const Vec2 inPicture = fromBottom - Vec2(through.origin) + Vec2(0, through.bottomRow);
    return inPicture / Vec2(picture_);
}

Vec2 Screen::ToWindow(Vec2 viewportPoint) const
{
    const Vec2 inPicture = viewportPoint * Vec2(picture_);
    const auto shows = [&](const Part& part) { return inPicture.y >= static_cast<float>(part.bottomRow); };
    const Part& part = *std::ranges::find_if(parts_.begin(), parts_.end() - 1, shows);
    const Vec2 fromBottom = inPicture - Vec2(0, part.bottomRow) + Vec2(part.origin);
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

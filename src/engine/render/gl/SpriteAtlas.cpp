#include "engine/render/gl/SpriteAtlas.h"

#include "engine/render/SpriteSource.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

namespace engine::gl {
namespace {

constexpr glm::ivec2 kPageSize{2048, 768};
constexpr std::size_t kUsualPages = 2;
constexpr int kLargestSharedArea = 400 * 400;
constexpr float kLargestSide = 4094;
constexpr float kSmallestSide = 16;
constexpr long kFramesKept = 120;
constexpr int kFewIcons = 4;
constexpr std::size_t kBytesPerTexel = 4;

/// How much coarser and how much finer than wanted a copy may be and still serve.
struct Leeway {
    float least;
    float most;
};

constexpr Leeway kUsualLeeway{0.97f, 1.3f};
constexpr Leeway kSlowLeeway{0.8f, 2};

/// The detail that a copy of SOURCE is made at when DETAIL is asked for, and how far from it a kept copy may be.
std::pair<float, Leeway> Fitted(const SpriteSource& source, float detail)
{
    const float longestSide = std::max(source.Size().x, source.Size().y);
    detail = std::min(detail, source.FinestDetail());
    detail = source.IsScalable() ? std::clamp(detail, kSmallestSide / longestSide, kLargestSide / longestSide) : 1;

    // What is slow to draw comes in fewer sizes, so that growing or zooming seldom has to wait for another.
    const bool isSlow = source.Icon() || source.Size().x * source.Size().y * detail * detail > kLargestSharedArea;
    return {detail, isSlow ? kSlowLeeway : kUsualLeeway};
}

bool Serves(float kept, float detail, Leeway leeway)
{
    return kept >= detail * leeway.least && kept <= detail * leeway.most;
}

glm::ivec2 PixelsOf(const SpriteSource& source, float detail)
{
    return glm::max(glm::round(source.Size() * detail), 1.0f);
}

/// Fewer drawings with fewer pixels than this are rasterized as they are found: sharing them out would cost about as
/// much as it spares.
constexpr long kLeastAreaToShare = 64 * 1024;
constexpr std::size_t kFewestJobsToShare = 4;
constexpr unsigned kMostRasterizers = 8;

/// Puts PICTURE one pixel in from CORNER and repeats its outermost pixels once more round it, so that filtering never
/// reaches a neighbour. The picture is not copied whole for this: it may be as large as the window.
void UploadWithMargin(const Bitmap& picture, glm::ivec2 corner)
{
    const auto row = [&picture](int y) {
        Bitmap margin({picture.size.x + 2, 1});
        std::copy_n(&picture.At(0, y), picture.size.x, &margin.At(1, 0));
        margin.At(0, 0) = picture.At(0, y);
        margin.At(picture.size.x + 1, 0) = picture.At(picture.size.x - 1, y);
        return margin;
    };
    const auto column = [&picture](int x) {
        Bitmap margin({1, picture.size.y});
        for (int y = 0; y < picture.size.y; ++y) {
            margin.At(0, y) = picture.At(x, y);
        }
        return margin;
    };
    Upload(picture, corner + 1);
    Upload(row(0), corner);
    Upload(row(picture.size.y - 1), corner + glm::ivec2(0, picture.size.y + 1));
    Upload(column(0), corner + glm::ivec2(0, 1));
    Upload(column(picture.size.x - 1), corner + glm::ivec2(picture.size.x + 1, 1));
}

/// Grows a wholly opaque box from the middle: first along its row, then up and down.
Rect SolidPart(const Bitmap& picture)
{
    const auto isOpaque = [](const Bitmap::Pixel& pixel) { return pixel.a == 255; };
    glm::ivec2 low = picture.size / 2;
    glm::ivec2 high = low;
    if (!isOpaque(picture.At(low.x, low.y))) {
        return {};
    }
    while (low.x > 0 && isOpaque(picture.At(low.x - 1, low.y))) {
        --low.x;
    }
    while (high.x < picture.size.x && isOpaque(picture.At(high.x, low.y))) {
        ++high.x;
    }
    const auto isOpaqueRow = [&](int y) {
        return std::all_of(&picture.At(0, y) + low.x, &picture.At(0, y) + high.x, isOpaque);
    };
    while (low.y > 0 && isOpaqueRow(low.y - 1)) {
        --low.y;
    }
    while (high.y < picture.size.y && isOpaqueRow(high.y)) {
        ++high.y;
    }
    const Vec2 size = picture.size;
    return {Vec2(low.x, picture.size.y - high.y) / size, Vec2(high.x, picture.size.y - low.y) / size};
}

} // namespace

std::optional<glm::ivec2> SpriteAtlas::Page::Allot(glm::ivec2 size, bool mayOpenShelf)
{
    constexpr int kShelfStep = 8;
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= height * 3 / 2 &&
               candidate.next.x + size.x <= kPageSize.x;
    });
    if (shelf == shelves.end()) {
        if (!mayOpenShelf || top + height > kPageSize.y) {
            return std::nullopt;
        }
        shelf = shelves.insert(shelf, {{0, std::exchange(top, top + height)}, height});
    }
    return std::exchange(shelf->next, shelf->next + glm::ivec2(size.x, 0));
}

void SpriteAtlas::BeginFrame(NewIcons newIcons)
{
    ++frame_;
    EndForesight();
    // Pages only ever fill up, mostly with labels that are gone, so now and then they are all begun again.
    // A large window needs more of them: at least twice what the frame after the last fresh start took.
    if (frame_ == begunAgainIn_ + 1) {
        pagesOfOneFrame_ = pages_.size();
    }
    const bool isBegunAgain = std::exchange(isBegunAgain_, false);
    const bool isFull = isBegunAgain || pages_.size() > std::max(kUsualPages, 2 * pagesOfOneFrame_);
    if (isFull) {
        begunAgainIn_ = frame_;
        // The first page is used again: a new one would be made before the device has let go of the old ones.
        pages_.resize(1);
        pages_.front() = {std::move(pages_.front().texture)};
    }
    // Icons that were on the screen before a fresh start must not blink.
    iconsLeft_ = newIcons == NewIcons::All || isFull ? std::numeric_limits<int>::max() : kFewIcons;
    for (auto& [source, copies] : copies_) {
        std::erase_if(copies.sizes, [&](const Copy& copy) {
            return copy.own ? isBegunAgain || frame_ - copy.lastFrame > kFramesKept : isFull;
        });
    }
    std::erase_if(copies_, [](const auto& entry) { return entry.second.source.expired(); });
}

std::size_t SpriteAtlas::Bytes() const
{
    std::size_t bytes = pages_.size() * kPageSize.x * kPageSize.y * kBytesPerTexel;
    for (const auto& [source, copies] : copies_) {
        for (const Copy& copy : copies.sizes) {
            bytes += copy.ownBytes;
        }
    }
    return bytes;
}

SpriteAtlas::Place SpriteAtlas::Find(const Sprite& sprite, float detail, GLuint beside)
{
    const SpriteSource& source = *sprite.Source();
    Leeway leeway{};
    std::tie(detail, leeway) = Fitted(source, detail);

    Copies& copies = copies_[&source];
    copies.source = sprite.Source();
    auto copy = std::ranges::find_if(copies.sizes,
                                     [&](const Copy& candidate) { return Serves(candidate.detail, detail, leeway); });
    if (copy == copies.sizes.end()) {
        if (source.Icon() && copies.sizes.empty() && iconsLeft_-- <= 0) {
            static const Sprite blank = Sprite::FromPixels(Bitmap({1, 1}));
            return Find(blank, 1);
        }
        copy = copies.sizes.insert(copy, MakeCopy(sprite, detail, beside));
    }
    copy->lastFrame = frame_;
    return copy->place;
}

SpriteAtlas::Copy SpriteAtlas::MakeCopy(const Sprite& sprite, float detail, GLuint beside)
{
    const glm::ivec2 wanted = PixelsOf(*sprite.Source(), detail);
    const Bitmap picture = Rasterize(sprite, wanted);
    const glm::ivec2 padded = picture.size + 2;

    Copy copy{detail, {.solid = SolidPart(picture)}};
    glm::ivec2 corner{0};
    Vec2 textureSize{kPageSize};
    if (padded.x * padded.y > kLargestSharedArea || std::max(padded.x, padded.y) > kPageSize.y) {
        copy.own = MakeTexture(padded);
        copy.place.texture = copy.own->Id();
        textureSize = padded;
        copy.ownBytes = static_cast<std::size_t>(padded.x) * padded.y * kBytesPerTexel;
    } else {
        std::tie(copy.place.texture, corner) = AllotShared(padded, beside);
    }
    glBindTexture(GL_TEXTURE_2D, copy.place.texture);
    UploadWithMargin(picture, corner);

    const Vec2 topLeft = corner + 1;
    copy.place.uvs = {(topLeft + Vec2(0, picture.size.y)) / textureSize,
                      (topLeft + Vec2(picture.size.x, 0)) / textureSize};
    return copy;
}

struct SpriteAtlas::Foresight {
    struct Job {
        Sprite sprite;
        std::vector<float> details;
        std::vector<glm::ivec2> sizes;
        /// Empty where it could not be rasterized there; `Find` then rasterizes it again and meets the fault itself.
        std::vector<Bitmap> pictures;
        long area = 0;
        std::atomic_flag isDone;
    };

    /// Takes the jobs in turn, the largest first, so that none is left to start last.
    void Work()
    {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = *jobs[i];
            for (const glm::ivec2& size : job.sizes) {
                try {
                    job.pictures.push_back(job.sprite.Rasterize(size));
                } catch (const std::exception&) {
                    job.pictures.emplace_back();
                }
            }
            job.isDone.test_and_set();
            job.isDone.notify_all();
        }
    }

    /// The drawings, for the other threads.
    std::vector<std::unique_ptr<Job>> jobs;
    std::atomic<std::size_t> next = 0;
    /// Icons, which only this thread can paint, painted meanwhile.
    std::vector<std::unique_ptr<Job>> icons;
};

SpriteAtlas::SpriteAtlas(IconPainter paintIcon) : paintIcon_(std::move(paintIcon)) {}

SpriteAtlas::~SpriteAtlas()
{
    EndForesight();
}

void SpriteAtlas::Foresee(std::span<const QuadBatch::Entry> entries, bool paintsIcons)
{
    using Job = Foresight::Job;
    // Each source is one job. Sizes go as `Find` would make them: a copy that one quad makes serves the next ones
    // within its leeway.
    std::unordered_map<const SpriteSource*, std::unique_ptr<Job>> bySource;
    std::unordered_map<const SpriteSource*, std::unique_ptr<Job>> iconsBySource;
    int iconsLeft = iconsLeft_;
    for (const QuadBatch::Entry& entry : entries) {
        const SpriteSource* source = entry.sprite.Source().get();
        if (entry.showcase || !source || !(source->MayRasterizeAside() || (paintsIcons && source->Icon()))) {
            continue;
        }
        const auto [detail, leeway] = Fitted(*source, entry.detail);
        const auto serves = [&](float kept) { return Serves(kept, detail, leeway); };
        if (HasOrAwaits(source, serves)) {
            continue;
        }
        const auto kept = copies_.find(source);
        const bool isKept = kept != copies_.end() && !kept->second.sizes.empty();
        auto& jobs = source->Icon() ? iconsBySource : bySource;
        // As in `Find`, a frame paints only so many icons that it has none of yet.
        if (source->Icon() && !isKept && !jobs.contains(source) && iconsLeft-- <= 0) {
            continue;
        }
        std::unique_ptr<Job>& job = jobs[source];
        if (!job) {
            job = std::make_unique<Job>();
            job->sprite = entry.sprite;
        }
        if (!std::ranges::any_of(job->details, serves)) {
            job->details.push_back(detail);
            job->sizes.push_back(PixelsOf(*source, detail));
            job->area += static_cast<long>(job->sizes.back().x) * job->sizes.back().y;
        }
    }

    if (bySource.empty() && iconsBySource.empty()) {
        return;
    }
    auto foresight = std::make_shared<Foresight>();
    long area = 0;
    for (auto& [source, job] : bySource) {
        area += job->area;
        foresight->jobs.push_back(std::move(job));
    }
    if (area >= kLeastAreaToShare || foresight->jobs.size() >= kFewestJobsToShare) {
        std::ranges::sort(foresight->jobs, std::ranges::greater(), [](const auto& job) { return job->area; });
        const std::size_t threads = std::min<std::size_t>(
            {foresight->jobs.size(), std::max(std::thread::hardware_concurrency(), 1U), kMostRasterizers});
        for (std::size_t i = 0; i < threads; ++i) {
            rasterizers_.emplace_back([foresight] { foresight->Work(); });
        }
    } else {
        foresight->jobs.clear();
    }
    // Icons are worth painting ahead only while other threads are at work.
    if (!foresight->jobs.empty() || !foresights_.empty()) {
        for (auto& [source, icon] : iconsBySource) {
            for (const glm::ivec2& size : icon->sizes) {
                icon->pictures.push_back(paintIcon_(icon->sprite, size));
            }
            icon->isDone.test_and_set();
            foresight->icons.push_back(std::move(icon));
        }
    }
    if (!foresight->jobs.empty() || !foresight->icons.empty()) {
        foresights_.push_back(std::move(foresight));
    }
}

bool SpriteAtlas::HasOrAwaits(const SpriteSource* source, const std::function<bool(float)>& serves) const
{
    const auto kept = copies_.find(source);
    if (kept != copies_.end() &&
        std::ranges::any_of(kept->second.sizes, [&](const Copy& copy) { return serves(copy.detail); })) {
        return true;
    }
    const auto awaits = [&](const std::unique_ptr<Foresight::Job>& job) {
        return job->sprite.Source().get() == source && std::ranges::any_of(job->details, serves);
    };
    return std::ranges::any_of(foresights_, [&](const auto& earlier) {
        return std::ranges::any_of(earlier->jobs, awaits) || std::ranges::any_of(earlier->icons, awaits);
    });
}

void SpriteAtlas::EndForesight()
{
    const bool hadRasterizers = !rasterizers_.empty();
    rasterizers_.clear();
    foresights_.clear();
    // Each rasterizer took its blocks from a heap of its own, which keeps them once they are freed: in the bench at
    // 540 x 960 those heaps held 16 MiB that nothing used.
    if (hadRasterizers) {
        malloc_trim(0);
    }
}

Bitmap SpriteAtlas::Rasterize(const Sprite& sprite, glm::ivec2 pixels)
{
    for (const auto& foresight : foresights_) {
        for (const auto& job : sprite.Source()->Icon() ? foresight->icons : foresight->jobs) {
            if (job->sprite.Source() != sprite.Source()) {
                continue;
            }
            job->isDone.wait(false);
            const auto size = std::ranges::find(job->sizes, pixels);
            if (size != job->sizes.end()) {
                if (Bitmap& picture = job->pictures.at(size - job->sizes.begin()); !picture.pixels.empty()) {
                    return std::move(picture);
                }
            }
        }
    }
    return sprite.Source()->Icon() ? paintIcon_(sprite, pixels) : sprite.Rasterize(pixels);
}

std::pair<GLuint, glm::ivec2> SpriteAtlas::AllotShared(glm::ivec2 size, GLuint beside)
{
    // A shelf opened for it on the page beside would take room that a shelf on another page already has.
    const auto besidePage = std::ranges::find_if(pages_, [&](const Page& page) { return page.texture.Id() == beside; });
    if (besidePage != pages_.end()) {
        if (const std::optional<glm::ivec2> corner = besidePage->Allot(size, false)) {
            return {beside, *corner};
        }
    }
    for (Page& page : pages_) {
        if (const std::optional<glm::ivec2> corner = page.Allot(size)) {
            return {page.texture.Id(), *corner};
        }
    }
    pages_.push_back({MakeTexture(kPageSize)});
    return AllotShared(size, 0);
}

} // namespace engine::gl

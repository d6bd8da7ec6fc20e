#include "battle/flow/CrowdedOverlays.h"

#include "battle/flow/Floater.h"
#include "battle/flow/HealthBar.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

using engine::Rect;
using engine::SceneObject;
using engine::UiRect;
using engine::Vec2;

/// Between two overlays that had to be moved apart, in canvas units.
constexpr float kGap = 6;
/// What a hit number keeps clear around its digits across, outline included, for its size: two numbers side by side
/// that come nearer than this read as one.
constexpr float kNumberMargin = 0.5f;
/// How tall the digits stand, for their size.
constexpr float kDigitHeight = 0.8f;

struct Overlay {
    SceneObject* object;
    /// The head of the enemy that it is about.
    const SceneObject* enemy;
    float depth;
    /// A number goes after its own enemy's bar.
    bool isNumber;
    Rect box;
    /// The fallen make way for the living, and lie under them.
    bool isFallen = false;
};

Rect Moved(const Rect& box, Vec2 by)
{
    return {box.min + by, box.max + by};
}

Rect Joined(const Rect& one, const Rect& other)
{
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

bool Overlap(const Rect& one, const Rect& other)
{
    return !one.Intersection(other).IsEmpty();
}

/// The bar with the icons that it shows.
Rect BarBox(SceneObject& bar)
{
    Rect box = UiRect::Of(bar).LocalBounds();
    for (SceneObject* part : bar.Children()) {
        if (part->IsActive()) {
            const UiRect& rect = UiRect::Of(*part);
            box = Joined(box, Moved(rect.LocalBounds(), rect.AnchoredPosition()));
        }
    }
    return Moved(box, UiRect::Of(bar).AnchoredPosition());
}

/// As wide as its digits are set, with their margin.
Rect NumberBox(SceneObject& text, engine::Label& label)
{
    const float size = label.FontSize();
    const float scale = text.LocalScale().x;
    const float wide = label.CaretPosition(std::string::npos).x - label.CaretPosition(0).x + kNumberMargin * size;
    const Vec2 extent = Vec2{wide, kDigitHeight * size} * scale;
    return Rect::Around(UiRect::Of(text).AnchoredPosition(), extent);
}

float DepthOf(const SceneObject& over)
{
    return glm::distance(engine::Camera::Main()->Object().Position(), over.Position());
}

std::vector<Overlay> Gather(const PuzzleManager& board)
{
    std::vector<Overlay> overlays;
    for (SceneObject* bar : board.healthBar_UICanvas->Children()) {
        const auto* script = bar->Find<HealthBar>();
        if (bar->IsActive() && script && script->Followed()) {
            const auto* enemy = script->Followed()->FindInParents<Zombie_actions>();
            overlays.push_back({bar, script->Followed().Get(), DepthOf(*script->Followed()), false, BarBox(*bar),
                                enemy && enemy->isDead});
        }
    }
    for (SceneObject* text : board.hitText_UICanvas->Children()) {
        const auto* floater = text->Find<Floater>();
        auto* label = text->Find<engine::Label>();
        const auto* enemy = text->IsActive() && floater && floater->objectToFollow
                                ? floater->objectToFollow->Find<Zombie_actions>()
                                : nullptr;
        // Measured from the head, as its bar is, so that the number is placed after its own bar.
        if (enemy && label && !label->Text().empty() && enemy->head) {
            overlays.push_back(
                {text, enemy->head.Get(), DepthOf(*enemy->head), true, NumberBox(*text, *label), enemy->isDead});
        }
    }
    return overlays;
}

/// Raises the box by at least `rise` and until it is clear of all that is placed, and says by how much.
float Rise(const Rect& box, const std::vector<Rect>& placed, float rise)
{
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& other : placed) {
            if (Overlap(Moved(box, {0, rise}), other)) {
                rise = other.max.y + kGap - box.min.y;
                moved = true;
            }
        }
    }
    return rise;
}

/// The fallen's first, then farthest first, so that the nearest of the living is drawn last, on top. The order is left
/// alone while it holds.
void DrawInDepthOrder(std::vector<Overlay*>& group)
{
    std::ranges::sort(group, [](const Overlay* one, const Overlay* other) {
        return one->isFallen != other->isFallen ? one->isFallen : one->depth > other->depth;
    });
    const bool isInOrder =
        std::ranges::is_sorted(group, {}, [](const Overlay* overlay) { return overlay->object->SiblingIndex(); });
    if (!isInOrder) {
        for (Overlay* overlay : group) {
            overlay->object->SetSiblingIndex(overlay->object->Parent()->ChildCount() - 1);
        }
    }
}

} // namespace

void CrowdedOverlays::OnAfterFrame()
{
    const auto& board = PuzzleManager::Instance;
    if (!board || !board->healthBar_UICanvas || !board->hitText_UICanvas || !engine::Camera::Main()) {
        return;
    }
    std::vector<Overlay> overlays = Gather(*board);
    if (overlays.size() < 2) {
        return;
    }
    // The living keep their places, and the fallen's last numbers find room around them.
    std::ranges::sort(overlays, [](const Overlay& one, const Overlay& other) {
        if (one.isFallen != other.isFallen) {
            return other.isFallen;
        }
        return one.depth != other.depth ? one.depth < other.depth : one.isNumber < other.isNumber;
    });
    std::vector<Rect> placed;
    std::vector<Overlay*> bars;
    std::vector<Overlay*> numbers;
    for (Overlay& overlay : overlays) {
        // A number stands over its own enemy's bar, never on the face beneath it.
        float overOwnBar = 0;
        if (overlay.isNumber) {
            for (const Overlay* bar : bars) {
                if (bar->enemy == overlay.enemy) {
                    overOwnBar = std::max(0.0f, bar->box.max.y + kGap - overlay.box.min.y);
                }
            }
        }
        if (const float rise = Rise(overlay.box, placed, overOwnBar); rise > 0) {
            UiRect& rect = UiRect::Of(*overlay.object);
            rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, rise));
            overlay.box = Moved(overlay.box, {0, rise});
        }
        placed.push_back(overlay.box);
        (overlay.isNumber ? numbers : bars).push_back(&overlay);
    }
    DrawInDepthOrder(bars);
    DrawInDepthOrder(numbers);
}

} // namespace game

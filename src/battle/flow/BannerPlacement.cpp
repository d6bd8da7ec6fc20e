#include "battle/flow/BannerPlacement.h"

#include "battle/flow/ActionManager.h"
#include "battle/flow/Floater.h"
#include "battle/flow/HealthBar.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

/// Between a banner and what it keeps clear of, in canvas units.
constexpr float kGap = 30;
/// How far the squad's hats stand above their feet, in world units.
constexpr float kSquadHeight = 2.4f;
/// What the corner buttons take of the canvas's top.
constexpr float kCornerButtonsDepth = 200;

float Covered(std::span<const Band> taken, Band banner)
{
    float covered = 0;
    for (const Band& band : taken) {
        covered += std::max(0.0f, std::min(band.high, banner.high) - std::max(band.low, banner.low));
    }
    return covered;
}

float CanvasHeightOf(const engine::Camera& camera, engine::Vec3 point, float canvasHeight)
{
    return (camera.WorldToViewport(point).y - 0.5f) * canvasHeight;
}

} // namespace

float ClearHeight(std::span<const Band> taken, float tall, Band room, float wanted)
{
    const float half = tall / 2;
    const float lowest = room.low + half;
    const float highest = std::max(lowest, room.high - half);
    std::vector<float> candidates{std::clamp(wanted, lowest, highest), lowest, highest};
    for (const Band& band : taken) {
        candidates.push_back(band.high + kGap + half);
        candidates.push_back(band.low - kGap - half);
    }
    const auto cost = [&](float centre) {
        const float covered = Covered(taken, {centre - half - kGap, centre + half + kGap});
        return std::pair{covered, std::abs(centre - wanted)};
    };
    float best = candidates.front();
    for (const float centre : candidates) {
        if (centre >= lowest && centre <= highest && cost(centre) < cost(best)) {
            best = centre;
        }
    }
    return best;
}

float HeightClearOfTheFight(float tall, float wanted)
{
    const auto& board = PuzzleManager::Instance;
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!board || !board->Objects_UICanvas || !board->healthBar_UICanvas || !board->hitText_UICanvas || !camera) {
        return wanted;
    }
    const float canvasHeight = engine::UiRect::Of(*board->Objects_UICanvas).Size().y;
    Band room{-canvasHeight / 2, canvasHeight / 2 - kCornerButtonsDepth};
    if (const auto& battle = ActionManager::Instance) {
        for (const auto& member : battle->squadMemberScript) {
            if (member && member->Object().IsActive()) {
                const engine::Vec3 hat = member->Object().Position() + member->Object().Up() * kSquadHeight;
                room.low = std::max(room.low, CanvasHeightOf(*camera, hat, canvasHeight));
            }
        }
    }

    std::vector<Band> taken;
    for (engine::SceneObject* bar : board->healthBar_UICanvas->Children()) {
        const auto* script = bar->Find<HealthBar>();
        if (!bar->IsActive() || !script || !script->Followed()) {
            continue;
        }
        const auto* enemy = script->Followed()->FindInParents<Zombie_actions>();
        const float top = engine::UiRect::Of(*bar).AnchoredPosition().y + engine::UiRect::Of(*bar).Size().y;
        const float feet = enemy ? CanvasHeightOf(*camera, enemy->Object().Position(), canvasHeight) : top;
        taken.push_back({std::min(feet, top), top});
    }
    for (engine::SceneObject* text : board->hitText_UICanvas->Children()) {
        if (text->IsActive() && text->Find<Floater>()) {
            const engine::Rect box = engine::UiRect::Of(*text).LocalBounds();
            const float at = engine::UiRect::Of(*text).AnchoredPosition().y;
            taken.push_back({at + box.min.y, at + box.max.y});
        }
    }
    return ClearHeight(taken, tall, room, wanted);
}

} // namespace game

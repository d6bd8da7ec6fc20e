#include "battle/flow/BannerPlacement.h"

#include "battle/flow/ActionManager.h"
#include "battle/flow/ComboText.h"
#include "battle/flow/Floater.h"
#include "battle/flow/HealthBar.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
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
/// Text over text reads as neither: where it must cover something, a banner covers an enemy rather than a banner.
constexpr float kBannerWeight = 100;

float Covered(std::span<const Band> taken, Band banner)
{
    float covered = 0;
    for (const Band& band : taken) {
        covered += band.weight * std::max(0.0f, std::min(band.high, banner.high) - std::max(band.low, banner.low));
    }
    return covered;
}

float CanvasHeightOf(const engine::Camera& camera, engine::Vec3 point, float canvasHeight)
{
    return (camera.WorldToViewport(point).y - 0.5f) * canvasHeight;
}

/// The highest of the squad's hats, where each member stands in the line: a banner shown while the squad runs in
/// must not be in the way when it gets there.
float SquadTop(const engine::Camera& camera, float canvasHeight, float floor)
{
    float top = floor;
    if (const auto& battle = ActionManager::Instance) {
        for (const auto& member : battle->squadMemberScript) {
            if (!member || !member->Object().IsActive() || !member->Object().Parent()) {
                continue;
            }
            const engine::SceneObject& figure = member->Object();
            const engine::Vec3 post{figure.LocalPosition().x, Hero_actions::kLineY, -kSquadHeight};
            const engine::Vec3 hat = figure.Position() + figure.Up() * kSquadHeight;
            for (const engine::Vec3& point : {figure.Parent()->ToWorld(post), hat}) {
                top = std::max(top, CanvasHeightOf(camera, point, canvasHeight));
            }
        }
    }
    return top;
}

/// Where an interface object stands from the canvas's middle, for objects on a box of the canvas.
float CanvasHeightOf(engine::SceneObject& object)
{
    return engine::UiRect::Of(*object.Parent()).AnchoredPosition().y + engine::UiRect::Of(object).AnchoredPosition().y;
}

/// The other banners that are up: a banner never covers another.
void AddOtherBanners(std::vector<Band>& taken, const PuzzleManager& board, const engine::SceneObject& banner)
{
    for (const auto& label : {board.SkillText, board.ComboText}) {
        // A combo's banner stays up unseen for a while after its flash.
        if (!label || &label->Object() == &banner || !label->Object().IsActive() || label->Alpha() == 0) {
            continue;
        }
        engine::SceneObject& other = label->Object();
        const float half = label->FontSize() * other.LocalScale().y / 2;
        const float at = CanvasHeightOf(other);
        taken.push_back({at - half, at + half, kBannerWeight});
        if (const auto* wave = other.Find<ComboText>(); wave && wave->ribbon && wave->ribbon->IsActive()) {
            const float ribbonAt = CanvasHeightOf(*wave->ribbon);
            const float ribbonHalf = engine::UiRect::Of(*wave->ribbon).Size().y * wave->ribbon->LocalScale().y / 2;
            taken.push_back({ribbonAt - ribbonHalf, ribbonAt + ribbonHalf, kBannerWeight});
        }
    }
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

float HeightClearOfTheFight(float tall, float wanted, const engine::SceneObject& banner)
{
    const auto& board = PuzzleManager::Instance;
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!board || !board->Objects_UICanvas || !board->healthBar_UICanvas || !board->hitText_UICanvas || !camera) {
        return wanted;
    }
    const float canvasHeight = engine::UiRect::Of(*board->Objects_UICanvas).Size().y;
    const Band room{SquadTop(*camera, canvasHeight, -canvasHeight / 2) + kGap, canvasHeight / 2 - kCornerButtonsDepth};

    std::vector<Band> taken;
    AddOtherBanners(taken, *board, banner);
    for (engine::SceneObject* bar : board->healthBar_UICanvas->Children()) {
        const auto* script = bar->Find<HealthBar>();
        if (!bar->IsActive() || !script || !script->Followed()) {
            continue;
        }
        const auto* enemy = script->Followed()->FindInParents<Zombie_actions>();
        // The fallen show no bar.
        if (enemy && enemy->isDead) {
            continue;
        }
        const float top = engine::UiRect::Of(*bar).AnchoredPosition().y + engine::UiRect::Of(*bar).Size().y;
        const float feet = enemy ? CanvasHeightOf(*camera, enemy->Object().Position(), canvasHeight) : top;
        taken.push_back({std::min(feet, top), top});
    }
    for (engine::SceneObject* text : board->hitText_UICanvas->Children()) {
        const auto* number = text->Find<engine::Label>();
        if (text->IsActive() && text->Find<Floater>() && number && !number->Text().empty()) {
            const engine::Rect box = engine::UiRect::Of(*text).LocalBounds();
            const float at = engine::UiRect::Of(*text).AnchoredPosition().y;
            taken.push_back({at + box.min.y, at + box.max.y});
        }
    }
    return ClearHeight(taken, tall, room, wanted);
}

bool CoversAnotherBanner(float tall, float centre, const engine::SceneObject& banner)
{
    std::vector<Band> others;
    if (const auto& board = PuzzleManager::Instance) {
        AddOtherBanners(others, *board, banner);
    }
    return Covered(others, {centre - tall / 2, centre + tall / 2}) > 0;
}

} // namespace game

#include "battle/flow/BannerPlacement.h"

#include "battle/flow/ActionManager.h"
#include "battle/flow/ComboText.h"
#include "battle/flow/Floater.h"
#include "battle/flow/HealthBar.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/ShootScript.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <limits>
#include <optional>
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
/// The columns across the road in which a banner may stand aside.
constexpr int kColumns = 5;
/// A lane that runs less than this across, in canvas units, is taken as running straight up.
constexpr float kStraightUp = 0.5f;

using engine::Vec2;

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

/// What a banner over the battle keeps clear of, and the room that it has.
struct Fight {
    std::vector<Patch> taken;
    std::vector<Lane> lanes;
    Band across;
    Band room;
};

Vec2 CanvasPointOf(const engine::Camera& camera, engine::Vec3 point, Vec2 canvas)
{
    return (Vec2(camera.WorldToViewport(point)) - 0.5f) * canvas;
}

/// The lanes down which the squad shoots: from each armed member's muzzle to the head of the enemy it aims at, whether
/// or not its burst has begun, for a banner stays up while the squad fires.
void AddLanes(std::vector<Lane>& lanes, const engine::Camera& camera, Vec2 canvas)
{
    const auto& battle = ActionManager::Instance;
    if (!battle) {
        return;
    }
    for (const auto& member : battle->squadMemberScript) {
        if (!member || !member->Object().IsActive() || !member->weaponScript || !member->currentEnemyScript) {
            continue;
        }
        const ShootScript& weapon = *member->weaponScript;
        const Zombie_actions& target = *member->currentEnemyScript;
        if (target.isDead) {
            continue;
        }
        const engine::Vec3 muzzle =
            weapon.tracerSpawnPoint ? weapon.tracerSpawnPoint->Position() : member->Object().Position();
        const engine::Vec3 aim = target.head ? target.head->Position() : target.Object().Position();
        lanes.push_back({CanvasPointOf(camera, muzzle, canvas), CanvasPointOf(camera, aim, canvas)});
    }
}

std::optional<Fight> TheFight(const engine::SceneObject& banner, bool withLanes)
{
    const auto& board = PuzzleManager::Instance;
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!board || !board->Objects_UICanvas || !board->healthBar_UICanvas || !board->hitText_UICanvas || !camera) {
        return std::nullopt;
    }
    const Vec2 canvas = engine::UiRect::Of(*board->Objects_UICanvas).Size();
    Fight fight;
    fight.across = {-canvas.x / 2, canvas.x / 2};
    fight.room = {SquadTop(*camera, canvas.y, -canvas.y / 2) + kGap, canvas.y / 2 - kCornerButtonsDepth};

    std::vector<Band> banners;
    AddOtherBanners(banners, *board, banner);
    for (const Band& other : banners) {
        fight.taken.push_back({fight.across.low, fight.across.high, other});
    }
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
        const engine::UiRect& rect = engine::UiRect::Of(*bar);
        const float top = rect.AnchoredPosition().y + rect.Size().y;
        const float feet = enemy ? CanvasHeightOf(*camera, enemy->Object().Position(), canvas.y) : top;
        const float x = rect.AnchoredPosition().x;
        fight.taken.push_back({x + rect.LocalBounds().min.x, x + rect.LocalBounds().max.x, {std::min(feet, top), top}});
    }
    for (engine::SceneObject* text : board->hitText_UICanvas->Children()) {
        const auto* number = text->Find<engine::Label>();
        if (text->IsActive() && text->Find<Floater>() && number && !number->Text().empty()) {
            const engine::Rect box = engine::UiRect::Of(*text).LocalBounds();
            const Vec2 at = engine::UiRect::Of(*text).AnchoredPosition();
            fight.taken.push_back({at.x + box.min.x, at.x + box.max.x, {at.y + box.min.y, at.y + box.max.y}});
        }
    }
    if (withLanes) {
        AddLanes(fight.lanes, *camera, canvas);
    }
    return fight;
}

/// The heights that `taken` and `lanes` take within the column from `column.low` to `column.high` across.
std::vector<Band> BandsWithin(std::span<const Patch> taken, std::span<const Lane> lanes, Band column)
{
    std::vector<Band> bands;
    for (const Patch& patch : taken) {
        if (patch.right > column.low && patch.left < column.high) {
            bands.push_back(patch.band);
        }
    }
    for (const Lane& lane : lanes) {
        const float run = lane.to.x - lane.from.x;
        float enter = 0;
        float leave = 1;
        if (std::abs(run) < kStraightUp) {
            if (lane.from.x < column.low || lane.from.x > column.high) {
                continue;
            }
        } else {
            const float one = (column.low - lane.from.x) / run;
            const float other = (column.high - lane.from.x) / run;
            enter = std::max(enter, std::min(one, other));
            leave = std::min(leave, std::max(one, other));
            if (enter >= leave) {
                continue;
            }
        }
        const float low = glm::mix(lane.from.y, lane.to.y, enter);
        const float high = glm::mix(lane.from.y, lane.to.y, leave);
        bands.push_back({std::min(low, high), std::max(low, high)});
    }
    return bands;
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

Vec2 ClearSpot(std::span<const Patch> taken, std::span<const Lane> lanes, Vec2 size, Band across, Band room,
               Vec2 wanted)
{
    const float halfWidth = size.x / 2;
    // Kept off the picture's edges by a gap, as from everything else.
    const float leftmost = across.low + halfWidth + kGap;
    const float rightmost = std::max(leftmost, across.high - halfWidth - kGap);
    std::vector<float> columns{std::clamp(wanted.x, leftmost, rightmost)};
    for (int column = 0; column < kColumns; ++column) {
        columns.push_back(leftmost + (rightmost - leftmost) * static_cast<float>(column) / (kColumns - 1));
    }
    const auto cost = [&](Vec2 spot, std::span<const Band> bands) {
        const float covered = Covered(bands, {spot.y - size.y / 2 - kGap, spot.y + size.y / 2 + kGap});
        return std::pair{covered, glm::distance(spot, wanted)};
    };
    Vec2 best = wanted;
    std::pair<float, float> bestCost{std::numeric_limits<float>::infinity(), 0};
    for (const float x : columns) {
        const Band column{x - halfWidth - kGap, x + halfWidth + kGap};
        const std::vector<Band> bands = BandsWithin(taken, lanes, column);
        const Vec2 spot{x, ClearHeight(bands, size.y, room, wanted.y)};
        if (const auto spotCost = cost(spot, bands); spotCost < bestCost) {
            best = spot;
            bestCost = spotCost;
        }
    }
    return best;
}

float ClearHeightAcross(std::span<const Patch> taken, std::span<const Lane> lanes, float tall, Band room, float wanted)
{
    const Band everywhere{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    const std::vector<Band> withLanes = BandsWithin(taken, lanes, everywhere);
    const float clear = ClearHeight(withLanes, tall, room, wanted);
    if (Covered(withLanes, {clear - tall / 2 - kGap, clear + tall / 2 + kGap}) == 0) {
        return clear;
    }
    return ClearHeight(BandsWithin(taken, {}, everywhere), tall, room, wanted);
}

float HeightClearOfTheFight(float tall, float wanted, const engine::SceneObject& banner)
{
    const std::optional<Fight> fight = TheFight(banner, true);
    if (!fight) {
        return wanted;
    }
    return ClearHeightAcross(fight->taken, fight->lanes, tall, fight->room, wanted);
}

Vec2 SpotClearOfTheFight(Vec2 size, Vec2 wanted, const engine::SceneObject& banner)
{
    const std::optional<Fight> fight = TheFight(banner, true);
    if (!fight) {
        return wanted;
    }
    return ClearSpot(fight->taken, fight->lanes, size, fight->across, fight->room, wanted);
}

bool CoversTheFight(float tall, float centre, const engine::SceneObject& banner)
{
    const std::optional<Fight> fight = TheFight(banner, false);
    if (!fight) {
        return false;
    }
    const Band everywhere{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    return Covered(BandsWithin(fight->taken, {}, everywhere), {centre - tall / 2, centre + tall / 2}) > 0;
}

} // namespace game

/*
 * Builds the bar under a hero as a plate with two looks on it, one for the living hero and one for
 * the fallen. The bar is built switched off and without an owner; the class badge reads the owner
 * on its first frame. The gauges, the alarm and the skill marker are only prepared here, for other
 * code to scale and switch on.
 */
#include "scenes/board/StatBars.h"

#include "battle/units/Hero_actions.h"
#include "battle/units/heroOwner.h"
#include "core/effects/ColorBlinker.h"
#include "core/effects/SizeBlinker.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/board/Looks.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Theme.h"

#include <fmt/format.h>

namespace game::scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kPlateSize{0.88f, 0.52f};
constexpr float kSpacing = 0.92f;
constexpr float kHeight = 0.25f;
/// How much the fill of a bar swells from its left end as its hero gains health: as far as the bar's neighbours allow.
constexpr float kHealSwell = 1.14f;

/// Shows the tile that the bar's hero answers to.
class ClassBadge : public engine::Behaviour {
    // Waits for the first frame because the bar has no owner while it is being built. The owner
    // must be set before then, since it is used at once.
    void OnFirstFrame() override
    {
        const Hero_actions& hero = *Object().FindInParents<heroOwner>()->owner;
        Object().Get<engine::SpriteRenderer>().sprite =
            engine::Sprite(TileImage(static_cast<ClassType>(hero.classType)));
    }
};

/// The rules scale the fill's parent, which stands at its left end.
engine::SpriteRenderer& AddGauge(SceneObject& look, std::string name, Vec2 leftEnd, Vec2 size, engine::Color color)
{
    SceneObject& gauge = look.AddChild(std::move(name), {leftEnd, 0});
    engine::SpriteRenderer& fill = AddSprite(gauge, "Fill", "board/stat_fill", layer::kBar + 2, size);
    // With the pivot at the middle of the left edge, scaling the parent shortens the fill towards
    // its left end. The health fill runs from -0.35 to 0.35, so at half scale it ends at 0.
    fill.pivot = {0, 0.5f};
    fill.color = color;
    return fill;
}

void AddSkillMarker(SceneObject& look)
{
    SceneObject& marker = look.AddChild("SkillReady");
    marker.SetActive(false);
    const engine::ParticleSettings glints{.loop = true,
                                          .rate = 10,
                                          .shape = engine::ParticleSettings::Shape::Box,
                                          .box = {0.84f, 0.4f, 0},
                                          .lifetime = {0.5f, 0.9f},
                                          .size = {0.14f, 0.28f},
                                          .velocity = {0, 0.45f, 0},
                                          .sizeOverLife = {0, 1, 0},
                                          .sprite = engine::Sprite("board/spark"),
                                          .glow = 0.7f};
    marker.Add<engine::ParticleSystem>(glints, layer::kEffect);
    auto& pulse =
        AddSprite(marker, "Glow", "board/stat_ready", layer::kBar + 3, {1.08f, 0.72f}).Object().Add<SizeBlinker>();
    pulse.scaleSize = 1.06f;
    pulse.blinkSpeed = 0.4f;
}

void AddLivingLook(SceneObject& bar)
{
    SceneObject& look = AddSprite(bar, "Living", "board/stat_frame", layer::kBar + 1, kPlateSize).Object();
    engine::SpriteRenderer& health = AddGauge(look, "Health", {-0.35f, 0.115f}, {0.7f, 0.12f}, kit::color::kGo);
    // Disabled at first, so the health fill keeps its steady colour until something enables the
    // alarm.
    auto& alarm = health.Object().AddDisabled<ColorBlinker>();
    alarm.objectRenderer = health;
    alarm.blinkTime = 0.3f;
    // At full swell the fill is 0.7 * 1.14 = 0.798 wide and ends at 0.448, just short of 0.46, the
    // midpoint between two bars.
    kit::AddFlutter(health.Object(), kHealSwell);
    AddGauge(look, "Stamina", {-0.12f, -0.075f}, {0.47f, 0.09f}, kit::color::kEnergy);
    AddSkillMarker(look);
    AddSprite(look, "Class", "", layer::kBar + 4, Vec2(0.3f), {-0.28f, -0.11f}).Object().Add<ClassBadge>();
}

} // namespace

SceneObject& AddHeroStatBar(SceneObject& parent, int slot)
{
    constexpr int kMiddleSlot = 2;

    // Centres the row on slot 2: slot 0 stands at -1.84, slot 2 at 0 and slot 4 at 1.84.
    const Vec2 place{kSpacing * static_cast<float>(slot - kMiddleSlot), kHeight};
    SceneObject& bar =
        AddSprite(parent, fmt::format("StatBar{}", slot), "board/stat_plate", layer::kBar, kPlateSize, place).Object();
    bar.SetActive(false);
    bar.SetTag("hero");
    bar.Add<heroOwner>();
    // As wide as the spacing, not the plate, so that the areas of neighbouring bars meet without a
    // gap.
    bar.Add<engine::PickArea>(Vec2(kSpacing, 0.62f), Vec2(0, 0.03f));
    AddLivingLook(bar);
    // Shares its draw order with the living look's frame, so only one of the two should be on at a
    // time.
    AddSprite(bar, "Fallen", "board/stat_fallen", layer::kBar + 1, kPlateSize).Object().SetActive(false);
    return bar;
}

} // namespace game::scenes

/*
 * Builds one bar of the daily bonus: a root with a pick area, a glass tank, its icon, the liquid
 * behind the glass and a count on a plate. AddBonusTank creates these objects and hands them to an
 * AttractorScript, which is returned to the caller. The liquid has a fixed size; the level shows
 * through a mask in front of it, which is the object the script receives.
 */
#include "scenes/daily_bonus/BonusTanks.h"

#include "battle/units/CameraShake.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/board/Looks.h"
#include "scenes/kit/Kit.h"

#include <fmt/format.h>

namespace game::scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr int kTilesToFill = 24;
constexpr float kSpacing = 1.58f;
constexpr Vec2 kTankSize{1.1f, 2.7f};
constexpr Vec2 kWindowSize{0.76f, 1.6f};
constexpr Vec2 kWindowTop{0, 0.6f};
constexpr float kTankHeight = 1.85f;
/// A full bar rises and grows about its origin. From this far above the tank, that leaves it large and in sight.
constexpr float kOriginHeight = 8.8f;

/// The rules let the mask's scale run below 0 when a tank overflows.
class HideWhenFlipped : public engine::Behaviour {
    void OnAfterFrame() override { Object().Get<engine::SpriteRenderer>().SetEnabled(Object().LocalScale().y > 0); }
};

SceneObject& AddWindow(SceneObject& tank, engine::Color color)
{
    engine::SpriteRenderer& liquid = AddSprite(tank, "Liquid", "daily/liquid", layer::kBar, kWindowSize, kWindowTop);
    liquid.color = color;
    engine::SpriteRenderer& mask = AddSprite(tank, "Mask", "daily/empty", layer::kBar + 1, kWindowSize, kWindowTop);
    // Both hang from their top edge, so as the mask's y scale shrinks, its lower edge rises and
    // the liquid shows from the bottom. At scale 0.25 the mask covers 0.4 of the window's 1.6, and
    // three quarters are in view.
    liquid.pivot = mask.pivot = {0.5f, 1};
    mask.Object().Add<HideWhenFlipped>();
    return mask.Object();
}

engine::Label& AddCount(SceneObject& tank)
{
    constexpr float kWorldPerCanvasUnit = 0.004f;

    SceneObject& plate = tank.AddChild("Plate", {0, -1.165f, 0});
    engine::Canvas::AddTo(plate, engine::CanvasSpace::World);
    // Brings the label's 216 by 70 canvas units down to about 0.86 by 0.28, which fits the tank's
    // width of 1.1.
    plate.SetLocalScale(kWorldPerCanvasUnit);
    return kit::AddLabel(plate, "Count", kit::Center({216, 70}), {}, kit::text::kNumber.Size(52));
}

engine::ParticleSettings Splash(engine::Color color)
{
    // Does not start when its object becomes active; it has to be played.
    return {.duration = 0.3f,
            .playOnActivation = false,
            .burst = 6,
            .rate = 20,
            .shape = engine::ParticleSettings::Shape::Ring,
            .radius = 0.25f,
            .lifetime = {0.25f, 0.45f},
            .speed = {0.6f, 1.6f},
            .size = {0.2f, 0.4f},
            .color = engine::Lerp(color, engine::kWhite, 0.5f),
            .sizeOverLife = {0.5f, 1, 0},
            .sprite = engine::Sprite("board/spark"),
            .glow = 0.8f};
}

} // namespace

AttractorScript& AddBonusTank(SceneObject& parent, int bar)
{
    // Makes up for the high origin: the root stands at 8.8 and the tank at -6.95 from it, so the
    // tank's middle is at 1.85.
    constexpr Vec2 kTankPlace{0, kTankHeight - kOriginHeight};

    // Throws if there is no tile for this bar. Bars 0, 1 and 2 stand at x -1.58, 0 and 1.58.
    const ClassType type = kDailyBonusTiles.at(bar);
    SceneObject& object =
        parent.AddChild(fmt::format("BonusBar{}", bar), {kSpacing * static_cast<float>(bar - 1), kOriginHeight, 0});
    object.SetTag("dailyBonus");
    object.Add<engine::PickArea>(kTankSize + 0.2f, kTankPlace);
    SceneObject& tank = AddSprite(object, "Tank", "daily/tank", layer::kBar + 2, kTankSize, kTankPlace).Object();
    SceneObject& icon = AddSprite(tank, "Icon", TileImage(type), layer::kBar + 3, Vec2(0.86f), {0, 1.08f}).Object();

    auto& script = object.Add<AttractorScript>();
    script.attractorID = bar;
    script.attractorMaxValue = kTilesToFill;
    script.attractorIcon = icon;
    script.attractorMask = AddWindow(tank, TileColor(type));
    script.attractorTxt = AddCount(tank);
    script.attractorEffect =
        icon.AddChild("Splash").Add<engine::ParticleSystem>(Splash(TileColor(type)), layer::kEffect);
    script.attractorAudio = object.Add<engine::AudioSource>();
    script.attractorBlinker = kit::AddPulse(icon, 1.1f);
    // Sits on the tank and not on the root, so the pick area keeps still. It is disabled until a
    // shake is wanted.
    script.attractorShake = tank.AddDisabled<CameraShake>();
    script.attractorShake->shakeDuration = 0.6f;
    script.attractorShake->shakeAmount = 0.06f;
    return script;
}

} // namespace game::scenes

#include "scenes/victory/WinGameScene.h"

#include "battle/units/HeroSetup.h"
#include "core/SceneFader.h"
#include "core/effects/Rotator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Seam.h"
#include "missions/FireworksParticleSoundSystem.h"
#include "missions/WinSceneScript.h"
#include "scenes/kit/Follower.h"
#include "scenes/kit/Kit.h"
#include "scenes/mission/Banners.h"
#include "scenes/panels/Captions.h"
#include "scenes/panels/FaderPanel.h"
#include "scenes/templates/FigureParts.h"

#include <algorithm>

namespace game::scenes {

using namespace kit;
using engine::AudioClip;
using engine::Color;
using engine::Vec3;

namespace {

constexpr Vec2 kTitleSize{kSafeWidth, 520};
constexpr Vec2 kTitleAt{0, 170};
/// A wide window shows the sky and the title beside the message and the buttons, folded under the title.
constexpr float kUnderTitle = engine::Screen::kCanvasHeight / 2 - kTitleAt.y + kTitleSize.y / 2 + kGap / 2;

/// The landing ground is the x-y plane of the returned object, and the squad runs along its +y.
SceneObject& AddField(SceneObject& root)
{
    SceneObject& field = root.AddChild("Field", {-0.9f, -2.4f, 11});
    field.SetLocalRotation(engine::Euler(80, 0, 0) * engine::Euler(0, 0, -20));
    engine::AddModel(field, "victory/landing_ground").SetLocalEuler(kUpright);

    auto& air = field.Add<engine::Atmosphere>();
    air.up = -engine::kForward;
    air.horizon = Color::FromHex(0xff9a60);
    air.zenith = Color::FromHex(0x35349a);
    air.skyLight = Color::FromHex(0xa8a0cc);
    air.hazeStart = 30;
    air.hazeEnd = 190;
    air.shadowStart = 3;
    SceneObject& sun = field.AddChild("Sun");
    sun.SetLocalRotation(engine::LookRotation({-0.75f, 0.3f, 0.55f}));
    sun.Add<engine::Light>().color = Color::FromHex(0xffd49a);
    return field;
}

Rotator& AddRotor(SceneObject& helicopter, std::string_view name, float idleSpeed)
{
    auto& rotor = helicopter.FindDescendant(name)->Add<Rotator>();
    rotor.rotateDir = Rotator::kAboutY;
    rotor.rotateSpeed = idleSpeed;
    return rotor;
}

void AddHelicopter(SceneObject& field, WinSceneScript& script)
{
    constexpr float kIdleSpeed = 420;
    constexpr Vec3 kRampDown{-114, 0, 0};

    // The flight is fixed in the parent's space. Turned round and shrunk, it leads out to sea and stays in view.
    constexpr float kFlightScale = 0.48f;
    constexpr Vec3 kTurnedRound{0, 0, 180};

    SceneObject& airspace = field.AddChild("Airspace");
    airspace.SetLocalEuler(kTurnedRound);
    airspace.SetLocalScale(kFlightScale);
    SceneObject& helicopter = airspace.AddChild("Helicopter");
    helicopter.SetLocalEuler(kTurnedRound);
    helicopter.SetLocalScale(1 / kFlightScale);
    engine::AddModel(helicopter, "victory/helicopter").SetLocalEuler(kUpright);
    helicopter.AddDisabled<Rotator>().rotateSpeed = 9;
    script.chinook = helicopter;
    script.chinookFrontRotator = AddRotor(helicopter, "FrontRotor", -kIdleSpeed);
    script.chinookBackRotator = AddRotor(helicopter, "BackRotor", kIdleSpeed);
    script.chinookCargoDoor = helicopter.FindDescendant("CargoDoor");
    script.chinookCargoDoor->SetLocalEuler(kRampDown);
    script.downwash = field.FindDescendant("Downwash")->FindInChildren<engine::ParticleSystem>();

    script.chinookClips = {AudioClip("victory/helicopter_idle"), AudioClip("victory/helicopter_flight")};
    auto& engineSound = helicopter.Add<engine::AudioSource>(script.chinookClips.front());
    engineSound.loop = true;
    engineSound.playOnActivate = true;
    script.chinookAudio = engineSound;
}

/// Sends up a rocket every `period` seconds. Each lives a little longer than that, and bursts as the next one starts.
void AddLauncher(SceneObject& fireworks, Vec3 apex, float period, std::string_view shell, engine::Light& flash)
{
    constexpr float kClimb = 12;
    const float flight = period + 0.1f;

    SceneObject& launcher = fireworks.AddChild("Launcher", apex - Vec3(0, kClimb, 0));
    engine::ParticleSettings& rocket = engine::AddEffect(launcher, "victory/rocket").settings;
    rocket.duration = period;
    rocket.lifetime = flight;
    rocket.velocity = {0, kClimb / flight, 0};

    SceneObject& burst = launcher.AddChild("Burst", {0, kClimb, 0});
    engine::AddEffect(burst, shell);
    for (auto* layer : burst.FindAllInChildren<engine::ParticleSystem>()) {
        layer->settings.duration = period;
        layer->settings.delay += flight;
    }

    auto& sounds = launcher.Add<FireworksParticleSoundSystem>();
    sounds.bornSounds = {AudioClip("victory/firework_launch_1"), AudioClip("victory/firework_launch_2")};
    sounds.dieSounds = {AudioClip("victory/firework_burst_1"), AudioClip("victory/firework_burst_2")};
    sounds.fireworksTrailSource = launcher.Add<engine::AudioSource>();
    sounds.fireworksExplodeSource = launcher.Add<engine::AudioSource>();
    sounds.fadeLight = flash;
}

SceneObject& AddFireworks(SceneObject& root)
{
    SceneObject& fireworks = root.AddChild("Fireworks");
    fireworks.SetActive(false);
    auto& flash = fireworks.AddChild("Flash", {0, 4, 12}).Add<engine::Light>(engine::Light::Kind::Point);
    flash.intensity = 1;
    flash.range = 12;
    AddLauncher(fireworks, {-6, 13, 24}, 1.3f, "victory/peony", flash);
    AddLauncher(fireworks, {6.5f, 15, 25}, 1.9f, "victory/willow", flash);
    AddLauncher(fireworks, {5, 5, 23}, 1.6f, "victory/halo", flash);
    AddLauncher(fireworks, {-5.5f, 4.5f, 22}, 2.3f, "victory/palm", flash);
    return fireworks;
}

void AddTexts(SceneObject& screen, WinSceneScript& script)
{
    script.sunRays = AddTurningRays(screen, Center(Vec2(1900), kTitleAt), 0.3f, 8);

    SceneObject& texts = AddBox(screen, "WinText");
    script.winTextGroup = texts;
    script.winTextCanvas = texts.Add<engine::UiGroup>();
    script.winTextCanvas->SetAlpha(0);
    AddImage(texts, "Shade", BottomBand(1300), "roster/shade");
    script.icon_winText = AddLabel(texts, "Title", Center(kTitleSize, kTitleAt), {}, text::kBanner);
    script.winText =
        AddLabel(texts, "Message", Bottom({kSafeWidth, 380}, {0, 520}), {}, text::kBody.Size(62).Outlined());
    script.endTextInfo =
        AddLabel(screen, "Info", Bottom({kSafeWidth, 140}, {0, 350}), caption::kAfterVictory, text::kQuiet).Object();
}

SceneObject& AddEndMenu(SceneObject& screen, SceneFader& fader)
{
    constexpr Vec2 kSize{550, 190};
    SceneObject& menu = AddBox(screen, "EndMenu", Bottom({kSafeWidth, kSize.y}, {0, 110}));
    AddButton(menu, "BaseButton", Left(kSize), Tone::Neutral, caption::kToBase, GoTo(fader, SceneName::BaseScene),
              "icons/base");
    AddButton(menu, "MapButton", Right(kSize), Tone::Go, caption::kToMap, GoTo(fader, SceneName::MapScene),
              "icons/map");
    return menu;
}

} // namespace

void BuildWinGameScene(SceneObject& root)
{
    // The helicopter hovers right of the middle, its rear rotor reaching nearly to the edge: a picture narrower than
    // the usual one turns a little to the right, by as much as it lacks, to keep the rotor whole.
    constexpr float kTurnForNarrowness = 16;
    SceneObject& camera = root.AddChild("Camera", {0, 0.25f, 0});
    camera.Add<engine::Camera>();
    camera.Add<WinSceneCameraZoom>();
    camera.Add<Follower>([&camera] {
        constexpr glm::vec2 kUsual = engine::Screen::kUsualSize;
        const float lack = std::max(1 - engine::Service<engine::Screen>().Aspect() / (kUsual.x / kUsual.y), 0.0f);
        camera.SetLocalEuler({0, kTurnForNarrowness * lack, 0});
    });

    auto& script = root.AddChild("WinScene").AddDisabled<WinSceneScript>();
    SceneObject& field = AddField(root);
    AddHelicopter(field, script);
    field.AddChild("Squad").Add<HeroSetup>().winSceneScript = script;
    script.fireworks = AddFireworks(root);

    SceneObject& screen = AddScreen(root, "Victory");
    auto& seam = screen.AddDisabled<engine::Seam>(kUnderTitle);
    AddVictoryBanner(screen);
    AddTexts(screen, script);
    // The far side of the helipad lies at the line: it comes out of the dusk there.
    AddFoldShade(screen, kUnderTitle, FoldSide::Below, 220);
    // The helicopter lands and takes off across the line: the picture folds once it is up and the texts come.
    screen.Add<Follower>([&seam, &texts = *script.winTextGroup] { seam.SetEnabled(texts.IsActive()); });
    script.winEndMenu = AddEndMenu(screen, AddSceneFader(root));
    for (const auto& later : {script.sunRays, script.winTextGroup, script.endTextInfo, script.winEndMenu}) {
        later->SetActive(false);
    }
}

} // namespace game::scenes

#include "scenes/victory/WinGameScene.h"

#include "battle/units/HeroSetup.h"
#include "core/SceneFader.h"
#include "core/effects/Rotator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "missions/FireworksParticleSoundSystem.h"
#include "missions/WinSceneScript.h"
#include "scenes/kit/Kit.h"
#include "scenes/panels/FaderPanel.h"
#include "scenes/panels/MissionCaptions.h"

namespace game::scenes {

using namespace kit;
using engine::AudioClip;
using engine::Color;
using engine::Vec3;

namespace {

/// Stands a model, whose up is +y, on the field, whose up is -z.
constexpr Vec3 kUpright{-90, 0, 0};
constexpr int kAboutY = 1;

/// The landing ground is the x-y plane of the returned object, and the squad runs along its +y.
SceneObject& AddField(SceneObject& root)
{
    SceneObject& field = root.AddChild("Field", {-0.9f, -2.4f, 11});
    field.SetLocalRotation(engine::Euler(78, 0, 0) * engine::Euler(0, 0, -20));
    engine::AddModel(field, "victory/landing_ground").SetLocalEuler(kUpright);

    auto& air = field.Add<engine::Atmosphere>();
    air.up = -engine::kForward;
    air.horizon = Color::FromHex(0xffd9a0);
    air.zenith = Color::FromHex(0x4f8fd8);
    air.shadowStart = 3;
    SceneObject& sun = field.AddChild("Sun");
    sun.SetLocalRotation(engine::LookRotation({-0.6f, 0.5f, 0.75f}));
    sun.Add<engine::Light>().color = Color::FromHex(0xffe2b4);
    return field;
}

Rotator& AddRotor(SceneObject& helicopter, std::string_view name, float idleSpeed)
{
    auto& rotor = helicopter.FindDescendant(name)->Add<Rotator>();
    rotor.rotateDir = kAboutY;
    rotor.rotateSpeed = idleSpeed;
    return rotor;
}

void AddHelicopter(SceneObject& field, WinSceneScript& script)
{
    constexpr float kIdleSpeed = 420;
    constexpr Vec3 kRampDown{-114, 0, 0};

    SceneObject& helicopter = field.AddChild("Helicopter");
    engine::AddModel(helicopter, "victory/helicopter").SetLocalEuler(kUpright);
    helicopter.AddDisabled<Rotator>().rotateSpeed = 16;
    script.chinook = helicopter;
    script.chinookFrontRotator = AddRotor(helicopter, "FrontRotor", -kIdleSpeed);
    script.chinookBackRotator = AddRotor(helicopter, "BackRotor", kIdleSpeed);
    script.chinookCargoDoor = helicopter.FindDescendant("CargoDoor");
    script.chinookCargoDoor->SetLocalEuler(kRampDown);

    script.chinookClips = {AudioClip("victory/helicopter_idle"), AudioClip("victory/helicopter_flight")};
    auto& engineSound = helicopter.Add<engine::AudioSource>(script.chinookClips.front());
    engineSound.loop = true;
    engineSound.playOnActivate = true;
    script.chinookAudio = engineSound;
}

/// Sends up a rocket every `period` seconds. Each lives a little longer than that, and bursts as the next one starts.
void AddLauncher(SceneObject& fireworks, Vec3 apex, float period, Color tint, engine::Light& flash)
{
    constexpr float kClimb = 12;
    const float flight = period + 0.1f;

    SceneObject& launcher = fireworks.AddChild("Launcher", apex - Vec3(0, kClimb, 0));
    launcher.Add<engine::ParticleSystem>(engine::ParticleSettings{.duration = period,
                                                                  .loop = true,
                                                                  .burst = 1,
                                                                  .lifetime = flight,
                                                                  .size = 0.4f,
                                                                  .color = Color::FromHex(0xfff0b0),
                                                                  .velocity = {0, kClimb / flight, 0},
                                                                  .colorOverLife = {engine::kWhite},
                                                                  .glow = 0.5f});
    launcher.AddChild("Burst", {0, kClimb, 0})
        .Add<engine::ParticleSystem>(engine::ParticleSettings{.duration = period,
                                                              .loop = true,
                                                              .delay = flight,
                                                              .burst = 110,
                                                              .maxParticles = 330,
                                                              .lifetime = {1.1f, 1.7f},
                                                              .speed = {7, 9},
                                                              .size = {0.3f, 0.5f},
                                                              .palette = {tint, tint, engine::kWhite},
                                                              .force = {0, -2, 0},
                                                              .drag = 2.2f,
                                                              .sizeOverLife = {1, 1, 0.4f},
                                                              .glow = 0.2f});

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
    AddLauncher(fireworks, {-4.5f, 11, 16}, 1.3f, Color::FromHex(0xff4f7a), flash);
    AddLauncher(fireworks, {4.5f, 12, 17}, 1.7f, color::kGold, flash);
    AddLauncher(fireworks, {1.5f, 3, 15}, 2.1f, Color::FromHex(0x7dff6a), flash);
    return fireworks;
}

void AddTexts(SceneObject& screen, WinSceneScript& script)
{
    constexpr Vec2 kTitleAt{0, 640};
    script.sunRays =
        AddImage(screen, "SunRays", Center(Vec2(1900), kTitleAt), "kit/rays", color::kGold.WithAlpha(0.5f)).Object();
    script.sunRays->Add<Rotator>().rotateSpeed = 8;

    SceneObject& texts = AddBox(screen, "WinText");
    script.winTextGroup = texts;
    script.winTextCanvas = texts.Add<engine::UiGroup>();
    script.winTextCanvas->SetAlpha(0);
    AddImage(texts, "Shade", BottomBand(1300), "roster/shade");
    script.icon_winText = AddLabel(texts, "Title", Center({kSafeWidth, 520}, kTitleAt), {}, text::kBanner);
    script.winText =
        AddLabel(texts, "Message", Bottom({kSafeWidth, 380}, {0, 520}), {}, text::kBody.Size(62).Outlined());
    script.endTextInfo =
        AddLabel(screen, "Info", Bottom({kSafeWidth, 140}, {0, 350}), caption::kAfterVictory, text::kQuiet).Object();
}

SceneObject& AddEndMenu(SceneObject& screen, SceneFader& fader)
{
    constexpr Vec2 kSize{550, 190};
    SceneObject& menu = AddBox(screen, "EndMenu", Bottom({kSafeWidth, kSize.y}, {0, 110}));
    AddButton(
        menu, "BaseButton", Left(kSize), Tone::Neutral, caption::kToBase,
        [&fader] { fader.GoToScene(SceneName::BaseScene); }, "icons/base");
    AddButton(
        menu, "MapButton", Right(kSize), Tone::Go, caption::kToMap, [&fader] { fader.GoToScene(SceneName::MapScene); },
        "icons/map");
    return menu;
}

} // namespace

void BuildWinGameScene(SceneObject& root)
{
    SceneObject& camera = root.AddChild("Camera", {0, 0.25f, 0});
    camera.Add<engine::Camera>();
    camera.Add<WinSceneCameraZoom>();

    auto& script = root.AddChild("WinScene").AddDisabled<WinSceneScript>();
    SceneObject& field = AddField(root);
    AddHelicopter(field, script);
    field.AddChild("Squad").Add<HeroSetup>().winSceneScript = script;
    script.fireworks = AddFireworks(root);

    SceneObject& screen = AddScreen(root, "Victory");
    AddTexts(screen, script);
    script.winEndMenu = AddEndMenu(screen, AddSceneFader(root));
    for (const auto& later : {script.sunRays, script.winTextGroup, script.endTextInfo, script.winEndMenu}) {
        later->SetActive(false);
    }
}

} // namespace game::scenes

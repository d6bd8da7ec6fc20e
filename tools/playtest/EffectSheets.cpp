/*
 * Plays particle effects one after another on a small stage and captures each at a fixed set of
 * frames, which go into a Sheet with their times. WriteEffectSheets sets the picture size, builds
 * the stage once and saves at the end; AddStrip steps the current World by hand, so the timing
 * does not depend on the real clock.
 */
#include "playtest/EffectSheets.h"

#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Library.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "playtest/Sheet.h"

#include <fmt/format.h>

#include <array>

namespace playtest {
namespace {

constexpr glm::ivec2 kCell{204, 272};
// Must ascend, because AddStrip only steps forward.
constexpr std::array kShownFrames{2, 4, 7, 11, 16, 24, 36, 56};

/// A chequered patch of ground whose +z is up, seen at about the angle of a battle.
engine::SceneObject& BuildStage()
{
    constexpr float kSide = 40;
    engine::SceneObject& stage = engine::World::Current().Top().AddChild("Stage");
    engine::SceneObject& eye = stage.AddChild("Camera", {0, 6.5f, -7});
    eye.SetLocalEuler({35, 0, 0});
    eye.Add<engine::Camera>();

    const auto squares = engine::Bitmap::Chequered(engine::Color::FromHex(0x7d8a62), engine::Color::FromHex(0x73805a));
    engine::SceneObject& ground = stage.AddChild("Ground", {0, -0.05f, 0});
    ground.SetLocalEuler({90, 0, 0});
    ground.SetLocalScale(kSide);
    ground.Add<engine::MeshRenderer>(engine::Mesh::Plane({{0, 0}, engine::Vec2(kSide / 2)}),
                                     engine::Material("squares", {.texture = engine::Sprite::FromPixels(squares)}));
    return stage;
}

void AddStrip(engine::Renderer& renderer, engine::SceneObject& stage, const std::string& effect, Sheet& sheet)
{
    constexpr float kFrameSeconds = 1.0f / engine::kFramesPerSecond;
    engine::SceneObject& emitter = stage.AddChild("Emitter");
    // Turns the emitter so that its +z points up from the ground.
    emitter.SetLocalEuler({-90, 0, 0});
    engine::AddEffect(emitter, effect);
    for (engine::ParticleSystem* system : emitter.FindAllInChildren<engine::ParticleSystem>()) {
        system->Play();
    }
    int frame = 0;
    for (const int shown : kShownFrames) {
        // The frame count carries over from one picture to the next: after the one at frame 2, two
        // more steps lead to the one at frame 4.
        for (; frame < shown; ++frame) {
            engine::World::Current().Step(kFrameSeconds);
        }
        sheet.Add(renderer.Capture(), fmt::format("{}<br>{:.2f} s", effect, static_cast<float>(frame) * kFrameSeconds));
    }
    // Removed before the next effect, so that leftover particles do not show in its strip.
    emitter.Destroy();
}

} // namespace

std::vector<std::filesystem::path> WriteEffectSheets(engine::Renderer& renderer, const std::string& prefix,
                                                     const std::filesystem::path& folder)
{
    engine::Service<engine::Screen>().Resize(kCell);
    engine::SceneObject& stage = BuildStage();
    Sheet sheet(kShownFrames.size());
    for (const std::string& file : engine::ListAssets("effects", ".yaml")) {
        for (const engine::Yaml& entry : engine::FindLibraryFile("effects", file)->Items()) {
            // The prefix is compared with the file and the key joined by a slash, so it can pick
            // one file's effects or a single one.
            if (const std::string name = file + "/" + entry.Key(); name.starts_with(prefix)) {
                AddStrip(renderer, stage, name, sheet);
            }
        }
    }
    stage.SetActive(false);
    return sheet.Save(folder / "effects");
}

} // namespace playtest

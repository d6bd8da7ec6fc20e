#pragma once

#include "app/Game.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "playtest/RunOptions.h"
#include "playtest/Sight.h"
#include "playtest/TemporaryFolder.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace playtest {

struct Display;

/// Something that the player set out to do cannot be done.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the player waited for never came.
class Stall : public Failure {
public:
    using Failure::Failure;
};

/// Runs the real game on a fixed step, without a screen, and plays it as a person would: every press goes through
/// the real picking, so what is covered, off the screen or disabled cannot be pressed. Points are window pixels.
class Player {
public:
    static constexpr float kPatienceSeconds = 120;

    /// Starts at the splash.
    explicit Player(RunOptions options = {});
    ~Player();

    /// If set, it is handed every frame and must run it: for those who time, draw or watch the game.
    std::function<void(const std::function<void()>& frame)> aroundFrame;

    /// The short cut for tests: a save that has come as far as that mission, and that scene loaded directly.
    /// `adjust` may change the game's state before the scene loads.
    void StartIn(std::string_view scene, int mission = 1, const std::function<void()>& adjust = {});
    /// Closes the game as the window's close button does, and starts it again.
    void Restart();

    void Step();
    void StepFor(float realSeconds);
    void Wait(float seconds);
    void Until(const std::function<bool()>& condition, std::string_view what, float seconds = kPatienceSeconds);
    /// Waits for a scene or a shown object.
    void Until(std::string_view name);
    void MoveClock(std::chrono::minutes minutes);

    /// Gives the target a few seconds to slide in or be uncovered, then fails.
    void Tap(std::string_view target);
    void Tap(const engine::SceneObject& object);
    void TapAt(engine::Vec2 point);
    bool CanTap(std::string_view target) const { return TapPoint(target).has_value(); }
    /// Where a press would reach the object right now, unless it is a control that takes none.
    static std::optional<engine::Vec2> TapPoint(const engine::SceneObject& object);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Wheel(float notches);
    void Type(const std::string& text);
    void Press(std::string_view key);

    /// The first shown object of that name; fails if there is none.
    static engine::SceneObject& Shown(std::string_view target);
    static std::string Text(std::string_view target) { return TextOf(Shown(target)); }
    /// Where the camera sees that point of the world.
    static engine::Vec2 PixelOf(engine::Vec3 worldPoint);
    /// Where the object's middle is seen, whether or not a press would reach it.
    static engine::Vec2 PixelOf(const engine::SceneObject& object);

    /// Opened at first use.
    Display& GetDisplay();
    void Shot(const std::filesystem::path& pngFile);

    const RunOptions& Options() const { return options_; }
    /// A script that repeats all that was done since the start.
    const std::string& Transcript();

private:
    void Launch(engine::Instant now);
    void RunFrame(float realSeconds);
    void Point(engine::Vec2 point, bool down);
    /// Runs a frame that belongs to the action just recorded.
    void Act();
    void Record(std::string_view line);
    void PrintHowToRepeat();
    static std::optional<engine::Vec2> TapPoint(std::string_view target);

    TemporaryFolder temporaryFolder_;
    RunOptions options_;
    std::unique_ptr<Display> display_;
    std::optional<game::Game> game_;
    /// All that was done so far, as a script, and the options that give it the same start.
    std::string transcript_;
    std::string startOptions_;
    int idleFrames_ = 0;
};

} // namespace playtest

/*
 * Drives a whole game in-process, one frame at a time, and posts input just before the frame that
 * is to read it. Launch builds the game and then sets its clock and window size; from there on the
 * frames pass through RunFrame. An input action writes its line to the transcript first and then
 * runs its frames through Act, while plain Step calls add to idleFrames_, which Record later turns
 * into one wait line. The transcript and the start options together make the command that repeats
 * a run.
 */
#include "playtest/Player.h"

#include "core/DefaultGameValues.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Picking.h"
#include "playtest/Display.h"
#include "playtest/PreparedSave.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

namespace playtest {
namespace {

using engine::Service;
using engine::Vec2;

engine::Instant ParseLocalTime(const std::string& text)
{
    // With -1, mktime works out by itself whether daylight saving applies; 0 would put summer
    // times an hour off.
    std::tm local{.tm_isdst = -1};
    std::istringstream words(text);
    if (!(words >> std::get_time(&local, "%Y-%m-%dT%H:%M"))) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a time such as 2027-01-04T09:00", text));
    }
    return engine::Instant(std::chrono::seconds(std::mktime(&local)));
}

} // namespace

Player::Player(RunOptions options) : options_(std::move(options))
{
    // The chosen folder is stored in the options, so a later Launch from Restart opens the same
    // save.
    if (options_.dataFolder.empty()) {
        options_.dataFolder = temporaryFolder_.Path();
    }
    // Both generators are seeded before Launch, so whatever the game draws while it is built
    // already follows from the seed.
    engine::RulesRandom().Seed(options_.seed);
    engine::DecorationRandom().Seed(options_.seed);
    Launch(ParseLocalTime(options_.now));
}

Player::~Player()
{
    // Exceptions count here only while one is unwinding the stack past this player; errors that
    // were merely logged also make the run a failure.
    if (options_.explainFailure && (std::uncaught_exceptions() > 0 || engine::ErrorCount() > 0)) {
        PrintHowToRepeat();
    }
}

void Player::Launch(engine::Instant now)
{
    // emplace destroys the game that was running before it builds the next one, so the two never
    // share the folder.
    game_.emplace(options_.dataFolder);
    Service<engine::Clock>().Set(now);
    Service<engine::Screen>().Resize(options_.size);
}

void Player::StartIn(std::string_view scene, int mission, const std::function<void()>& adjust)
{
    // PrepareSave writes into Values(), so start-up has to be over first. Instance is tested
    // before Values() is used.
    Until([] { return game::DefaultGameValues::Instance && game::Values().HasStarted(); }, "start-up");
    PrepareSave(mission, options_.language, options_.squadOf);
    PrepareScene(scene, mission);
    if (adjust) {
        adjust();
    }
    Service<engine::Scenes>().Load(scene);
    Step();
    startOptions_ = fmt::format(" --scene {} --mission {} --language {}", scene, mission, options_.language);
    if (options_.squadOf) {
        startOptions_ += fmt::format(" --squad-of {}", *options_.squadOf);
    }
    // What has been recorded so far only led to this start, which startOptions_ now describes, so
    // the script begins afresh from here.
    transcript_.clear();
    idleFrames_ = 0;
}

void Player::Restart()
{
    Record("restart");
    game_->Save();
    // The argument is read before Launch destroys the old game, so time goes on from where it was
    // and does not fall back to the start time in the options.
    Launch(Service<engine::Clock>().Now());
}

void Player::Step()
{
    // Counted as idle until Act says otherwise.
    ++idleFrames_;
    RunFrame(1.0f / static_cast<float>(options_.fps));
}

void Player::StepFor(float realSeconds)
{
    // The frame has a line of its own with its exact length, so it goes straight to RunFrame and
    // is not counted as idle.
    Record(fmt::format("frame {}", realSeconds));
    RunFrame(realSeconds);
}

void Player::RunFrame(float realSeconds)
{
    const auto frame = [&] { game_->Step(realSeconds); };
    aroundFrame ? aroundFrame(frame) : frame();
}

void Player::Wait(float seconds)
{
    // Rounded to whole frames: at 30 fps, 1.5 s gives 45. Zero or negative seconds run none.
    for (int frames = engine::RoundToInt(seconds * static_cast<float>(options_.fps)); frames > 0; --frames) {
        Step();
    }
}

void Player::Until(const std::function<bool()>& condition, std::string_view what, float seconds)
{
    // The condition is tested before the deadline and before each frame, so one that already holds
    // costs no frame.
    for (const double deadline = engine::UnscaledTime() + seconds; !condition(); Step()) {
        if (engine::UnscaledTime() > deadline) {
            throw Stall(fmt::format("waited {} s in {} for {}", seconds, engine::ActiveSceneName(), what));
        }
    }
}

void Player::Until(std::string_view name)
{
    Until([&] { return engine::ActiveSceneName() == name || IsShown(name); }, name);
}

void Player::MoveClock(std::chrono::minutes minutes)
{
    // The sign is written for forward moves too, as in "clock +90". No frame runs here; the game
    // meets the new time in its next one.
    Record(fmt::format("clock {:+}", minutes.count()));
    auto& clock = Service<engine::Clock>();
    clock.Set(clock.Now() + minutes);
}

std::optional<Vec2> Player::TapPoint(const engine::SceneObject& object)
{
    const bool isInterface = object.Find<engine::UiRect>() != nullptr;
    const auto point = isInterface ? engine::ReachablePointOf(object) : engine::ViewportPointOf(object);
    if (!point || !object.IsActive()) {
        return std::nullopt;
    }
    // The control found at the point may be a different one from the object asked for; if it takes
    // no input, the press would be lost.
    if (const engine::Control* control = engine::ControlAt(*point); control && !control->AcceptsInput()) {
        return std::nullopt;
    }
    return Service<engine::Screen>().ToWindow(*point);
}

std::optional<Vec2> Player::TapPoint(std::string_view target)
{
    // Several objects may share the name, so a covered one does not stop a reachable one behind it
    // in the list from being found.
    for (const engine::SceneObject* object : FindShown(target)) {
        if (const auto point = TapPoint(*object)) {
            return point;
        }
    }
    return std::nullopt;
}

void Player::Tap(std::string_view target)
{
    constexpr int kSecondsToComeInReach = 3;
    // At 30 fps this makes 90 tries with a frame after each. Those frames are idle ones, so the
    // transcript gets a wait before the tap.
    for (int frames = kSecondsToComeInReach * options_.fps; frames > 0; --frames, Step()) {
        if (const auto point = TapPoint(target)) {
            TapAt(*point);
            return;
        }
    }
    throw Failure(fmt::format("cannot tap {} in {}: it is {}", target, engine::ActiveSceneName(),
                              IsShown(target) ? "covered, off the screen or disabled" : "not shown"));
}

void Player::Tap(const engine::SceneObject& object)
{
    const auto point = TapPoint(object);
    if (!point) {
        throw Failure(fmt::format("cannot tap {}", object.Path()));
    }
    TapAt(*point);
}

void Player::TapAt(Vec2 point)
{
    // Recorded as a point, not as a name, so a replay needs no search.
    Record(fmt::format("tap {} {}", point.x, point.y));
    Point(point, true);
    Point(point, false);
}

void Player::Drag(Vec2 from, Vec2 to)
{
    constexpr int kStrokes = 6;
    constexpr int kFramesAtRest = 3;
    Record(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    // Ten frames with the pointer down: frames 0 to 6 go from start to end in sixths, and 7 to 9
    // stay at the end, so that the pointer is still when it is released.
    for (int frame = 0; frame <= kStrokes + kFramesAtRest; ++frame) {
        Point(glm::mix(from, to, std::min(static_cast<float>(frame) / kStrokes, 1.0f)), true);
    }
    Point(to, false);
}

void Player::Wheel(float notches)
{
    Record(fmt::format("wheel {}", notches));
    Service<engine::Input>().PostWheel(notches);
    Act();
}

void Player::Type(const std::string& text)
{
    Record("type " + text);
    Service<engine::Input>().PostKeystroke(text);
    Act();
}

void Player::Press(std::string_view key)
{
    using engine::Key;
    static const std::map<std::string_view, Key> keys{
        {"return", Key::Return}, {"escape", Key::Escape}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
        {"left", Key::Left},     {"right", Key::Right},   {"home", Key::Home},           {"end", Key::End}};
    // Checked before Record, so an unknown key leaves no line in the transcript.
    if (!keys.contains(key)) {
        throw Failure(fmt::format("there is no key \"{}\"", key));
    }
    Record(fmt::format("key {}", key));
    Service<engine::Input>().PostKeystroke(keys.at(key));
    Act();
}

engine::SceneObject& Player::Shown(std::string_view target)
{
    const auto found = FindShown(target);
    if (found.empty()) {
        throw Failure(fmt::format("{} is not shown in {}", target, engine::ActiveSceneName()));
    }
    return *found.front();
}

Vec2 Player::PixelOf(engine::Vec3 worldPoint)
{
    return Service<engine::Screen>().ToWindow(Vec2(engine::Camera::Main()->WorldToViewport(worldPoint)));
}

Vec2 Player::PixelOf(const engine::SceneObject& object)
{
    return Service<engine::Screen>().ToWindow(engine::ViewportPointOf(object));
}

Display& Player::GetDisplay()
{
    if (!display_) {
        display_ = std::make_unique<Display>(options_.size);
    }
    return *display_;
}

void Player::Shot(const std::filesystem::path& pngFile)
{
    GetDisplay().renderer.Screenshot(pngFile);
}

const std::string& Player::Transcript()
{
    // Recording a last line also writes out the idle frames still pending, which would otherwise
    // be missing from the script. Each call adds the line again.
    Record("# The run ends here.");
    return transcript_;
}

void Player::PrintHowToRepeat()
{
    constexpr int kMostLinesToPrint = 100;
    const std::string& script = Transcript();
    const std::string command =
        fmt::format("playtest script --seed {} --now {} --size {}x{} --fps {}{}", options_.seed, options_.now,
                    options_.size.x, options_.size.y, options_.fps, startOptions_);
    // Up to 100 lines are printed as a here-document, whose quoted END keeps the shell from
    // expanding typed text; longer scripts go to a file named after the process.
    if (std::ranges::count(script, '\n') <= kMostLinesToPrint) {
        std::cerr << "To repeat:\n" << command << " - <<'END'\n" << script << "END\n";
        return;
    }
    const std::string file = fmt::format("failure-{}.play", getpid());
    std::ofstream(file) << script;
    std::cerr << "To repeat:\n" << command << ' ' << file << '\n';
}

void Player::Point(Vec2 point, bool down)
{
    Service<engine::Input>().PostPointer(Service<engine::Screen>().PointerToViewport(point, down), down);
    Act();
}

void Player::Act()
{
    Step();
    // Step has just counted this frame as idle, but replaying the recorded action runs it anyway.
    // Record must come before Act, or idle frames still pending would be lost here.
    idleFrames_ = 0;
}

void Player::Record(std::string_view line)
{
    // 45 idle frames at 30 fps become "wait 1.5", which Wait turns back into 45.
    if (const int frames = std::exchange(idleFrames_, 0); frames > 0) {
        transcript_ += fmt::format("wait {}\n", static_cast<float>(frames) / static_cast<float>(options_.fps));
    }
    transcript_.append(line) += '\n';
}

} // namespace playtest

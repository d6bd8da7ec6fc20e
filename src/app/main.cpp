/*
 * Parses the command line, builds the window, the renderer and the game, and runs the frame loop
 * until the player quits. Each turn of the loop waits for its time, polls events, saves if asked,
 * steps the game, shows notices and draws. A FatalError is printed and also shown in a box, while
 * other standard exceptions are only printed.
 */
#include "app/Game.h"
#include "app/PictureSize.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <random>
#include <thread>

namespace {

constexpr const char* kTitle = "Brindlemark";

/// Sleeps between frames so that there are at most 30 a second.
class FramePacer {
public:
    /// Gives the seconds since the last frame began.
    float AwaitNextFrame()
    {
        // A late frame moves the due time up to now instead of keeping the debt, so one slow frame
        // is not followed by a burst of short ones.
        due_ = std::max(due_ + kFrame, Clock::now());
        std::this_thread::sleep_until(due_);
        const Clock::time_point now = Clock::now();
        // Stores the new start and takes the old one in a single step. The time is read after the
        // sleep, so oversleeping counts towards the interval.
        return std::chrono::duration<float>(now - std::exchange(began_, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kFrame = Clock::duration(std::chrono::seconds(1)) / engine::kFramesPerSecond;

    Clock::time_point began_ = Clock::now();
    // One frame back, so that the first call finds its frame already due and does not sleep. It
    // must stay below began_, which its initializer reads.
    Clock::time_point due_ = began_ - kFrame;
};

void SetIcon(engine::Window& window)
{
    constexpr int kSide = 256;
    const engine::Bitmap icon = engine::Sprite("icon").Rasterize({kSide, kSide});
    window.SetIcon(&icon.pixels.front().r, icon.size);
}

// An empty warning means that saving works or that there are no values yet, so the exit counts as
// a success.
int WarnOfUnsavedProgress(const game::Game& game)
{
    const std::string warning = game.UnsavedWarning();
    if (warning.empty()) {
        return EXIT_SUCCESS;
    }
    engine::LogError("the game closes with progress that could not be saved");
    engine::Window::ShowError(kTitle, warning);
    return EXIT_FAILURE;
}

/// Gives the exit status: a failure when the game closes with progress that could not be saved.
int Play(std::filesystem::path dataFolder, const game::GameSettings& settings,
         const engine::WindowOptions& windowOptions)
{
    std::random_device entropy;
    engine::RulesRandom().Seed(entropy());
    engine::DecorationRandom().Seed(entropy());
    // The --data-dir check refuses an empty name, so an empty path here means that the option was
    // not given.
    if (dataFolder.empty()) {
        dataFolder = engine::DataFolder::Default(kTitle);
    }

    // Locals are destroyed in reverse order, so the game goes first, then the renderer, and the
    // window last.
    engine::Window window(windowOptions);
    SetIcon(window);
    engine::Renderer renderer;
    game::Game game(dataFolder, settings);
    engine::SetConsoleLogLevel(engine::LogLevel::Info);
    // The log lives in the data folder, so this waits until the game's constructor has opened it.
    engine::LogToFile(dataFolder / "brindlemark.log");
    engine::Service<engine::AudioMixer>().OpenDevice();

    // The pacer is made after the set-up above, so the first step does not count the time that
    // loading took.
    for (FramePacer pacer;;) {
        const float seconds = pacer.AwaitNextFrame();
        const engine::Window::Requests requests = window.PollEvents();
        // The save comes before the quit check, so that the warning is asked for only after the
        // last save was tried. Going to the background saves too, but the loop goes on.
        if (requests.quit || requests.sentToBackground) {
            game.Save();
        }
        if (requests.quit) {
            return WarnOfUnsavedProgress(game);
        }
        game.Step(seconds);
        for (const std::string& notice : engine::TakeNotices()) {
            engine::Window::ShowNotice(kTitle, notice);
        }
        renderer.Draw();
        window.Present();
    }
}

} // namespace

int main(int argc, char** argv)
try {
    std::filesystem::path dataFolder;
    game::GameSettings settings;
    engine::WindowOptions window{.title = kTitle};

    CLI::App options("Brindlemark: five soldiers, a match-3 board and a great many zombies.");
    options.set_version_flag("--version", fmt::format("{} {}", kTitle, BRINDLEMARK_VERSION));
    options.add_option("--data-dir", dataFolder, "Where the saves live (default: your data folder)")
        ->check([](const std::string& folder) { return folder.empty() ? "the folder needs a name" : ""; });
    options.add_option_function<std::string>(
        "--size", [&](const std::string& size) { window.size = game::ParsePictureSize(size); },
        "The window's size, such as 540x960");
    options.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    options.add_option("--probe-host", settings.probeHost, "The host that the connectivity check asks (default: none)");
    options.add_option("--video-service-id", settings.videoServiceId, "The game's id with the rewarded-video service");
    // Fills the variables above, and leaves main at once for --version, --help or a parse error. A
    // bad --size throws std::invalid_argument, which is not one of CLI11's own errors and so
    // reaches the last handler below.
    CLI11_PARSE(options, argc, argv);

    return Play(dataFolder, settings, window);
} catch (const engine::FatalError& error) {
    fmt::print(stderr, "{}\n", error.what());
    engine::Window::ShowError(kTitle, error.what());
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}

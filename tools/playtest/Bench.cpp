#include "playtest/Bench.h"

#include "engine/platform/Log.h"
#include "playtest/BoardPlayer.h"
#include "playtest/Display.h"
#include "playtest/Player.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <numeric>

namespace playtest {
namespace {

using Frame = std::function<void()>;
using Timings = std::vector<double>;

double MillisecondsOf(const Frame& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time that all of the program's threads spent on the work, the device's among them. It depends far
/// less on what else the machine runs than the time on the clock does.
double ProcessorMillisecondsOf(const Frame& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double Rounded(double figure)
{
    return std::round(figure * 1000) / 1000;
}

double Percentile(Timings timings, std::size_t percent)
{
    std::ranges::sort(timings);
    return Rounded(timings.at((timings.size() - 1) * percent / 100));
}

/// One of the kernel's memory figures for this process.
double MiB(std::string_view figure)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == figure && status >> kibibytes) {
            return Rounded(kibibytes / 1024);
        }
    }
    throw Failure("cannot read the memory in use");
}

/// The most of the program's own memory seen: what the kernel counts without the files it maps, such as code.
/// The kernel keeps no highest mark of it, so it is looked at once a second and after each load.
class PrivateMemory {
public:
    void Look() { most_ = std::max(most_, MiB("RssAnon:")); }
    void LookEvery(int frames)
    {
        if (++frame_ % frames == 0) {
            Look();
        }
    }
    double Most() const { return most_; }

private:
    double most_ = 0;
    int frame_ = 0;
};

constexpr int kFramesBetweenLooks = 30;

void Show(Display& display)
{
    display.renderer.Draw();
    display.window.Present();
    display.renderer.Finish();
}

double EmptyFrameMs(Display& display)
{
    constexpr int kFrames = 100;
    Timings timings(kFrames);
    std::ranges::generate(timings, [&display] {
        return MillisecondsOf([&display] {
            display.renderer.DrawEmptyFrame();
            display.window.Present();
            display.renderer.Finish();
        });
    });
    return Percentile(timings, 50);
}

/// A second of the splash's three, drawn as the game draws it.
void WatchSplash(Player& player)
{
    player.aroundFrame = [&player](const Frame& frame) {
        frame();
        Show(player.GetDisplay());
    };
    player.Wait(1);
    player.aroundFrame = {};
}

/// The longest frame from the one that loads the scene to the end of its first second.
double LoadMs(Player& player, std::string_view scene, int mission, PrivateMemory& memory)
{
    Timings timings;
    player.aroundFrame = [&](const Frame& frame) {
        timings.push_back(MillisecondsOf([&] {
            frame();
            Show(player.GetDisplay());
        }));
        memory.LookEvery(kFramesBetweenLooks);
    };
    player.StartIn(scene, mission);
    player.Wait(1);
    player.aroundFrame = {};
    memory.Look();
    return Percentile(timings, 100);
}

/// The mean processor time that drawing a frame of the screen now shown takes over a few seconds.
double DrawCpuMs(Player& player)
{
    constexpr float kSeconds = 5;

    Display& display = player.GetDisplay();
    Timings drawing;
    player.aroundFrame = [&](const Frame& frame) {
        frame();
        drawing.push_back(ProcessorMillisecondsOf([&display] { Show(display); }));
    };
    player.Wait(kSeconds);
    player.aroundFrame = {};
    return Rounded(std::reduce(drawing.begin(), drawing.end()) / static_cast<double>(drawing.size()));
}

void TimeBattle(Player& player, Report& report, PrivateMemory& memory)
{
    Display& display = player.GetDisplay();
    Timings steps;
    Timings frames;
    Timings drawing;
    engine::RenderStats most;
    player.aroundFrame = [&](const Frame& frame) {
        steps.push_back(MillisecondsOf(frame));
        double wall = 0;
        drawing.push_back(ProcessorMillisecondsOf([&] { wall = MillisecondsOf([&display] { Show(display); }); }));
        frames.push_back(steps.back() + wall);
        most.triangles = std::max(most.triangles, display.renderer.Stats().triangles);
        most.drawCalls = std::max(most.drawCalls, display.renderer.Stats().drawCalls);
        memory.LookEvery(kFramesBetweenLooks);
    };
    BoardPlayer(player).PlayToEnd();
    player.aroundFrame = {};

    report["frameP50Ms"] = Percentile(frames, 50);
    report["frameP95Ms"] = Percentile(frames, 95);
    report["drawCpuMs"] = Rounded(std::reduce(drawing.begin(), drawing.end()) / static_cast<double>(drawing.size()));
    report["stepMs"] = Rounded(std::reduce(steps.begin(), steps.end()) / static_cast<double>(steps.size()));
    report["triangles"] = most.triangles;
    report["drawCalls"] = most.drawCalls;
}

/// What the process holds once the frame on screen has been drawn with every sprite rasterized afresh. Between fresh
/// starts the sprite pages fill up, and large pictures stay for some drawn frames after they were last seen; left as
/// they are, two counts could differ by several pages for no other reason.
double SettledMiB(Display& display)
{
    display.renderer.BeginSpritesAgain();
    // The device gives back what it let go of once the frames that used it are drawn.
    constexpr int kFramesToSettle = 3;
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        Show(display);
    }
    return MiB("VmRSS:");
}

/// Goes round the same few missions, so that after the first round there is nothing left to cache.
double GrowthMiB(Player& player, int missions, PrivateMemory& memory)
{
    constexpr std::array kRound{3, 40, 100, 170, 230};
    constexpr int kFramesPerPicture = 150;
    player.aroundFrame = [&player, &memory, frames = 0](const Frame& frame) mutable {
        frame();
        if (++frames % kFramesPerPicture == 0) {
            Show(player.GetDisplay());
        }
        memory.LookEvery(kFramesBetweenLooks);
    };
    const auto fight = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            player.StartIn("MissionScene", kRound.at(i % kRound.size()));
            BoardPlayer(player).PlayToEnd();
        }
        return SettledMiB(player.GetDisplay());
    };
    const double warm = fight(kRound.size());
    return Rounded(fight(missions) - warm);
}

} // namespace

void Bench(const RunOptions& options, const BenchOptions& bench, Report& report)
{
    std::optional<Player> player;
    report["firstPictureMs"] = Rounded(MillisecondsOf([&] {
        player.emplace(options).Step();
        Show(player->GetDisplay());
    }));
    report["emptyFrameMs"] = EmptyFrameMs(player->GetDisplay());
    WatchSplash(*player);

    PrivateMemory memory;
    report["firstBaseMs"] = LoadMs(*player, "BaseScene", bench.mission, memory);
    Timings changes;
    for (const char* scene : {"MapScene", "RosterScene", "ProfileScene", "DailyBonusScene", "BaseScene"}) {
        changes.push_back(LoadMs(*player, scene, bench.mission, memory));
        engine::LogInfo("{} loads in {} ms", scene, changes.back());
    }
    report["sceneChangeMs"] = Percentile(changes, 100);
    report["missionLoadMs"] = LoadMs(*player, "MissionScene", bench.mission, memory);
    TimeBattle(*player, report, memory);
    if (bench.missionsForMemory > 0) {
        report["growthMiB"] = GrowthMiB(*player, bench.missionsForMemory, memory);
    }
    // The base is timed last, so that the sprites it leaves on their pages are not counted in the battle's figures.
    LoadMs(*player, "BaseScene", bench.mission, memory);
    report["baseDrawCpuMs"] = DrawCpuMs(*player);
    report["peakMiB"] = MiB("VmHWM:");
    report["peakPrivateMiB"] = memory.Most();
}

} // namespace playtest

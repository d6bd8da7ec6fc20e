/*
 * Plays many missions in parallel and sums up their results. Sweep keeps up to `jobs` child
 * processes running; StartJob forks one, which plays its mission through FightMission and writes a
 * Tally into a pipe, and FinishJob reads that once the child has ended. A separate process keeps
 * the game's global state, and a crash, from touching other missions.
 */
#include "playtest/Sweep.h"

#include "battle/flow/ActionManager.h"
#include "core/DefaultGameValues.h"
#include "engine/platform/Log.h"
#include "engine/platform/Strings.h"
#include "missions/layouts/LayoutTable.h"
#include "missions/layouts/MissionWaves.h"
#include "playtest/BoardPlayer.h"
#include "playtest/Layouts.h"
#include "playtest/Player.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>

namespace playtest {
namespace {

using game::ActionManager;

/// What a mission's process sends back.
struct Tally {
    int layouts = 0;
    int won = 0;
    int lost = 0;
    int stalls = 0;
    int errors = 0;
};

/// Returns whether the squad went on into a laboratory.
bool Fight(Player& player, Tally& tally)
{
    const engine::Ref<ActionManager> battle = ActionManager::Instance;
    // Counted before the fight, so a layout that stalls is included though it is neither won nor
    // lost.
    ++tally.layouts;
    BoardPlayer(player).PlayToEnd();
    ++(game::Values().missionSuccess ? tally.won : tally.lost);
    // The battle reference turns empty when its scene gives way to the laboratory, so it is tested
    // before missionEnd is touched.
    player.Until([&] { return !battle || battle->missionEnd->IsActive(); }, "the result or the laboratory");
    return !battle;
}

/// Returns whether a laboratory is still to be fought, because the squad fell before its bunker.
bool FightFromSave(RunOptions options, int number, Tally& tally)
{
    // A folder serves one game at a time, and no fight may inherit another's save.
    if (!options.dataFolder.empty()) {
        options.dataFolder /= std::to_string(number);
    }
    Player player(options);
    player.StartIn("MissionScene", number);
    if (Fight(player, tally)) {
        Fight(player, tally);
    }
    return ActionManager::Instance->missionDetails->bossProp == game::BossPropName::bunker;
}

Tally FightMission(const RunOptions& options, int mission)
{
    Tally tally;
    try {
        // The tally is filled in by reference, so results from before an exception are kept. The
        // second call's answer is not needed, as it fights the laboratory itself.
        if (FightFromSave(options, mission, tally)) {
            FightFromSave(options, game::kLabOffset + mission, tally);
        }
    } catch (const Stall& stall) {
        engine::LogWarning("{}", stall.what());
        ++tally.stalls;
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
    }
    tally.errors = engine::TakeErrorCount();
    return tally;
}

struct Job {
    int mission;
    /// The end of the pipe on which its tally arrives.
    int pipe;
};

std::pair<pid_t, Job> StartJob(const RunOptions& options, int mission)
{
    std::array<int, 2> ends{};
    const pid_t process = pipe(ends.data()) == 0 ? fork() : -1;
    if (process < 0) {
        throw Failure("cannot start a process");
    }
    if (process == 0) {
        const Tally tally = FightMission(options, mission);
        // _exit skips the exit handlers and the flushing of buffers that were copied from the
        // parent, which would otherwise run or print twice.
        _exit(write(ends.back(), &tally, sizeof tally) == sizeof tally ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // With the parent's copy of the write end closed, read reports the end of the data if the
    // child dies without writing, instead of blocking.
    close(ends.back());
    return {process, {mission, ends.front()}};
}

/// A process that crashed counts as one error.
void FinishJob(const Job& job, const RunOptions& options, Report& report)
{
    Tally tally;
    if (read(job.pipe, &tally, sizeof tally) != sizeof tally) {
        tally = {.errors = 1};
    }
    close(job.pipe);

    for (const auto& [key, count] : {std::pair{"layouts", tally.layouts},
                                     {"won", tally.won},
                                     {"lost", tally.lost},
                                     {"stalls", tally.stalls},
                                     {"errors", tally.errors}}) {
        report[key] = report.value(key, 0) + count;
    }
    if (tally.stalls + tally.errors > 0) {
        engine::LogWarning("mission {0} failed; to repeat: playtest sweep --missions {0} --seed {1} --fps {2}",
                           job.mission, options.seed, options.fps);
    }
}

} // namespace

std::vector<int> ParseMissions(std::string_view list)
{
    std::vector<int> known = game::LayoutTable::Campaign().Missions();
    // Laboratories are left out, since FightMission reaches them through their missions.
    std::erase_if(known, IsLab);
    if (list.empty()) {
        return known;
    }
    std::vector<int> missions;
    for (const std::string& range : engine::Split(list, ',')) {
        const std::vector<std::string> bounds = engine::Split(range, '-');
        // The bounds need not exist themselves: with missions 1, 2 and 5, "2-4" gives just 2. A
        // single number serves as both bounds, and a reversed range such as "5-2" ends up empty
        // and fails.
        const auto first = std::ranges::lower_bound(known, std::stoi(bounds.front()));
        const auto end = std::ranges::upper_bound(known, std::stoi(bounds.back()));
        if (first >= end) {
            throw Failure("there is no mission " + range);
        }
        missions.insert(missions.end(), first, end);
    }
    return missions;
}

void Sweep(const RunOptions& options, const std::vector<int>& missions, int jobs, Report& report)
{
    std::map<pid_t, Job> running;
    for (auto next = missions.begin(); next != missions.end() || !running.empty();) {
        if (next != missions.end() && std::ssize(running) < jobs) {
            running.insert(StartJob(options, *next++));
        } else if (const auto ended = running.extract(wait(nullptr))) {
            FinishJob(ended.mapped(), options, report);
        }
    }
}

} // namespace playtest

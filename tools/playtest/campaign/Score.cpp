/*
 * Gathers the results of battles into totals and one record for each mission fought, then reports
 * and judges them. Add feeds both; WriteTo can be called at any time, as it only reads. CheckPace
 * is for the end of a campaign and throws at the first bound that is broken.
 */
#include "playtest/campaign/Score.h"

#include "playtest/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace playtest {

void Score::Add(int mission, const BattleResult& result)
{
    ++battles_;
    revives_ += result.revives;
    victoryScenes_ += result.celebrated ? 1 : 0;
    // The lookup creates the record at a mission's first battle, so missions_ holds just those
    // that were fought. A loss with one revive and then a plain win make 2 + 1 = 3 tries; after
    // that the record is closed, and replays count only in the totals above.
    if (Record& record = missions_[mission]; !record.won) {
        record.tries += 1 + result.revives;
        record.won = result.won;
    }
}

int Score::Tries(int mission) const
{
    const auto found = missions_.find(mission);
    return found == missions_.end() || found->second.won ? 0 : found->second.tries;
}

void Score::WriteTo(Report& report) const
{
    int firstTryWins = 0;
    int worstAttempts = 0;
    for (const auto& [mission, record] : missions_) {
        firstTryWins += record.IsFirstTryWin() ? 1 : 0;
        // Missions still to be won count here too.
        worstAttempts = std::max(worstAttempts, record.tries);
    }
    int mostVideos = 0;
    for (const auto& [day, videos] : videosByDay) {
        mostVideos = std::max(mostVideos, videos);
    }
    // Merges into the report: other keys that it already has stay, and these are overwritten.
    report.update(Report{{"missionReached", missionReached},
                         {"islands", islands},
                         {"victoryScenes", victoryScenes_},
                         {"battles", battles_},
                         {"firstTryWins", firstTryWins},
                         {"worstAttempts", worstAttempts},
                         {"revives", revives_},
                         {"days", days},
                         {"mostVideosInADay", mostVideos},
                         {"stalls", stalls}});
    // The key is left out unless the player gave up, so its presence alone tells.
    if (stuckAt) {
        report["stuckAt"] = *stuckAt;
    }
}

void Score::CheckPace() const
{
    constexpr int kGentleMissions = 5;
    constexpr std::ptrdiff_t kFewestFirstTryPercent = 60;
    constexpr std::ptrdiff_t kMostFirstTryPercent = 95;
    constexpr int kMostBattles = 800;
    constexpr int kMostDays = 120;
    constexpr int kVictoryScenes = 4;

    if (victoryScenes_ != kVictoryScenes) {
        throw Failure(fmt::format("{} of {} victory scenes are shown", victoryScenes_, kVictoryScenes));
    }
    const auto records = std::views::values(missions_);
    // The map is sorted by mission number, so these are the five lowest that were fought, in
    // whatever order that happened. With fewer than five, all of them are checked.
    if (!std::ranges::all_of(records | std::views::take(kGentleMissions), &Record::IsFirstTryWin)) {
        throw Failure("one of the first missions takes a second try");
    }
    const auto wins = std::ranges::count_if(records, &Record::IsFirstTryWin);
    const auto all = std::ssize(missions_);
    // Multiplied out to avoid the rounding of an integer division. Both bounds are allowed: of 50
    // missions, 30 to 47 may be won at the first try.
    if (100 * wins < kFewestFirstTryPercent * all || 100 * wins > kMostFirstTryPercent * all) {
        throw Failure(fmt::format("{} of {} missions are won at the first try", wins, all));
    }
    if (battles_ > kMostBattles || days > kMostDays) {
        throw Failure(fmt::format("the campaign takes {} battles and {} days", battles_, days));
    }
}

} // namespace playtest

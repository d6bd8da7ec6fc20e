/*
 * Checks that stamps and local times stand for the right instants in zones on either side of UTC,
 * and that a run of days ends by the local calendar. The zone is set through InZone, which changes
 * TZ for the whole process until its scope ends.
 */
#include "core/TimeStamp.h"

#include "core/StartedGame.h"

#include <cstdlib>
#include <ctime>

namespace game {
namespace {

using namespace std::chrono;
using RunOfDays = StartedGame;

/// Puts the process into a time zone for a while.
class InZone {
public:
    explicit InZone(const char* zone)
    {
        if (const char* const old = std::getenv("TZ")) {
            // Copied, since the pointer from getenv may go stale once setenv runs.
            old_ = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone()
    {
        old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

// POSIX counts offsets westwards, so ICT-7 is seven hours ahead of UTC.
constexpr const char* kBangkok = "ICT-7";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

TEST(TimeStamp, HoldsTheSameInstantInEveryZone)
{
    const engine::Instant instant = sys_days(2020y / 1 / 1);
    for (const char* zone : {kBangkok, kNewYork}) {
        const InZone inZone(zone);
        EXPECT_EQ(ToStamp(instant), "-8586237700854775808");
        EXPECT_EQ(FromStamp("-8586237700854775808"), instant);
        EXPECT_EQ(year_month_day(floor<days>(ToLocal(FromStamp(kNever)))).year(), 1702y);
        EXPECT_EQ(FromStamp("diedAbove"), FromStamp(kNever));
    }
    const InZone inZone(kBangkok);
    EXPECT_EQ(FromStamp("637134336000000000"), instant - 7h) << "a stamp of no kind is the time on the wall";
}

TEST(TimeStamp, LocalTimeFollowsSummerTime)
{
    const InZone inZone(kNewYork);
    const local_days change(2027y / 3 / 14);
    // The clocks skip from 2:00 to 3:00 that night, so 1:00 to 4:00 lasts two hours.
    EXPECT_EQ(FromLocal(change + 4h) - FromLocal(change + 1h), 2h);
    EXPECT_EQ(ToLocal(FromLocal(change + 4h)), change + 4h);
}

TEST_F(RunOfDays, EndsAfterAWholeLocalDayWithoutPlay)
{
    const local_days saturday(2027y / 3 / 13);
    for (const char* zone : {kBangkok, kNewYork}) {
        const InZone inZone(zone);
        // From Saturday's midnight, 47:59 is Sunday 23:59 and 48:01 is Monday 00:01, after a whole
        // Sunday without play. In New York that Sunday has 23 hours, so counting 24 elapsed hours
        // would not do.
        for (const auto& [later, run] : {std::pair(47h + 59min, 3), std::pair(48h + 1min, 0)}) {
            Values().consecutiveDays = 3;
            Values().playedLastUpdate = ToStamp(FromLocal(saturday + 23h + 59min));
            SaveAndRestart(FromLocal(saturday + later));
            EXPECT_EQ(Values().consecutiveDays, run) << zone;
        }
    }
}

} // namespace
} // namespace game

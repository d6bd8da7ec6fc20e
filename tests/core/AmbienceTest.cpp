#include "core/Ambience.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace game {
namespace {

constexpr float kFrame = 1.0f / 30;

std::vector<engine::AudioClip> Takes(int count)
{
    std::vector<engine::AudioClip> takes;
    for (int take = 1; take <= count; ++take) {
        takes.emplace_back("calls/test_" + std::to_string(take));
    }
    return takes;
}

// Over an hour, for few and many takes: no take starts again within a minute, every take is heard, calls are spread
// over the whole of both ears, and they come often enough to be heard several times a minute.
TEST(Ambience, NoCallComesBackWithinAMinuteAndAllAreHeard)
{
    constexpr float kHour = 3600;
    for (const int takes : {1, 4, 16}) {
        SCOPED_TRACE(takes);
        engine::Random random(takes);
        AmbienceSchedule schedule(Takes(takes), random);
        std::map<std::string, float> lastStart;
        int calls = 0;
        float leftmost = 0;
        float rightmost = 0;
        for (float now = 0; now < kHour; now += kFrame) {
            const std::optional<AmbientCall> call = schedule.Advance(kFrame);
            if (!call) {
                continue;
            }
            ++calls;
            if (const auto last = lastStart.find(call->clip.Name()); last != lastStart.end()) {
                EXPECT_GE(now - last->second, AmbienceSchedule::kSecondsBeforeARepeat - kFrame) << call->clip.Name();
            }
            lastStart[call->clip.Name()] = now;
            leftmost = std::min(leftmost, call->pan);
            rightmost = std::max(rightmost, call->pan);
            EXPECT_GT(call->volume, 0.4f);
            EXPECT_LE(call->volume, 1);
        }
        EXPECT_EQ(lastStart.size(), static_cast<std::size_t>(takes));
        // Each take is free once a minute, and the schedule takes most of those chances.
        EXPECT_GT(calls, takes * 60 / 2);
        EXPECT_LE(calls, takes * 60);
        EXPECT_LT(leftmost, -0.6f);
        EXPECT_GT(rightmost, 0.6f);
    }
}

// A call that falls due while every voice is busy waits for one and is not lost; a location without calls has none.
TEST(Ambience, ADueCallWaitsForAVoice)
{
    engine::Random random(3);
    AmbienceSchedule schedule(Takes(2), random);
    int heldBack = 0;
    for (float now = 0; now < AmbienceSchedule::kSecondsBeforeARepeat; now += kFrame) {
        heldBack += schedule.Advance(kFrame, false) ? 1 : 0;
    }
    EXPECT_EQ(heldBack, 0);
    EXPECT_TRUE(schedule.Advance(kFrame));

    AmbienceSchedule silent({}, random);
    for (float now = 0; now < AmbienceSchedule::kSecondsBeforeARepeat; now += kFrame) {
        ASSERT_FALSE(silent.Advance(kFrame));
    }
}

// The same seed gives the same calls at the same times and places, so a recorded run can be repeated.
TEST(Ambience, TheSameSeedSchedulesTheSameCalls)
{
    const auto schedule = [](std::uint64_t seed) {
        engine::Random random(seed);
        AmbienceSchedule ambience(Takes(8), random);
        std::vector<std::tuple<int, std::string, float>> calls;
        for (int frame = 0; frame < 30 * 180; ++frame) {
            if (const auto call = ambience.Advance(kFrame)) {
                calls.emplace_back(frame, call->clip.Name(), call->pan);
            }
        }
        return calls;
    };
    EXPECT_EQ(schedule(5), schedule(5));
    EXPECT_NE(schedule(5), schedule(6));
}

} // namespace
} // namespace game

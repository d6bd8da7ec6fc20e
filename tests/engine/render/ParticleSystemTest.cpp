/*
 * Runs particle systems in a stepped world and checks how many particles live, whether the system
 * plays, and where particles are. The expected numbers rest on a step of an eighth of a second: at
 * a speed of 8 a particle moves 1 per step.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/WorldTest.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

class Particles : public WorldTest {
protected:
    SceneObject& emitter_ = NewObject("emitter");
};

TEST_F(Particles, ABurstWaitsForItsDelayPlaysOutAndReplaysOnActivation)
{
    auto& system = emitter_.Add<ParticleSystem>(
        ParticleSettings{.duration = 0.1f, .delay = 0.3f, .burst = 20, .maxParticles = 10, .lifetime = 1});
    for (int round = 0; round < 2; ++round) {
        // Two steps make 0.25 s, short of the delay. The burst comes on the third, cut from 20 to
        // 10 by the maximum, and its particles end on the eleventh.
        Step(2);
        EXPECT_EQ(system.ParticleCount(), 0);
        Step(8);
        EXPECT_EQ(system.ParticleCount(), 10);
        EXPECT_TRUE(system.IsPlaying());
        Step(1);
        EXPECT_FALSE(system.IsPlaying());
        emitter_.SetActive(false);
        emitter_.SetActive(true);
    }
}

TEST_F(Particles, ALoopRunsInGameTimeUntilStoppedAndLeavesTheRulesRandomAlone)
{
    // A copy taken before anything is emitted; the last line draws from both, and they agree only
    // if the particles took nothing from the rules' generator.
    Random untouched = RulesRandom();
    auto& system = emitter_.Add<ParticleSystem>(ParticleSettings{.loop = true, .rate = 4, .lifetime = {8, 9}});
    Step(16);
    EXPECT_EQ(system.ParticleCount(), 8);
    SetTimeScale(0);
    Step(8);
    SetTimeScale(1);
    system.Stop();
    Step(8);
    EXPECT_EQ(system.ParticleCount(), 8);
    EXPECT_EQ(RandomInt(0, 1 << 30), untouched.Int(0, 1 << 30));
}

TEST_F(Particles, WorldParticlesStayBehindAndCanBeRewritten)
{
    emitter_.SetLocalPosition({5, 0, 0});
    auto& system =
        emitter_.Add<ParticleSystem>(ParticleSettings{.burst = 2, .worldSpace = true, .velocity = {0, 8, 0}});
    Step(1);
    emitter_.SetLocalPosition({9, 0, 0});
    // Particles are removed by the next step once no lifetime remains.
    system.Particles().front().remainingLifetime = 0;
    system.Particles().back().position.z = 3;
    Step(1);
    ASSERT_EQ(system.ParticleCount(), 1);
    EXPECT_EQ(system.Particles().front().position, Vec3(5, 1, 3));
}

} // namespace
} // namespace engine

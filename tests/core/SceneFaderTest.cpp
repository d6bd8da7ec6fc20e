/*
 * Drives the scene fader through scenes that contain nothing else, and checks what a change of
 * scene saves, which music it starts and how the fade into battle is timed. Loading a scene builds
 * its own fader and stores it in the shared fader reference, so each GoTo uses the one of the
 * current scene.
 */
#include "core/StartedGame.h"
#include "core/Volume.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "scenes/panels/FaderPanel.h"

namespace game {
namespace {

/// Every scene holds nothing but its fader.
class SceneChange : public StartedGame {
protected:
    void SetUp() override
    {
        Start();
        std::vector<engine::SceneDefinition> bare;
        // Covers the scenes by number, which relies on DailyBonusScene being the last value of
        // SceneName.
        for (int scene = 0; scene <= static_cast<int>(SceneName::DailyBonusScene); ++scene) {
            bare.push_back({std::string(NameOf(static_cast<SceneName>(scene))),
                            [this](engine::SceneObject& root) { fader = scenes::AddSceneFader(root); }});
        }
        engine::Service<engine::Scenes>().Define(bare);
        engine::Service<engine::Scenes>().Load("MapScene");
        Step();
    }

    /// Gives the music that plays there.
    std::string GoTo(SceneName scene)
    {
        fader->GoToScene(scene);
        Step();
        EXPECT_TRUE(InScene(scene));
        return Values().gameMusicSource->clip.Name();
    }

    engine::Ref<SceneFader> fader;
};

TEST_F(SceneChange, HeroesAreWrittenOnlyWhenLeavingAScreenThatEditsThem)
{
    Values().gold = 444;
    const HeroPtr hero = Values().FindHero(2);
    hero->xp = 55;
    hero->MarkChanged();
    EXPECT_EQ(GoTo(SceneName::RosterScene), "music/briefing");
    // Leaving the map stores the stats but not the hero, who keeps his mark of 1. Leaving the
    // roster screen next is what writes him.
    EXPECT_EQ(hero->willpower, 1);
    EXPECT_FALSE(Values().statsChanges);
    EXPECT_EQ(GoTo(SceneName::MapScene), "music/main");
    EXPECT_EQ(GoTo(SceneName::WinGameScene), "music/victory");
    EXPECT_THROW(fader->GoToScene("Nowhere"), std::invalid_argument);
    EXPECT_EQ(Values().goBack, "MapScene");

    Start();
    EXPECT_EQ(Values().gold, 444);
    EXPECT_EQ(Values().FindHero(2)->xp, 55);
}

TEST_F(SceneChange, TheBattleIsEnteredBehindAFadeThatTakesTheMusicWithIt)
{
    const auto level = [] { return engine::Service<engine::AudioMixer>().Level(kMusicLevel); };
    fader->GoToScene(SceneName::MissionScene);
    // After 14 frames the old scene is still there, nearly silent; after 22 the battle is loaded
    // under the cover image; by 52 the image is gone and the music is back at full level.
    Step(14);
    EXPECT_TRUE(InScene(SceneName::MapScene) && fader->missionImage->IsActive());
    EXPECT_LT(level(), -30);
    Step(8);
    EXPECT_TRUE(InScene(SceneName::MissionScene) && fader->img->IsActive());
    Step(30);
    EXPECT_FALSE(fader->img->IsActive());
    EXPECT_EQ(level(), 0);
}

} // namespace
} // namespace game

/*
 * Opens the options from the squad set-up and from the boards, changes settings by tapping, and
 * checks both the stored values and what the engine does with them. Opening the menu stops time
 * and holds a board; each way of closing it must bring back the chosen game speed, the board's
 * state and the panel that was open before. Settings are also read again after a restart, which
 * shows that they were saved.
 */
#include "battle/flow/ActionManager.h"
#include "battle/flow/SceneSetter.h"
#include "board/PuzzleManager.h"
#include "core/DefaultGameValues.h"
#include "core/GameLocations.h"
#include "core/Volume.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/scene/Time.h"
#include "engine/ui/Picking.h"
#include "missions/SquadSetup.h"
#include "missions/layouts/MissionWaves.h"
#include "playtest/Layouts.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using playtest::IsShown;
using playtest::Player;

TEST(Options, EverySettingTakesEffectAndSurvivesARestart)
{
    Player player;
    player.StartIn("RosterScene", 12);
    player.Tap("OptionsButton");
    EXPECT_EQ(engine::TimeScale(), 0);
    EXPECT_FALSE(IsShown("TutorialOption"));
    // A tap on a slider lands in its middle, which sets about 0.5. The two boxes start ticked, so
    // one tap each switches them off, and Speed1 stands for 1.25.
    for (const char* control : {"SoundSlider", "MusicSlider", "AmbienceSlider", "Shadows0", "Scenery1",
                                "CameraEffectsBox", "ReminderBox", "Speed1", "CloseOptions"}) {
        player.Tap(control);
    }
    EXPECT_EQ(engine::TimeScale(), 1.25f);

    // Fetches the values and the mixer inside the call, so the same checks can run on the game
    // before and after the restart. The ambience level has to match the stored volume converted to
    // decibels.
    const auto expectSettings = [] {
        const DefaultGameValues& values = Values();
        for (const float volume : {values.gameVolume, values.gameMusic, values.gameAmbience}) {
            EXPECT_NEAR(volume, 0.5f, 0.02f);
        }
        EXPECT_EQ(engine::Service<engine::AudioMixer>().ListenerVolume(), values.gameVolume);
        EXPECT_EQ(engine::Service<engine::AudioMixer>().Level(kAmbienceLevel), Decibels(values.gameAmbience));
        EXPECT_EQ(engine::QualityLevel(), 0);
        EXPECT_EQ(values.gameScenery, 1);
        EXPECT_EQ(values.gameWeather, 0);
        EXPECT_EQ(values.invNotice, 0);
        EXPECT_EQ(values.gameSpeed, 1.25f);
    };
    expectSettings();
    EXPECT_EQ(engine::Service<engine::AudioMixer>().Level(kMusicLevel), Decibels(Values().gameMusic));
    player.Restart();
    player.Until("BaseScene");
    expectSettings();
}

TEST(Options, LowSceneryAndNoCameraEffectsThinTheBattlefield)
{
    for (const bool thinned : {false, true}) {
        Player player;
        player.StartIn("RosterScene", 4);
        if (thinned) {
            for (const char* control :
                 {"OptionsButton", "Scenery0", "CameraEffectsBox", "ReminderBox", "CloseOptions"}) {
                player.Tap(control);
            }
        }
        player.Tap("StartButton");
        // With the reminder still on, a question comes between the start button and the mission.
        // In the thinned round its box was unticked, so the mission must load without that step.
        if (!thinned) {
            player.Tap("GoOnButton");
        }
        player.Until("MissionScene");
        player.Wait(1);
        std::vector<bool> effectsOn;
        for (const auto& panel : ActionManager::Instance->sceneBoards) {
            const auto& ground = panel->Child(SceneSetter::kGround).Get<SceneSetter>();
            EXPECT_NE(ground.middleProps->IsSwitchedOn(), thinned);
            for (const auto& effect : ground.animatedProps) {
                effectsOn.push_back(effect->IsSwitchedOn());
            }
        }
        // Each() also passes on an empty list, so the list is required to hold something;
        // otherwise a battlefield without animated props would prove nothing.
        EXPECT_THAT(effectsOn, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(!thinned)));
    }
}

TEST(Options, TheSporesFollowTheCameraEffectsBoxEvenIfItWasOffAtTheStart)
{
    Player player;
    player.StartIn("MissionScene", 15, [] {
        Values().gameWeather = 0;
        playtest::GenerateLayout(kLabOffset + 15);
    });
    ASSERT_TRUE(ActionManager::Instance->Location().addSpores);
    player.Tap("OptionsButton");
    // The box starts unticked here, so the first tap switches the spores on and the second
    // switches them off. They must therefore exist even if the battle began without them.
    for (const bool on : {true, false}) {
        player.Tap("CameraEffectsBox");
        EXPECT_EQ(ActionManager::Instance->flyingSpores->IsSwitchedOn(), on);
    }
}

TEST(Options, TheLanguageAndTheTutorialSwitchAreKept)
{
    Player player;
    player.StartIn("RosterScene", 1);
    player.Tap("OptionsButton");
    // The language in use can't be chosen again. After the change to German its button becomes
    // free, and the menu's own labels switch while it is open.
    EXPECT_FALSE(player.CanTap("Language_en"));
    player.Tap("Language_de");
    EXPECT_NE(Player::Text("CloseOptions"), "Continue");
    EXPECT_TRUE(player.CanTap("Language_en"));
    player.Tap("Tutorial1");
    player.Tap("CloseOptions");

    player.Restart();
    player.Until("BaseScene");
    EXPECT_EQ(Values().Language(), LanguageType::de);
    EXPECT_TRUE(Values().InTutorial());
}

TEST(Options, TheSquadSetUpGetsBackThePanelThatWasOpen)
{
    Player player;
    player.StartIn("RosterScene", 12);
    const auto visitOptions = [&player] {
        player.Tap("OptionsButton");
        player.Tap("CloseOptions");
    };
    // The editor has been opened and closed by now, so the options must bring back the roster that
    // was open last, not the editor.
    visitOptions();
    player.Tap("EditSquadButton");
    player.Tap("EditButton");
    player.Tap("CloseEditor");
    visitOptions();
    EXPECT_TRUE(SquadSetup::Instance->squadRoster->IsSwitchedOn());
    EXPECT_FALSE(SquadSetup::Instance->editHero->IsSwitchedOn());

    // With no panel open there is nothing to give back. Going in and out twice must still work and
    // leave time running.
    SquadSetup::Instance->groupOpen = nullptr;
    visitOptions();
    visitOptions();
    EXPECT_FALSE(IsShown("CloseOptions"));
    EXPECT_EQ(engine::TimeScale(), Values().gameSpeed);
}

TEST(Options, ABoardIsHeldAndLetGoHoweverTheyClose)
{
    for (const char* scene : {"MissionScene", "DailyBonusScene"}) {
        SCOPED_TRACE(scene);
        Player player;
        player.StartIn(scene, 12);
        // Compared as a string_view, because two const char pointers would be compared by address
        // and not by their text.
        if (scene == std::string_view("DailyBonusScene")) {
            player.Tap("GotItButton");
        }
        player.Until([&] { return player.CanTap("OptionsButton"); }, "the board");
        PuzzleManager& board = *PuzzleManager::Instance;

        player.Tap("OptionsButton");
        EXPECT_EQ(board.state, GameState::OptionsMenu);
        EXPECT_FALSE(IsShown("SceneryOption"));
        player.Tap("CloseOptions");
        EXPECT_EQ(board.state, GameState::None);

        player.Tap("OptionsButton");
        player.Tap("Shadows0");
        // The second way out: the board is handed the options' own object instead of a tap on the
        // close button. The shadows chosen just before must still apply.
        board.ButtonSelected(Player::Shown("OptionsMenu"));
        EXPECT_EQ(board.state, GameState::None);
        EXPECT_EQ(engine::TimeScale(), Values().gameSpeed);
        EXPECT_EQ(engine::QualityLevel(), 0);
    }
}

TEST(Options, AWideWindowShowsTheLanguagesInAWindowOfTheirOwnBesideEveryRowOfTheSettings)
{
    Player player;
    // The first missions show the most rows: the tutorial's too.
    player.StartIn("RosterScene", 1);
    player.Tap("OptionsButton");
    ASSERT_TRUE(IsShown("TutorialOption"));
    auto& screen = engine::Service<engine::Screen>();
    // True if the languages are the last two rows of the given window, heading first. The count is
    // tested first, so that a shorter window never leads to a negative index.
    const auto languagesIn = [](std::string_view window) {
        const engine::SceneObject& rows = *Player::Shown(window).FindChild("Rows");
        const int count = rows.ChildCount();
        return count >= 2 && rows.Child(count - 2).Name() == "Languages" &&
               rows.Child(count - 1).Name() == "LanguageButtons";
    };
    const engine::Rect narrowSettings = engine::ViewportBoundsOf(Player::Shown("Settings"));
    EXPECT_TRUE(languagesIn("Settings"));

    // This wide, low window makes the screen fold, which moves the languages out of the settings
    // into a window of their own.
    screen.Resize({720, 405});
    player.Wait(0.1f);
    EXPECT_TRUE(screen.IsFolded());
    EXPECT_TRUE(languagesIn("LanguageWindow"));
    const engine::Rect settings = engine::ViewportBoundsOf(Player::Shown("Settings"));
    for (const engine::SceneObject* row : Player::Shown("Settings/Rows").Children()) {
        // Hidden rows are skipped. For the others both corners must lie within the window, which
        // means that no row is cut off at this height.
        if (row->IsActive()) {
            const engine::Rect bounds = engine::ViewportBoundsOf(*row);
            EXPECT_TRUE(settings.Contains(bounds.min) && settings.Contains(bounds.max)) << row->Name();
        }
    }
    player.Tap("Language_de");
    EXPECT_EQ(Values().Language(), LanguageType::de);

    // Back at the usual size, the languages must return to the settings, and the window must have
    // exactly the bounds it had before.
    screen.Resize(engine::Screen::kUsualSize);
    player.Wait(0.1f);
    EXPECT_FALSE(IsShown("LanguageWindow"));
    EXPECT_TRUE(languagesIn("Settings"));
    EXPECT_EQ(engine::ViewportBoundsOf(Player::Shown("Settings")), narrowSettings);
}

} // namespace
} // namespace game

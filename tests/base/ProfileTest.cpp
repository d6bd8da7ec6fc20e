/*
 * Plays the profile page and its goals through a simulated player and compares the screen with the
 * game's values. A test starts a scene with StartIn, some shaping Values() in its callback, then
 * taps objects by name. Test and game share Values(), so a test can also read or change it in
 * mid-play. Where a test is about what is kept, it goes through LeaveAndRestart before its last
 * checks; without that they would only show values that had never been through a restart.
 */
#include "base/GameGoals.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Picking.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using playtest::FindShown;
using playtest::IsShown;
using playtest::Player;

// Needs a scene with BaseButton in reach and ends in BaseScene, so a caller can look at the base's
// own buttons straight afterwards.
void LeaveAndRestart(Player& player)
{
    player.Tap("BaseButton");
    player.Until("BaseScene");
    player.Restart();
    player.Until("BaseScene");
}

void Rename(Player& player, const std::string& name)
{
    player.Tap("NameField");
    // Clears the old name one letter at a time. Twenty presses are enough for the names used here,
    // but a longer one would keep its beginning and the new name would be added to it.
    for (int letter = 0; letter < 20; ++letter) {
        player.Press("backspace");
    }
    // An empty name types nothing, so the field is confirmed while empty.
    if (!name.empty()) {
        player.Type(name);
    }
    player.Press("return");
}

TEST(Profile, TheNameInCapitalsAndTheUniformAreKept)
{
    Player player;
    player.StartIn("ProfileScene", 3);
    Rename(player, "Zoë <b>");
    // With n skins this taps n + 1 times: one full round back to the start and one step more,
    // which makes skin 1 when the start is 0.
    for (std::size_t tap = 0; tap <= Squad().heroSkins.size(); ++tap) {
        player.Tap("SkinButton");
    }
    LeaveAndRestart(player);
    EXPECT_EQ(Values().playerName, "ZOË <B>");
    EXPECT_EQ(Values().playerSkin, 1);
}

TEST(Profile, ANewLanguageShowsAtOnceAndIsKeptWithANameInItsScript)
{
    struct Case {
        const char* button;
        const char* typed;
        const char* kept;
    };
    // Cyrillic has capitals, so the kept name differs from the typed one; Thai and Japanese have
    // none and must come through unchanged.
    for (const Case& test : {Case{"Language_ru", "Пётр", "ПЁТР"}, Case{"Language_th", "น้ำผึ้ง", "น้ำผึ้ง"},
                             Case{"Language_ja", "山田ゆうジ", "山田ゆうジ"}}) {
        SCOPED_TRACE(test.button);
        Player player;
        player.StartIn("BaseScene", 12);
        const std::string english = Player::Text("MapButton");
        for (const char* button : {"OptionsButton", test.button, "CloseOptions"}) {
            player.Tap(button);
        }
        const std::string translated = Player::Text("MapButton");
        // Without this check the comparison after the restart would also pass if the language had
        // never changed.
        EXPECT_NE(translated, english);

        player.Tap("ProfileButton");
        player.Until("ProfileScene");
        Rename(player, test.typed);
        LeaveAndRestart(player);
        EXPECT_EQ(Player::Text("MapButton"), translated);
        EXPECT_EQ(Values().playerName, test.kept);
        EXPECT_EQ(Player::Text("ProfileButton"), test.kept);
    }
}

TEST(Profile, OnlyNamesThatTheGameChoseFollowTheLanguage)
{
    Player player;
    player.StartIn("RosterScene", 12, [] {
        Values().playerName = "PLAYERNAME";
        Values().FindHero(1)->heroName = "MINE";
        Values().FindHero(1)->MarkChanged();
    });
    // Two languages in a row: the names must also follow from German to Russian, not just away
    // from the language of the start.
    for (const char* button : {"OptionsButton", "Language_de", "Language_ru", "CloseOptions"}) {
        player.Tap(button);
    }
    // Asked for after the last switch, so that it is the class name in the language now set.
    const std::string gunner = Constants::classNames.Text(ClassType::gunner);
    EXPECT_THAT(Player::Text("Slots/Slot0"), testing::HasSubstr(gunner));

    LeaveAndRestart(player);
    EXPECT_EQ(Values().FindHero(0)->heroName, gunner);
    EXPECT_EQ(Values().FindHero(1)->heroName, "MINE");
    EXPECT_EQ(Player::Text("ProfileButton"), "НОВИЧОК");
}

TEST(Profile, OnlyEnglishAndThaiHaveANameForTheNameless)
{
    Player player;
    player.StartIn("ProfileScene", 3);
    for (const auto& [language, name] :
         {std::pair{LanguageType::en, "PLAYERNAME"}, {LanguageType::th, "ชื่อผู้เล่น"}, {LanguageType::ru, ""}}) {
        // Set directly, without the options menu, so the name on the field is still the one from
        // the pass before; Rename deletes it first.
        Values().gameLanguage = static_cast<int>(language);
        Rename(player, "");
        EXPECT_EQ(Values().playerName, name);
    }
}

TEST(Profile, TypingReplacesANameThatTheGameChoseButAddsToThePlayersOwn)
{
    // A default name gives way to the typed letter even in German, an empty one simply receives
    // it, and the player's own EV becomes EVA.
    for (const auto& [before, after] : {std::pair{"PLAYERNAME", "A"}, {"", "A"}, {"EV", "EVA"}}) {
        Player player;
        player.StartIn("BaseScene", 3, [before] {
            Values().ApplyLanguage(LanguageType::de);
            // Set after ApplyLanguage, so that nothing the change of language does to names can
            // replace it.
            Values().playerName = before;
        });
        player.Tap("ProfileButton");
        player.Until("ProfileScene");
        // Rename would not do here: its backspaces would empty the field and hide whether typing
        // replaces or adds.
        player.Tap("NameField");
        player.Type("a");
        player.Press("return");
        EXPECT_EQ(Values().playerName, after);
    }
}

TEST(Profile, TheCareerNamesTheFirstOfEqualHeroesAndCapsRankAndBar)
{
    Player player;
    player.StartIn("ProfileScene", 12, [] {
        DefaultGameValues& values = Values();
        values.playerLevel = 120;
        // One point past what the next level needs, where an uncapped bar would show more than
        // 100%.
        values.playerXP = values.nextLevelXP + 1;
        // Defeats are the missions attempted but not completed, so this gives 3 whatever number
        // was completed.
        values.missionsAttempted = values.missionsCompleted + 3;
        // Heroes 2 and 3 tie at 50 missions, and the check below expects the earlier one.
        values.playerRoster.at(2)->missions = values.playerRoster.at(3)->missions = 50;
    });
    EXPECT_EQ(Player::Text("Titles/Rank"), Constants::rankName.Text(9));
    EXPECT_EQ(Player::Text("LevelPercent"), "100%");
    EXPECT_EQ(Player::Text("Defeats/Value"), "3");
    EXPECT_EQ(Player::Text("MostUsed/Value"), Values().playerRoster.at(2)->heroName);
}

TEST(Profile, TheCareerOfAnEmptyRosterNamesNobody)
{
    Player player;
    player.StartIn("ProfileScene", 12, [] {
        Values().missionsAttempted = 11;
        Values().playerRoster.clear();
    });
    EXPECT_EQ(Player::Text("Strongest/Value"), "-");
    EXPECT_EQ(Player::Text("MostUsed/Value"), "-");
}

TEST(Profile, ATutorialThatHasMovedOnLocksNothing)
{
    Player player;
    player.StartIn("ProfileScene", 1, [] {
        Values().gameTutorials = 1;
        Values().currentTutorial = 6;
    });
    EXPECT_EQ(Player::Text("Strongest/Value"), "-");
    player.Tap("BaseButton");
    player.Until("BaseScene");
}

TEST(Profile, AWideWindowFoldsTheCardBesideAViewAsTallAndTurnsBackWhole)
{
    Player player;
    player.StartIn("ProfileScene", 30);
    auto& screen = engine::Service<engine::Screen>();
    // Measures afresh at each call, so the same target can be compared before and after the window
    // changes.
    const auto boundsOf = [](std::string_view target) { return engine::ViewportBoundsOf(Player::Shown(target)); };
    const auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
        return outer.Contains(inner.min) && outer.Contains(inner.max);
    };
    const std::vector<std::string> parts{"BaseButton", "ProfileScreen/View", "Career/Match"};
    // Taken before the window changes; the last loop compares against these by index, so the order
    // of parts matters.
    std::vector<engine::Rect> narrow;
    for (const std::string& part : parts) {
        narrow.push_back(boundsOf(part));
    }

    screen.Resize({720, 405});
    player.Wait(0.1f);
    // Has to stop the test on failure, because the fold line is dereferenced below.
    ASSERT_TRUE(screen.IsFolded());
    // Both halves as tall as the window allows: the picture is as wide as half the window less its gaps.
    EXPECT_EQ(screen.PictureSize(), glm::ivec2(352, 762));
    const float seam = *screen.FoldLine();
    // The folded picture is still one tall column: the card's half lies above the seam and the
    // view's half below it, each 762 / 2 = 381 high in a window of 405.
    for (const char* part : {"ProfileScreen/Card", "Views", "BaseButton"}) {
        EXPECT_GT(boundsOf(part).min.y, seam) << part;
    }
    const engine::Rect view = boundsOf("ProfileScreen/View");
    EXPECT_LT(view.max.y, seam);
    for (const engine::SceneObject* row : Player::Shown("Career").Children()) {
        EXPECT_TRUE(inside(view, engine::ViewportBoundsOf(*row))) << row->Name();
    }

    // The goals scroll under a drag on the right half, and the way back answers on the left.
    player.Tap("GoalsTab");
    const engine::SceneObject& rows = Player::Shown("GoalRows/Viewport/Content");
    const float top = engine::ViewportBoundsOf(rows).max.y;
    const engine::Vec2 middle = Player::PixelOf(Player::Shown("GoalRows"));
    // Pulls 160 pixels through the middle of the list, after which the top edge of its content
    // must stand higher.
    player.Drag(middle + engine::Vec2(0, 80), middle - engine::Vec2(0, 80));
    player.Wait(0.5f);
    EXPECT_GT(engine::ViewportBoundsOf(rows).max.y, top);
    EXPECT_TRUE(player.CanTap("BaseButton"));

    screen.Resize(engine::Screen::kUsualSize);
    player.Wait(0.1f);
    EXPECT_FALSE(screen.IsFolded());
    // Career/Match is one of the measured parts, and the goals tab has taken its place.
    player.Tap("CareerTab");
    for (std::size_t part = 0; part < parts.size(); ++part) {
        EXPECT_EQ(boundsOf(parts.at(part)), narrow.at(part)) << parts.at(part);
    }
}

TEST(GoalsScreen, AReachedGoalPaysOnceEvenBeyondTheGoldLimit)
{
    Player player;
    player.StartIn("ProfileScene", 3, [] {
        Values().enemyKills = 125;
        // Starting at the limit, so that even the smallest reward has to go past it.
        Values().gold = Values().goldMax;
    });
    player.Tap("GoalsTab");
    player.Tap("CombatGoals");
    EXPECT_EQ(Player::Text("CombatGoals/Uncollected"), "2");
    EXPECT_EQ(playtest::TextOf(*FindShown("Progress/Percent").at(2)), "50%");

    // One tap for each of the two goals reached; the third is only half way and leaves nothing to
    // collect.
    player.Tap("CollectButton");
    player.Tap("CollectButton");
    EXPECT_FALSE(player.CanTap("CollectButton"));
    EXPECT_FALSE(IsShown("Uncollected"));

    LeaveAndRestart(player);
    EXPECT_EQ(Values().gold, Values().goldMax + 3 + 5);
    // The two collected marks must outlast the restart along with the gold, or the goals could be
    // paid again.
    EXPECT_EQ(std::ranges::count(Values().goalStats.at(4), kGoalCollected), 2);
}

TEST(GoalsScreen, OnlyThePlacesOfCountriesReachedAreListed)
{
    Player player;
    player.StartIn("ProfileScene", 3);
    player.Tap("GoalsTab");
    player.Tap("ProvinceGoals");
    EXPECT_EQ(FindShown("Goal/Card").size(), 6);
    player.Tap("IslandGoals");
    // The six province cards must have gone by now, or they would be counted too and give 11.
    EXPECT_EQ(FindShown("Goal/Card").size(), 5);
}

} // namespace
} // namespace game

/*
 * Checks the turn flow of a real battle: how enemies plan and act, how waves change and how a
 * battle ends. Tests that call StartEmpty place enemies by hand, then call the planner, the
 * enemies' turn or the reserve check directly, and read the result from plain fields such as
 * futurePos. Tests that call Start change a few fields and let the player object run time until
 * the game reaches a given state. State, counts and squad are reached through singletons, so a
 * battle must be started before a helper touches them.
 */
#include "battle/flow/ActionManager.h"
#include "battle/flow/BattleTest.h"
#include "battle/flow/EntryStyles.h"
#include "battle/flow/Floater.h"
#include "battle/flow/HealthBar.h"
#include "battle/flow/MissionProps.h"
#include "battle/flow/PropPlacer.h"
#include "battle/flow/SceneSetter.h"
#include "battle/flow/SkillPopUpScript.h"
#include "battle/units/Action_PoolManager.h"
#include "battle/units/EnemySetup.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Trigger_trap.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"
#include "core/DefaultGameValues.h"
#include "core/EnemyClassName.h"
#include "core/PlayerSquad.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "playtest/BoardPlayer.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace testing;
using engine::Vec2;
using engine::Vec3;

class BattleFlow : public BattleTest {
protected:
    static GameState State() { return PuzzleManager::Instance->state; }
    // Looks the battle up anew on each call, which matters because a change of scene replaces the
    // manager. at() throws for a lane outside the squad.
    static Hero_actions& Hero(int lane) { return *Battle().squadMemberScript.at(lane); }

    /// A battle with nobody on the field, for tests that let no frame pass.
    void StartEmpty()
    {
        Start(1);
        for (engine::SceneObject* enemy : Battle().EnemyHolder->Children()) {
            enemy->SetActive(false);
            // Hiding alone would leave them among the holder's children, which KillWave and other
            // loops here walk.
            enemy->SetParent(Battle().DeadSquadHolder);
        }
        // The counts are kept apart from the holder's children, so they need their own reset. The
        // test of the reserves relies on it: eight placed enemies and one reserve must add up to
        // 9.
        Battle().enemiesAlive = Battle().enemiesActive = 0;
        for (int lane = 0; lane < kSquadSize; ++lane) {
            Hero(lane).isDisguised = Hero_actions::kNotDisguised;
        }
    }

    // Places an enemy without an entrance, since a test that lets no frame pass could not play
    // one. A lane and row of -1 make a reserve that waits off the field. The running id keeps
    // enemies made here distinct from each other.
    Zombie_actions& Enemy(float lane, float row, EnemyClassName kind = EnemyClassName::zombie)
    {
        Zombie_actions& enemy =
            EnemySetup::Instance->CreateNewEnemy(nextId++, static_cast<int>(kind), lane, row, false);
        enemy.StayInCell();
        return enemy;
    }

    // The role is a pointer to a member, so one helper serves screamers and chargers alike. Losing
    // 1 health is enough to count as hurt. It returns the enemy it was given, so it can wrap a
    // call to Enemy.
    static Zombie_actions& Hurt(Zombie_actions& enemy, bool Zombie_actions::* role)
    {
        enemy.*role = true;
        enemy.health -= 1;
        return enemy;
    }

    static void SetTrap(int lane, float row)
    {
        engine::SceneObject& trap = *Action_PoolManager::SharedInstance->GetPooledObject("trap");
        // The cell is written before the trap is switched on, so a pooled trap never shows up with
        // the cell of its last use.
        trap.Get<Trigger_trap>().sidewaysPos = lane;
        trap.Get<Trigger_trap>().currentPos = row;
        trap.SetActive(true);
    }

    /// Takes every enemy of the wave with a blow from which none rises.
    static void KillWave()
    {
        for (const engine::SceneObject* enemy : Battle().EnemyHolder->Children()) {
            auto& actions = enemy->Get<Zombie_actions>();
            // An enemy that is not active is passed over and left for a later call. The limit of
            // 100 blows ends the loop even if an enemy never reports its death.
            for (int blow = 0; blow < 100 && enemy->IsActive() && !actions.isDead && !actions.isDie; ++blow) {
                // The blow scales with the enemy: one that starts with 10 health is hit for 100.
                actions.TakeDamage(actions.startHealth * 10, DamagedBy::Mortar);
            }
        }
    }

    void WinAllWaves()
    {
        // AwaitTurn returns false once no further turn comes, which ends the loop. The second
        // after the killing lets the game handle the deaths before the next turn is awaited.
        while (playtest::BoardPlayer(player).AwaitTurn()) {
            KillWave();
            player.Wait(1);
        }
    }

    int nextId = 100;
};

TEST_F(BattleFlow, EnemiesAdvanceAndTheFrontRowPicksItsOwnLaneThenRightThenLeft)
{
    StartEmpty();
    const Zombie_actions& walker = Enemy(0, 1);
    const Zombie_actions& biter = Enemy(2, 4);
    // Each pass kills the member just chosen, so the next plan has to move on from lane 2 to 3 and
    // then to 1. Planning moves nobody: after three plans the walker still aims at row 2, one
    // ahead of its own.
    for (const int lane : {2, 3, 1}) {
        Battle().GetFuturePos();
        EXPECT_EQ(biter.currentHero, &Hero(lane).Object());
        EXPECT_EQ(biter.futurePos, Vec2(2, 4));
        Hero(lane).isDead = true;
    }
    EXPECT_EQ(walker.futurePos, Vec2(0, 2));
}

TEST_F(BattleFlow, TwoEnemiesNeverPlanTheSameCell)
{
    StartEmpty();
    // Only the member in lane 2 is left, which draws the enemies towards the middle. The lone one
    // steps from (4, 1) to (3, 2), a lane nearer and a row ahead. The same step would take the far
    // one from (0, 2) to (1, 3), but that cell goes to the near one, so it stays.
    for (const int lane : {0, 1, 3, 4}) {
        Hero(lane).isDead = true;
    }
    const Zombie_actions& far = Enemy(0, 2);
    const Zombie_actions& near = Enemy(1, 2);
    const Zombie_actions& alone = Enemy(4, 1);
    Battle().GetFuturePos();
    EXPECT_EQ(near.futurePos, Vec2(1, 3));
    EXPECT_EQ(far.futurePos, Vec2(0, 2));
    EXPECT_EQ(alone.futurePos, Vec2(3, 2));
}

TEST_F(BattleFlow, ADisguisedSquadStopsAllButOneHurtScreamer)
{
    StartEmpty();
    for (int lane = 0; lane < kSquadSize; ++lane) {
        Hero(lane).isDisguised = 50;
    }
    const Zombie_actions& walker = Enemy(0, 2);
    const Zombie_actions& screamer = Hurt(Enemy(2, 2), &Zombie_actions::isScreamer);
    Hurt(Enemy(3, 1), &Zombie_actions::isScreamer);
    Battle().EnemyTurn();
    EXPECT_FALSE(walker.isWalk || walker.isAttack);
    EXPECT_TRUE(screamer.isAttack);
    EXPECT_EQ(Battle().currentScreamer, &screamer.Object());
}

TEST_F(BattleFlow, AHurtChargerRunsToTheFrontRowOrTheLastTrapSet)
{
    StartEmpty();
    const Zombie_actions& free = Hurt(Enemy(0, 1), &Zombie_actions::isCharger);
    const Zombie_actions& snared = Hurt(Enemy(2, 1), &Zombie_actions::isCharger);
    const Zombie_actions& blocked = Hurt(Enemy(4, 1), &Zombie_actions::isCharger);
    // This enemy stands right in front of the last charger, which therefore gets a single step to
    // row 2 instead of a run. A plan may thus name a cell that is still occupied when planning
    // starts.
    Enemy(4, 2);
    // The run passes over the trap in row 2 and ends on the one in row 3. In lane 0, without a
    // trap, it goes from row 1 to the front row, 4, at three times the original speed.
    SetTrap(2, 2);
    SetTrap(2, 3);
    Battle().GetFuturePos();
    EXPECT_EQ(free.futurePos, Vec2(0, 4));
    EXPECT_FLOAT_EQ(free.walkSpeed, free.originalSpeed * 3);
    EXPECT_EQ(snared.futurePos, Vec2(2, 3));
    EXPECT_EQ(blocked.futurePos, Vec2(4, 2));
}

TEST_F(BattleFlow, ABodyRisesInItsSecondTurnUnlessBurntOrTroddenOn)
{
    StartEmpty();
    Zombie_actions& shot = Enemy(0, 2);
    Zombie_actions& burnt = Enemy(4, 2);
    Zombie_actions& trodden = Enemy(2, 2);
    // Stands one row behind the trodden body, so its way forward leads over that body's cell.
    Enemy(2, 1);
    for (Zombie_actions* body : {&shot, &burnt, &trodden}) {
        body->isDead = true;
        // Counts down once a turn: 1 after the first, when nobody rises yet, and 0 after the
        // second. The trodden body also reaches 0, which shows that its cell and not its count
        // keeps it down.
        body->wakeUp = 2;
    }
    burnt.diedBy = DamagedBy::Flame;
    Battle().EnemyTurn();
    EXPECT_FALSE(shot.isWakeUp);
    Battle().EnemyTurn();
    EXPECT_TRUE(shot.isWakeUp);
    EXPECT_FALSE(burnt.isWakeUp || trodden.isWakeUp);
    EXPECT_EQ(trodden.wakeUp, 0);
}

TEST_F(BattleFlow, ReservesFillTheFieldUpToNineAndBigAnimalsNeedTheBackRow)
{
    StartEmpty();
    for (const float lane : {0.f, 1.f, 2.f, 3.f, 4.f}) {
        Enemy(lane, 1);
    }
    for (const float lane : {0.f, 1.f, 2.f}) {
        Enemy(lane, 3);
    }
    // Eight enemies are active and the back row, 1, is full, so there is room for one more. The
    // buffalo is first in the queue but needs the back row, so the next zombie enters in row 2.
    // The two left behind keep their order.
    const Zombie_actions& buffalo = Enemy(-1, -1, EnemyClassName::zombieBuffalo);
    const Zombie_actions& first = Enemy(-1, -1);
    const Zombie_actions& second = Enemy(-1, -1);
    // Has no expectation of its own: the call must simply get through for an enemy that is not on
    // the field yet.
    second.healthScript->RepositionHealthBar();

    Battle().CheckZombieToActivate();
    EXPECT_EQ(Battle().enemiesActive, 9);
    EXPECT_EQ(first.currentPos, 2);
    EXPECT_THAT(Battle().enemiesToActivate, ElementsAre(&buffalo.Object(), &second.Object()));
}

TEST(EntryStyles, DependOnBuildAndPlace)
{
    using enum EnteringType;
    using enum EntryBuild;
    // The lists are compared whole, so the order of the styles counts, and a surplus style fails
    // as a missing one does. Fields that a case leaves out take the defaults of EntryPlace.
    const std::vector<std::tuple<EntryBuild, EntryPlace, std::vector<EnteringType>>> cases{
        {PlainZombie, {.lane = 0, .urban = true}, {crawl, jump, emerge, run}},
        {PlainZombie, {.lane = 4, .row = 2}, {crawl, emerge}},
        {PlainZombie, {.lane = 0, .inLab = true}, {jump, run}},
        {OtherHuman, {.lane = 0, .lastWave = true}, {emerge}},
        {LowAnimal, {.lane = 2}, {jump, run}},
        {LowAnimal, {.lane = 0, .row = 2}, {crawl}},
        {OtherAnimal, {.lane = 0, .urban = true}, {crawl, run}},
        {OtherAnimal, {.lane = 2, .lastWave = true}, {jump}},
        {OtherAnimal, {.lane = 0, .inLab = true}, {run}},
        {OtherAnimal, {.lane = 0, .inLab = true, .lastWave = true}, {jump}},
    };
    for (const auto& [build, place, styles] : cases) {
        EXPECT_EQ(EntryStyles(build, place), styles);
    }
}

TEST_F(BattleFlow, TheWaveChangeSlidesTheFieldAndLeavesTrapsAndItemsBehind)
{
    Start(1);
    SetTrap(0, 4);
    Hero(0).useGum = true;
    KillWave();
    // Waves count from 0, so 1 is the second, shown as "2/3". Waiting for the state as well puts
    // the checks after the change, not in the middle of it.
    player.Until([] { return Battle().currentWave == 1 && State() == GameState::None; }, "the second wave");
    EXPECT_NEAR(Battle().PropsPoolHolder->LocalPosition().y, -24, 0.001);
    EXPECT_TRUE(Battle().sceneBoards.at(1)->IsActive());
    EXPECT_FALSE(Battle().CheckForExistingTrap(0, 4));
    EXPECT_FALSE(Hero(0).useGum);
    EXPECT_EQ(Battle().enemiesAlive, 3);
    EXPECT_THAT(Text("ComboText"), HasSubstr("2/3"));
}

TEST_F(BattleFlow, AWinShowsTheBannerAndFliesToTheCrate)
{
    Start(16);
    Hero(1).xp = 77;
    WinAllWaves();
    player.Until("Victory");
    player.Until([] { return Battle().missionEnd->IsActive(); }, "the result");
    EXPECT_LT(glm::distance(engine::Camera::Main()->Object().Position(), Vec3(0, 14.5f, 13)), 0.001f);
    // At least 77, as the kills may have added to it. This reads the stored squad, so it also
    // shows that the battle hands its values back.
    EXPECT_GE(Squad().playerSquad.at(1)->xp, 77);
    EXPECT_FALSE(Battle().sceneBoards.at(0)->IsActive());
}

TEST_F(BattleFlow, ALossHidesTheBoardAndOpensTheResultAfterTheBanner)
{
    Start(1);
    Battle().squadAlive = 0;
    player.Until("Defeat");
    EXPECT_FALSE(Battle().puzzleArea->IsActive());
    // Together the two waits bracket the opening: still closed 3.5 seconds after the banner, open
    // by 4.1.
    player.Wait(3.5f);
    EXPECT_FALSE(Battle().missionEnd->IsActive());
    player.Wait(0.6f);
    EXPECT_TRUE(Battle().missionEnd->IsActive());
    EXPECT_FALSE(Values().missionSuccess);
}

TEST_F(BattleFlow, AnOutmatchedSquadIsBeatenToTheLastMember)
{
    Start(16);
    for (const engine::SceneObject* enemy : Battle().EnemyHolder->Children()) {
        auto& actions = enemy->Get<Zombie_actions>();
        actions.health = actions.startHealth = actions.damage = 10000;
        actions.classType = static_cast<int>(EnemyClassName::zombieOverlord);
    }
    playtest::BoardPlayer(player).PlayToEnd();
    player.Until("Defeat");
    EXPECT_THAT(Squad().playerSquad, Each(Pointee(Field(&SquadHero::health, 0))));
}

TEST_F(BattleFlow, EmptyMagazinesAreReloadedOnceAWave)
{
    Start(1);
    const auto handOverEmpty = [this] {
        // The magazine must be empty before the state changes, since the reload is decided as the
        // turn passes on. Setting the state by hand saves a move on the board. Member 1, with one
        // round left, gets no reload.
        Hero(0).currentAmmo = 0;
        PuzzleManager::Instance->state = GameState::PlayerTurn;
        player.Until([] { return State() == GameState::EnemyTurn; }, "the enemies' turn");
    };
    Hero(1).currentAmmo = 1;
    handOverEmpty();
    player.Until([] { return Hero(0).animator->IsInState("reload"); }, "the reload", 1);
    EXPECT_EQ(Hero(0).currentAmmo, Hero(0).maxAmmo);
    EXPECT_EQ(Hero(1).currentAmmo, 1);

    playtest::BoardPlayer(player).AwaitTurn();
    handOverEmpty();
    EXPECT_EQ(Hero(0).currentAmmo, 0);
}

TEST_F(BattleFlow, ABunkerLeadsIntoItsLaboratoryWithoutAnotherAttempt)
{
    Start(15);
    const int attempts = Values().missionsAttempted;
    // A Ref turns false when its object is destroyed, so it tells when the old battle is gone.
    // Battle() could not, as it returns whichever manager is current.
    const engine::Ref<ActionManager> surface = Battle();
    EXPECT_FALSE(surface->ammoCrate);
    WinAllWaves();
    player.Until([&] { return !surface; }, "the laboratory");
    EXPECT_EQ(Battle().missionDetails->locationType, LocationTypeName::lab);
    EXPECT_TRUE(Battle().ammoCrate);
    EXPECT_EQ(Values().currentMission, 15);
    EXPECT_EQ(Values().missionsAttempted, attempts);
}

TEST_F(BattleFlow, TheSkillCardFollowsTheTappedBarAndGivesTheBoardBack)
{
    Start(1);
    Battle().ShowPopUp(-1);
    EXPECT_EQ(State(), GameState::None);

    SquadHero& stored = *Values().playerRoster.at(Hero(1).rosterNum);
    stored.rank = 2;
    stored.xp = 350;
    Hero(1).xp = 100;
    Hero(1).health = 56.5f;
    Hero(1).maxHealth = 120;
    // The second bar is tapped while the first one's card is open, and the texts below must then
    // be those of member 1. 56.5 health has to show as 56, not 57.
    for (const int bar : {0, 1}) {
        Hero(bar).stamina = 0;
        Hero(bar).skillReady = false;
        player.TapAt(playtest::Player::PixelOf(Battle().statBars.at(bar)->Position()));
        player.Wait(0.3f);
        EXPECT_EQ(State(), GameState::SkillPopUp);
    }
    EXPECT_EQ(Text("Health/Value"), "56/120");
    EXPECT_EQ(Text("XpPercent"), "50%");
    EXPECT_THAT(Text("XpToGo"), HasSubstr("150"));

    player.Tap("SkillCard/Stats/Accuracy");
    player.Tap("AccuracyInfo/Window/CloseButton");
    player.Tap("SkillCard/Header/CloseButton");
    EXPECT_EQ(State(), GameState::None);
}

TEST_F(BattleFlow, AHitTextHidesEvenIfItsEnemyIsGone)
{
    Start(1);
    Zombie_actions& enemy = Enemy(2, 3);
    enemy.TakeDamage(1, DamagedBy::Mortar);
    // Holds the text itself, because the enemy that points to it is destroyed before the checks.
    const engine::Ref<engine::SceneObject> text = enemy.hitText;
    ASSERT_TRUE(text->IsActive());
    enemy.Object().Destroy();
    player.Wait(1.2f);
    EXPECT_FALSE(text->IsActive());
    EXPECT_EQ(text->Get<engine::Label>().Text(), "");
}

TEST_F(BattleFlow, ACliffKeepsTreesAwayUntilTheSeaTakesItsPlace)
{
    Start(1);
    auto& panel = Battle().sceneBoards.at(0)->Child(SceneSetter::kGround).Get<SceneSetter>();
    PropPlacer placer(panel, *Battle().missionPropsScript, LocationTypeName::beach, 0);
    const PropStats palm{ScenePropName::tree_4_dual_bent, 1, -1, 21, 8};
    const int before = panel.sideProps->ChildCount();

    panel.SetCliff(-1, true);
    placer.Place(palm);
    placer.Place({ScenePropName::waves, 1, -1, 0, 180});
    placer.Place(palm);
    // The cliff on side -1 refuses the first palm. The waves then take its place and the second
    // palm is let in, so two props are added, not three, and the palm is the last child.
    ASSERT_EQ(panel.sideProps->ChildCount(), before + 2);
    EXPECT_THAT(panel.sideProps->Child(before + 1).LocalPosition().x, AllOf(Ge(-5.925f), Le(-5.5f)));
    EXPECT_EQ(placer.ShoreSide(), -1);
}

TEST_F(BattleFlow, TheCatalogueHoldsEveryVariantThatTheRulesDraw)
{
    Start(1);
    auto& panel = Battle().sceneBoards.at(0)->Child(SceneSetter::kGround).Get<SceneSetter>();
    const MissionProps& catalogue = *Battle().missionPropsScript;
    using enum LocationTypeName;
    for (const LocationTypeName location : {town, farm, lab, barracks, mountain}) {
        PropPlacer placer(panel, catalogue, location, 1);
        for (int kind = 0; kind < std::ssize(catalogue.sceneProps); ++kind) {
            // Many placements of one kind give the draw a chance to reach its different variants;
            // one missing from the catalogue would throw. Even y goes to side 1 and odd y to side
            // -1, below zero too.
            for (int y = -20; y <= 20; ++y) {
                EXPECT_NO_THROW(placer.Place({static_cast<ScenePropName>(kind), 1, y % 2 == 0 ? 1 : -1, y, 0})) << kind;
            }
        }
    }
}

} // namespace
} // namespace game

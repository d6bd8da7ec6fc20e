/*
 * Checks single enemies in a small skirmish: how they enter, walk, attack, explode, die and rise.
 * A test places enemies, sets the fields that the battle's planning would set, lets the attack or
 * movement run to its end and then compares the squad's wounds. The fixture runs each of its tests
 * at two frame rates, so results must not depend on the length of a frame. Wounds also heals the
 * squad, so its calls divide a test into separate measurements.
 */
#include "battle/units/Despawn_explosion.h"
#include "battle/units/Despawn_grenade.h"
#include "battle/units/EnemySetup.h"
#include "battle/units/Skirmish.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum EnemyClassName;
using testing::ElementsAre;
using units::Battle;
using S = Skirmish;

/// The parameter is the frame rate.
class EnemyTest : public testing::TestWithParam<int> {
protected:
    /// An enemy that hits for 40, against which no squad member has any defence.
    static Zombie_actions& Attacker(EnemyClassName kind, int lane, int row)
    {
        Zombie_actions& enemy = S::Place(kind, lane, row);
        enemy.damage = 40;
        // Dexterity equal to the enemy's accuracy and a bare head let the full 40 through. This
        // changes the members themselves, so a later call for another enemy matches them to that
        // one.
        for (Hero_actions* member : units::LivingMembers()) {
            member->dexterity = enemy.accuracy;
            member->head = SquadHero::kNone;
        }
        return enemy;
    }

    /// By slot, since the last call.
    static std::vector<float> Wounds()
    {
        // Reading heals, so a second call in a row gives zeros. Only the living are listed: if a
        // member died, those after it would move up a place.
        std::vector<float> wounds;
        for (Hero_actions* member : units::LivingMembers()) {
            wounds.push_back(S::Lost(*member));
            member->health = member->maxHealth;
        }
        return wounds;
    }

    static void ExpectStandingIn(const Zombie_actions& enemy, int lane, float row)
    {
        EXPECT_EQ(enemy.sidewaysPos, lane);
        EXPECT_EQ(enemy.currentPos, row);
        // Compared exactly, so the enemy has to be set onto its cell at the end of a move, however
        // far the last frame carried it. The speed must be back to normal too, even after a
        // charge.
        EXPECT_EQ(enemy.Object().LocalPosition(), field::CellPosition(static_cast<float>(lane), row, 0));
        EXPECT_TRUE(enemy.Object().Get<engine::BoxCollider>().IsActive());
        EXPECT_EQ(enemy.walkSpeed, enemy.originalSpeed);
    }

    // Must stay above the reference below, which is bound to its player when the fixture is built.
    Skirmish skirmish{GetParam()};
    playtest::Player& player = skirmish.player;
};

// At 5 frames a second one step lasts 0.2 seconds, long enough to jump past a moment that 30 would
// hit.
INSTANTIATE_TEST_SUITE_P(FrameRates, EnemyTest, testing::Values(30, 5));

TEST_P(EnemyTest, EveryKindEntersInEveryStyleAndBecomesReady)
{
    using enum EnteringType;
    for (int kind = 0; kind < kEnemyClassCount; ++kind) {
        skirmish.ClearField();
        std::vector<Zombie_actions*> enemies;
        for (const EnteringType style : {crawl, jump, emerge, run}) {
            // The number of enemies so far is the lane, so the four styles take lanes 0 to 3.
            enemies.push_back(&S::Enter(static_cast<EnemyClassName>(kind), static_cast<int>(enemies.size()), 1, style));
        }
        for (int lane = 0; const Zombie_actions* enemy : enemies) {
            SCOPED_TRACE(enemy->enemyName);
            skirmish.Await(*enemy);
            ExpectStandingIn(*enemy, lane++, 1);
        }
        player.Until([] { return !Battle().currentStomper; }, "the landing's shake", 2);
        const bool isHeavy = kind == 4 || kind == 7 || kind == 20 || kind == 21;
        // No enemy entered in the last lane, so a wound there comes from the shake of a heavy
        // landing. The call also heals the squad for the next kind.
        EXPECT_EQ(Wounds().back() > 0, isHeavy) << "kind " << kind;
    }
}

TEST_P(EnemyTest, AHeavyLandingShakesTheFieldWhileTheCameraThatShowsTheBoardHoldsStill)
{
    constexpr float kShakeAmount = 0.7f;

    const engine::SceneObject& camera = engine::Camera::Main()->Object();
    const engine::Vec3 view = camera.Position();
    const engine::SceneObject& field = *Battle().actionArea->Parent();
    const engine::Vec3 rest = field.LocalPosition();
    const Zombie_actions& tank = S::Enter(zombieTank, 2, 1, EnteringType::jump);
    float furthest = 0;
    player.Until(
        [&] {
            // Sampled whenever the condition is polled, because the field is back at rest by the
            // end. The peak must lie between 0.175 and 0.7, with a little room for rounding.
            furthest = std::max(furthest, glm::distance(field.LocalPosition(), rest));
            EXPECT_EQ(camera.Position(), view);
            return tank.isReady && !Battle().currentStomper;
        },
        "the landing's shake");
    EXPECT_GT(furthest, kShakeAmount / 4);
    EXPECT_LE(furthest, kShakeAmount + 1e-4f);
    EXPECT_EQ(field.LocalPosition(), rest);
}

TEST_P(EnemyTest, WalksToItsCellAndStrikesAtTheEndOfAChargeIfItIsThatKind)
{
    Zombie_actions& walker = S::Place(zombie, 0, 1);
    walker.futurePos = {1, 2};
    walker.isWalk = true;
    Zombie_actions& charger = Attacker(zombieHulk, 2, 1);
    // Only the row is set, as the charger stays in its lane. The walker arrives without striking,
    // so the single wound of 40 is the charger's.
    charger.futurePos.y = 4;
    charger.currentHero = S::Member(2).Object();
    charger.walkSpeed *= 3;
    charger.isWalk = charger.isRun = true;

    skirmish.Await(walker);
    skirmish.Await(charger);
    ExpectStandingIn(walker, 1, 2);
    ExpectStandingIn(charger, 2, 4);
    EXPECT_THAT(Wounds(), ElementsAre(0, 0, 40, 0, 0));
}

TEST_P(EnemyTest, APlainAttackIsWeakenedByDexterityButNeverStrengthened)
{
    Zombie_actions& enemy = Attacker(zombie, 1, 4);
    // The lead is accuracy minus dexterity. A lead of 10 still gives 40, and a lag of 100 halves
    // it to 20.
    for (const auto& [lead, expected] : {std::pair(10, 40), {-100, 20}}) {
        S::Member(1).dexterity = enemy.accuracy - lead;
        skirmish.Attack(enemy);
        EXPECT_THAT(Wounds(), ElementsAre(0, expected, 0, 0, 0));
    }
}

TEST_P(EnemyTest, GasSplashesTheNeighboursAndNeedsNoTarget)
{
    Zombie_actions& enemy = Attacker(zombieComodo, 2, 4);
    skirmish.Attack(enemy);
    // The target takes the full 40 and the members on either side half of it. With the whole squad
    // disguised the attack must still come to an end, though it hurts nobody.
    EXPECT_THAT(Wounds(), ElementsAre(0, 20, 40, 20, 0));

    for (Hero_actions* member : units::LivingMembers()) {
        member->isDisguised = 50;
    }
    skirmish.Attack(enemy);
    EXPECT_THAT(Wounds(), testing::Each(0));
}

TEST_P(EnemyTest, AStompHurtsAllAndAScreamAllButTheFamiliar)
{
    for (const EnemyClassName kind : {zombieTank, zombieCrocodileBoss}) {
        Zombie_actions& stomper = Attacker(kind, 2, 2);
        Battle().currentStomper = stomper.Object();
        skirmish.Attack(stomper);
        // A tenth of the attacker's 40 for each member. The scream further down costs a quarter,
        // 10, and also calls in another jackal as a reserve.
        EXPECT_THAT(Wounds(), testing::Each(4));
    }

    Zombie_actions& jackal = Attacker(zombieJackal, 0, 1);
    Battle().currentScreamer = jackal.Object();
    skirmish.Attack(jackal);
    EXPECT_THAT(Wounds(), ElementsAre(10, 10, 10, 10, 0));
    ASSERT_EQ(Battle().enemiesToActivate.size(), 1);
    EXPECT_TRUE(Battle().enemiesToActivate.front()->Get<Zombie_actions>().Is(zombieJackal));

    jackal.isFlashed = true;
    Battle().currentScreamer = jackal.Object();
    skirmish.Attack(jackal);
    EXPECT_THAT(Wounds(), testing::Each(0));
    // A flashed screamer does no harm but must still give up its turn as the current one.
    EXPECT_FALSE(Battle().currentScreamer);
}

TEST_P(EnemyTest, ASpitterNeedsALineOfFire)
{
    Zombie_actions& spitter = Attacker(zombieViper, 3, 1);
    const auto spit = [&] {
        // The blockers placed between the calls add up. With (3, 4) taken the spit goes to member
        // 0, with (1, 3) taken too it goes to member 1, and an enemy right in front at (3, 2)
        // leaves no line at all.
        Battle().currentSpitter = spitter.Object();
        skirmish.Attack(spitter);
        return Wounds();
    };
    EXPECT_THAT(spit(), ElementsAre(0, 0, 0, 40, 0));
    S::Place(zombie, 3, 4);
    EXPECT_THAT(spit(), ElementsAre(40, 0, 0, 0, 0));
    S::Place(zombie, 1, 3);
    EXPECT_THAT(spit(), ElementsAre(0, 40, 0, 0, 0));
    S::Place(zombie, 3, 2);
    EXPECT_THAT(spit(), testing::Each(0));
}

TEST_P(EnemyTest, ASpawnWithoutATargetHurtsNobodyAndEnds)
{
    Zombie_actions& spawner = Attacker(zombie, 2, 3);
    spawner.isSpawner = true;
    // Fills the row ahead and disguises the squad, so there is neither a free cell in front nor a
    // member to attack.
    for (int lane = 0; lane < field::kLanes; ++lane) {
        S::Member(lane).isDisguised = 50;
        S::Place(zombie, lane, 4);
    }
    skirmish.Attack(spawner);
    EXPECT_THAT(Wounds(), testing::Each(0));
}

TEST_P(EnemyTest, AnExplosionPutsOutItsOwnLightBeforeItEnds)
{
    const auto& explosion = units::Explode("grenadeExplosion", {0, 0}).Get<Despawn_explosion>();
    EXPECT_TRUE(explosion.fadeLight->Object().IsActive());
    player.Until([&] { return !explosion.fadeLight->Object().IsSwitchedOn(); }, "the end of the flash", 3);
    EXPECT_TRUE(explosion.Object().IsActive());
    player.Until([] { return S::Showing("grenadeExplosion") == 0; }, "its return to the pool", 3);
}

TEST_P(EnemyTest, AFallingGrenadeBurstsAtItsTargetWhenItLands)
{
    Zombie_actions& target = S::Place(zombie, 2, 2);
    Zombie_actions& beside = S::Place(zombie, 3, 2);
    const Zombie_actions& behind = S::Place(zombie, 2, 1);
    beside.dexterity = 20;
    engine::SceneObject& shell = Battle().ActionPoolHolder->AddChild("Grenade", {0, 0, -2});
    auto& grenade = shell.Add<Despawn_grenade>();
    grenade.damage = 30;
    grenade.targetEnemyScript = target;
    player.Step();
    EXPECT_EQ(S::Lost(target), 0);

    // Nothing happens while the shell is off the ground; moving it to the origin is its landing.
    // The target takes the full 30, the enemy beside it 11, and the one in the row behind nothing.
    shell.SetLocalPosition({});
    player.Wait(1);
    EXPECT_THAT((std::array{S::Lost(target), S::Lost(beside), S::Lost(behind)}), ElementsAre(30, 11, 0));
}

TEST_P(EnemyTest, ThePoolGrowsOnDemandAndRejectsAnUnknownTag)
{
    for (int pile = 0; pile < 30; ++pile) {
        // Each effect stays switched on, so the pool cannot hand it out again and has to supply 30
        // different ones.
        units::TakeEffect("dirt_pile").SetActive(true);
    }
    EXPECT_EQ(S::Showing("dirt_pile"), 30);
    EXPECT_THROW(units::TakeEffect("confetti"), std::runtime_error);
}

TEST_P(EnemyTest, AnExploderHurtsWhatStandsNearAndSetsOffTheNext)
{
    Values().currentMission = 50;
    Values().currentCountryNum = 3;
    Zombie_actions& first = S::Place(zombieSoldier, 0, 3, 10);
    const Zombie_actions& second = S::Place(zombieSoldier, 0, 4, 10);
    const Zombie_actions& bystander = S::Place(zombie, 1, 2);
    S::Member(0).dexterity = 0;
    // No frame passes before the checks, so the whole chain runs within this call: the first dies,
    // its explosion kills the second, and only the bystander is left alive. The cause of death
    // becomes the grenade, although a bullet struck.
    first.TakeDamage(10, DamagedBy::Bullet);

    EXPECT_EQ(first.diedBy, DamagedBy::Grenade);
    EXPECT_TRUE(second.isDead);
    EXPECT_EQ(S::Lost(bystander), 11);
    EXPECT_EQ(Battle().enemiesAlive, 1);
    const std::vector<float> wounds = Wounds();
    EXPECT_EQ(wounds.at(0), 10);
    EXPECT_EQ(wounds.at(2), 0);
}

TEST_P(EnemyTest, TheDeadRiseWithHalfTheirHealthUnlessTheirCellIsTaken)
{
    Zombie_actions& risen = S::Place(zombie, 0, 2, 30);
    Zombie_actions& buried = S::Place(zombie, 1, 2, 30);
    S::Place(zombie, 1, 2);
    for (Zombie_actions* enemy : {&risen, &buried}) {
        // Leaves 0.5 of 30, so the next blow kills with little to spare.
        enemy->TakeDamage(29.5f, DamagedBy::Bullet);
        enemy->TakeDamage(5, DamagedBy::Bullet);
    }
    player.Wait(1.2f);
    EXPECT_EQ(Battle().enemiesAlive, 1);
    EXPECT_FALSE(risen.Object().Get<engine::BoxCollider>().IsActive());

    // Set by hand in place of the turns that a body normally waits. The first rises with 15 of its
    // 30 health. The second shares its cell with a standing enemy, so it becomes ready but stays
    // dead, and the count ends at 2.
    risen.isWakeUp = buried.isWakeUp = true;
    skirmish.Await(risen);
    EXPECT_EQ(risen.health, 15);
    EXPECT_NEAR(risen.Object().LocalPosition().z, 0, 0.001f);
    player.Until([&] { return risen.animator->IsInState("idle"); }, "it to stand", 1);
    EXPECT_TRUE(buried.isReady && buried.isDead);
    EXPECT_EQ(Battle().enemiesAlive, 2);
}

TEST(EnemySetupTest, ValuesGrowWithTheMission)
{
    struct Case {
        int mission;
        EnemyClassName kind;
        float health;
        int dexterity;
        float damage;
    };
    const Skirmish skirmish;
    // Health grows by 1.5 a mission: from 10 to 23.5 over nine missions, and from 119.5 to 121
    // between 74 and 75. Between those two, the boar's damage jumps from a base of 33.25 to 52.
    for (const Case& test : {Case{1, zombie, 10, 1, 15.03f},
                             {10, zombie, 23.5f, 2, 17.319f},
                             {74, zombieBoar, 119.5f, 24, 33.25f * 1.03f},
                             {75, zombieBoar, 121, 24, 52 * 1.03f},
                             {1003, zombie, 91, 9, 28.5f * 1.014f}}) {
        // Must come before the enemy is made, since its values are worked out from the current
        // mission at that point.
        Values().currentMission = test.mission;
        const Zombie_actions& enemy = EnemySetup::Instance->CreateNewEnemy(0, static_cast<int>(test.kind), 0, 1, false);
        EXPECT_EQ(enemy.health, test.health) << test.mission;
        EXPECT_EQ(enemy.dexterity, test.dexterity) << test.mission;
        EXPECT_NEAR(enemy.damage, test.damage, 0.001f) << test.mission;
    }
}

} // namespace
} // namespace game

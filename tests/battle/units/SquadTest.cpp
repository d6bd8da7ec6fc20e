/*
 * Plays short fights with the five-member squad in the mission scene and checks health,
 * ammunition, states and positions afterwards. A test sets fields on the members, places enemies
 * by lane and row, then starts a skill or gives an order to shoot. The player runs the frames
 * until a condition holds or a time has passed, and what takes time can be checked only after such
 * a wait. The fixture builds a new scene for each test, so changed fields do not carry over to the
 * next member of the scene.
 */
#include "battle/units/DummyPos.h"
#include "battle/units/Skirmish.h"
#include "battle/units/Trigger_trap.h"
#include "core/effects/SizeBlinker.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "heroes/ArmourScript.h"
#include "heroes/ItemEffects.h"
#include "heroes/Items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace game {
namespace {

using enum EnemyClassName;
using units::Battle;
using S = Skirmish;

/// The parameter is the frame rate.
class SquadTest : public testing::TestWithParam<int> {
protected:
    // A slot doubles as a lane number: slot 4 belongs at LaneX(4) on the squad's line, at depth 0.
    static void ExpectHome(int slot)
    {
        const engine::Vec3 home{field::LaneX(static_cast<float>(slot)), Hero_actions::kLineY, 0};
        EXPECT_LT(glm::distance(S::Member(slot).Object().LocalPosition(), home), 0.001f);
    }

    // Must stay the first member: the references below look up squad members in the scene that
    // this constructor sets up.
    Skirmish skirmish{GetParam()};
    playtest::Player& player = skirmish.player;
    Hero_actions& gunner = S::Member(S::kGunner);
    Hero_actions& recon = S::Member(S::kRecon);
    Hero_actions& sniper = S::Member(S::kSniper);
    Hero_actions& medic = S::Member(S::kMedic);
    Hero_actions& familiar = S::Member(S::kFamiliar);
};

// At 5 frames per second a frame lasts 0.2 seconds, so waits, shots and effects must also come out
// right in coarse steps.
INSTANTIATE_TEST_SUITE_P(FrameRates, SquadTest, testing::Values(30, 5));

TEST_P(SquadTest, AimsAtTheNearestRowThenTheNearestLaneThenTheFirstMet)
{
    // The sniper stands in lane 2. Row 3 beats row 2 although the enemy in row 2 is straight
    // ahead, for higher rows are nearer to the squad. Lane 4 is two lanes off, while lanes 3 and 1
    // are both one lane off, so the one placed first wins.
    S::Place(zombie, 2, 2);
    S::Place(zombie, 4, 3);
    const Zombie_actions& first = S::Place(zombie, 3, 3);
    S::Place(zombie, 1, 3);
    sniper.UpdateTarget();
    EXPECT_EQ(sniper.currentEnemyScript, &first);
}

TEST_P(SquadTest, CanAimAtAnEnemyThatIsStillRunningIn)
{
    const Zombie_actions& runner = S::Enter(zombie, 2, 1, EnteringType::run);
    // Moved far from its cell, the runner must still be picked as a target.
    runner.Object().SetLocalPosition({0, 9, 0});
    sniper.UpdateTarget();
    EXPECT_EQ(sniper.currentEnemyScript, &runner);
}

TEST_P(SquadTest, TheFamiliarGrowlsAtWhatIsOutOfReachBitesWhatIsNearAndPouncesOnAll)
{
    familiar.damage = 100;
    // Lane 2 is two lanes from the familiar's lane 4, which is out of biting reach even in row 4.
    // The overlord is farther still and is not stunned by the growl.
    const Zombie_actions& far = S::Place(zombie, 2, 4);
    const Zombie_actions& overlord = S::Place(zombieOverlord, 0, 1);
    familiar.accuracy = 0;
    skirmish.Fire(S::kFamiliar, 3);
    EXPECT_EQ(far.isStunned, 1);
    EXPECT_EQ(overlord.isStunned, 0);
    EXPECT_EQ(S::Lost(far), 0);

    // One lane away in row 4 is close enough to bite: the enemy loses health and is not stunned.
    const Zombie_actions& near = S::Place(zombie, 3, 4);
    skirmish.Fire(S::kFamiliar, 3);
    EXPECT_EQ(S::Lost(near), 99);
    EXPECT_EQ(near.isStunned, 0);

    familiar.grenadeMultiplier = 2;
    familiar.isThrow = true;
    skirmish.SquadTurn();
    // Losses add up over the test, so exactly 50 also shows that the growl and the bite before
    // took nothing from these two.
    EXPECT_EQ(S::Lost(far), 50);
    EXPECT_EQ(S::Lost(overlord), 50);
}

TEST_P(SquadTest, TheFamiliarChargesAndComesHomeEvenIfItIsTurnedOnTheWay)
{
    // The prey stands at the other end of the field, so the familiar has a long way back after the
    // bite.
    const Zombie_actions& prey = S::Place(zombieTank, 0, 1);
    familiar.useKibbel = true;
    familiar.UseSkill();
    // endCharge is set at the bite, before the familiar is home. The next order therefore reaches
    // it on its way, and it must still end up in its own place.
    player.Until([&] { return familiar.endCharge; }, "the bite");
    EXPECT_TRUE(prey.isDead);
    EXPECT_FALSE(familiar.useKibbel);

    S::Place(zombie, 4, 4);
    skirmish.Fire(S::kFamiliar, 3);
    ExpectHome(S::kFamiliar);
}

TEST_P(SquadTest, TheBerserkSpraysEveryEnemyFromRightToLeft)
{
    S::Arm(S::kGunner, 2);
    // A braced list is evaluated from left to right, so the enemies are placed in the order in
    // which they are expected to be hit: lanes 4, 2, 0.
    const std::vector expected{&S::Place(zombie, 4, 3), &S::Place(zombie, 2, 3), &S::Place(zombie, 0, 3)};
    const int rounds = gunner.currentAmmo;
    gunner.UseSkill();
    // A sight in the gunner's colour closes on each enemy as he turns to it.
    const auto isMarked = [](const Zombie_actions& enemy) {
        // The effects are pooled and stay in the holder when they are done, so a mark counts only
        // while it is active.
        return std::ranges::any_of(Battle().ActionPoolHolder->Children(), [&enemy](const engine::SceneObject* effect) {
            return effect->IsActive() && effect->Tag() == "skillMark" &&
                   glm::distance(effect->Position(), enemy.Object().Position()) < 0.01f;
        });
    };
    for (const Zombie_actions* enemy : expected) {
        // The target alone proves nothing, as the gunner may already aim at this enemy before the
        // spray begins; doBeserk must hold as well.
        player.Until([&] { return gunner.doBeserk && gunner.currentEnemyScript == enemy; }, "the next target", 3);
        EXPECT_TRUE(isMarked(*enemy));
    }
    skirmish.SquadTurn();
    // Each of the three enemies costs a third of a burst, so a whole-number burst of 20 would
    // spend 3 * 6 = 18 rounds.
    EXPECT_EQ(rounds - gunner.currentAmmo, 3 * (gunner.weaponScript->bulletBurst / 3));
}

TEST_P(SquadTest, SkillsWithNoEnemyOnTheFieldEndAndGiveTheInventoryBack)
{
    for (Hero_actions* member : {&gunner, &familiar}) {
        // Puts the board in the state of a skill started from the inventory. With nobody to aim
        // at, the skill must still end and move the state on to InventoryMenu.
        PuzzleManager::Instance->state = GameState::InventoryAnime;
        member->UseSkill();
        player.Until([] { return units::BoardState() == GameState::InventoryMenu; }, "the inventory", 5);
        EXPECT_FALSE(member->skillActivated);
        skirmish.SquadTurn();
    }
}

TEST_P(SquadTest, AnItemUsedDuringASkillDoesNotLockTheBoardOnceTheInventoryIsClosed)
{
    GameState& state = PuzzleManager::Instance->state;
    medic.UseSkill();
    // Lets the medic's skill get under way, so that the item's action overlaps it.
    player.Wait(0.6f);
    Battle().InventoryActionStarted();
    ApplyItem(LootType::packitem, static_cast<int>(PackItem::LuckyGum), gunner);
    player.Until([&] { return state == GameState::InventoryMenu; }, "the inventory", 5);

    // Stands for the player closing the inventory. Whichever of the two actions ends last must not
    // write the state again, hence the wait of 2 seconds before the check.
    state = GameState::None;
    player.Wait(2);
    EXPECT_EQ(state, GameState::None);
}

TEST_P(SquadTest, TheSnipersSkillEndsWithItsFirstCriticalHitOrItsLastShot)
{
    const Zombie_actions& enemy = S::Place(zombie, 2, 3);
    // With these values the first shot is expected to be critical. It kills an enemy of 10000
    // health, and the skill stops there after a single round.
    sniper.accuracy = 100;
    sniper.skill = 101;
    const int rounds = sniper.currentAmmo;
    sniper.UseSkill();
    skirmish.SquadTurn();
    EXPECT_TRUE(enemy.isDead);
    EXPECT_EQ(Values().criticalHits, 1);
    EXPECT_EQ(sniper.currentAmmo, rounds - 1);

    // Tiles matched during the burst add a fraction of a shot.
    S::Place(zombieOverlord, 2, 3);
    sniper.UseSkill();
    player.Until([&] { return sniper.weaponScript->IsEnabled(); }, "the burst");
    // The burst now no longer comes to a whole number of shots. The skill must end all the same
    // and clear criticalHit.
    sniper.fireTime += 0.33f;
    skirmish.SquadTurn();
    EXPECT_EQ(sniper.weaponScript->criticalHit, 0);
}

TEST_P(SquadTest, TheReconHidesTheSquadUntilABurstGivesAMemberAway)
{
    Zombie_actions& enemy = S::Place(zombie, 0, 4);
    // Already better hidden than a recon of skill 1 can manage. The skill must keep the 60 and not
    // replace it with its own value.
    medic.isDisguised = 60;
    recon.skill = 1;
    recon.UseSkill();
    skirmish.SquadTurn();
    EXPECT_EQ(medic.isDisguised, 60);
    EXPECT_EQ(gunner.combinedRenderer->FirstMaterial(), Battle().disguiseMaterial);
    // The enemy stands in the gunner's lane, so the missing damage is due to the disguise; the
    // same attack hurts him once his shot has given him away.
    skirmish.Attack(enemy);
    EXPECT_EQ(S::Lost(gunner), 0);

    skirmish.Fire(S::kGunner, 1);
    EXPECT_FALSE(gunner.IsDisguised());
    EXPECT_EQ(gunner.combinedRenderer->FirstMaterial(), gunner.uniform);
    skirmish.Attack(enemy);
    EXPECT_GT(S::Lost(gunner), 0);
}

TEST_P(SquadTest, TheMedicHealsEverybodyByAShareOfTheirHealth)
{
    gunner.maxHealth = 155;
    gunner.health = 50;
    medic.skill = 30;
    // The fill of each member that gains health swells, for it hardly moves at a small heal.
    std::map<const Hero_actions*, float> swell;
    // The hook takes the place of the plain frame, so it has to call frame itself. Sampling after
    // each frame keeps the largest scale, which a check at the end would miss.
    player.aroundFrame = [&](const std::function<void()>& frame) {
        frame();
        for (const Hero_actions* member : {&gunner, &recon}) {
            swell[member] = std::max(swell[member], member->healFlutter->Object().LocalScale().x);
        }
    };
    medic.UseSkill();
    skirmish.SquadTurn();
    // The hook refers to locals of this test, while the player lives on in the fixture.
    player.aroundFrame = {};
    // 30 percent of 155 is 46.5, of which the half is dropped.
    EXPECT_EQ(gunner.health, 50 + 46);
    EXPECT_EQ(S::Lost(recon), 0);
    EXPECT_GT(swell[&gunner], 1);
    // The recon was at full health and gained nothing, so its fill stays at scale 1.
    EXPECT_EQ(swell[&recon], 1);
    player.Until([&] { return !gunner.effectOn; }, "the sparkles to end", 3);
}

TEST_P(SquadTest, AGrenadeFallsOffWithDistanceAndAFlashbangStunsEvenABoss)
{
    Zombie_actions& centre = S::Place(zombie, 0, 4);
    const Zombie_actions& near = S::Place(zombie, 0, 3);
    const Zombie_actions& outside = S::Place(zombieOverlord, 3, 4);
    centre.dexterity = 40;
    Values().playerLevel = 10;
    gunner.accuracy = 60;
    gunner.stars = 2;
    gunner.grenadeMultiplier = 4;
    gunner.isThrow = true;
    skirmish.SquadTurn();
    // One row away from the centre the loss drops from 205 to 54, and three lanes away it is
    // nothing.
    EXPECT_EQ(S::Lost(centre), 205);
    EXPECT_EQ(S::Lost(near), 54);
    EXPECT_EQ(S::Lost(outside), 0);

    // isThrow is set again for the second throw. The flashbang reaches the overlord that the
    // grenade missed, and the centre's loss stays at 205 because it does no damage.
    gunner.flashbang = gunner.isThrow = true;
    skirmish.SquadTurn();
    EXPECT_TRUE(outside.isFlashed);
    EXPECT_EQ(outside.isStunned, 2);
    EXPECT_EQ(S::Lost(centre), 205);
}

TEST_P(SquadTest, TakesCoverWhileMortarShellsFall)
{
    // Fills all entry cells but the last, so that falling shells find somebody to hit.
    for (int cell = 0; cell < field::kEntryCells - 1; ++cell) {
        S::Place(zombie, field::LaneOfCell(cell), field::RowOfCell(cell));
    }
    PuzzleManager::Instance->useMortarStrike = true;
    PuzzleManager::Instance->DoMortars({5, 0, 0, 0, 0});
    player.Until([&] { return gunner.animator->IsInState("crouch"); }, "the crouch", 3);
    player.Until([&] { return gunner.animator->IsInState("idle"); }, "the last shell", 10);
    EXPECT_TRUE(std::ranges::any_of(units::ActiveEnemies(), [](const auto* enemy) { return S::Lost(*enemy) > 0; }));
    // The gunner may stand up only when no explosion is showing any more.
    EXPECT_EQ(S::Showing("mortarExplosion"), 0);
}

TEST_P(SquadTest, ATrapHoldsAnEnemyUntilItDies)
{
    // The position and the two cell numbers describe the same cell, lane 2 and row 3, and have to
    // be changed together.
    Battle().dummyPos->SetLocalPosition(field::CellPosition(2, 3, 0));
    Battle().dummyPos->Get<DummyPos>().sidewaysPos = 2;
    Battle().dummyPos->Get<DummyPos>().currentPos = 3;
    gunner.PlaceTrap();
    player.Until([&] { return gunner.endCharge; }, "the trap");
    skirmish.SquadTurn();
    ExpectHome(S::kGunner);

    Zombie_actions& enemy = S::Place(zombie, 2, 2);
    enemy.trapX = 0.2f;
    // Sends the enemy from row 2 into row 3, where the trap lies. The trap then takes its x from
    // trapX.
    enemy.futurePos.y = 3;
    enemy.isWalk = true;
    skirmish.Await(enemy);
    EXPECT_EQ(S::Lost(enemy), Values().playerLevel + 25);
    const auto& trap = enemy.trappedBy->Get<Trigger_trap>();
    EXPECT_LT(glm::distance(trap.Object().LocalPosition(), engine::Vec3(0.2f, 1.55f, -0.05f)), 0.001f);

    const engine::Quat shut = trap.teeth.front()->LocalRotation();
    // The enemy has already lost health to the trap, so this amount surely kills it. The trap must
    // outlive it, as its teeth are still read 1.2 seconds later, when they have opened by 65
    // degrees.
    enemy.TakeDamage(S::kTough, DamagedBy::Bullet);
    player.Wait(1.2f);
    EXPECT_NEAR(engine::AngleBetween(shut, trap.teeth.front()->LocalRotation()), 65, 0.1f);
}

TEST_P(SquadTest, HelmetsAndGumKeepHitsOffAndBlastsNeverKill)
{
    gunner.head = 24;
    // Pins the item's value that the next check rests on: 25 percent off a scream of 20 leaves 15.
    ASSERT_EQ(Squad().Armour(ArmourType::head, gunner.head).scream, 25);
    gunner.TakeDamage(20, DamagedBy::Scream, 0);
    EXPECT_EQ(S::Lost(gunner), 15);

    // A hit of only 0.4 is dodged with a jump, and the gum makes the sniper duck a hit of 50.
    recon.TakeDamage(0.4f, DamagedBy::Stomp, 0);
    sniper.useGum = true;
    sniper.TakeDamage(50, DamagedBy::Scratch, 0);
    player.Step();
    EXPECT_TRUE(recon.animator->IsInState("jumpDodge"));
    EXPECT_TRUE(sniper.animator->IsInState("crouchDodge"));
    EXPECT_EQ(S::Lost(sniper), 0);

    medic.TakeDamage(500, DamagedBy::Grenade, 0);
    // This blast alone would leave 0.5, yet the health ends at 1: the floor also holds for blasts
    // that are not quite deadly.
    familiar.TakeDamage(familiar.health - 0.5f, DamagedBy::Grenade, 0);
    EXPECT_EQ(medic.health, 1);
    EXPECT_EQ(familiar.health, 1);
}

TEST_P(SquadTest, BitesStopInfectingAtTwentyTilesButScratchesDoNot)
{
    // So far on, every wound infects.
    Values().currentProvinceNum = 60;
    gunner.stars = 0;
    Battle().totalInfectedTiles = 19;
    using enum DamagedBy;
    // Gas adds no tile. The first bite raises 19 to 20, the second finds the limit reached, and
    // the scratch goes past it to 21.
    for (const auto& [wound, total] : {std::pair(Gas, 19), {Infected, 20}, {Infected, 20}, {Scratch, 21}}) {
        gunner.TakeDamage(5, wound, 0);
        EXPECT_EQ(Battle().totalInfectedTiles, total);
    }
}

TEST_P(SquadTest, AFamiliarWithoutAnOutlineCanChewGumAndFall)
{
    // Both the gum's effect and the fall must cope with the missing effectScript.
    familiar.effectScript = nullptr;
    familiar.skillActivated = true;
    familiar.StartRoutine(
        familiar.HeroUseEffect(S::kFamiliar, hero_effect::kLuckyShield, true, engine::Vec4(0), 0, 0.5f));
    skirmish.SquadTurn();
    familiar.TakeDamage(S::kTough, DamagedBy::Gas, 0);
    EXPECT_EQ(Battle().squadAlive, 4);
}

TEST_P(SquadTest, TheFallenAskForAReviveTileAndFightOnOnceRevived)
{
    const Zombie_actions& enemy = S::Place(zombie, 4, 4);
    gunner.stars = 1;
    // Each is hit twice, and the second hit must not count the death again: squadAlive ends at 3,
    // not 1.
    for (Hero_actions* member : {&gunner, &familiar}) {
        member->TakeDamage(500, DamagedBy::Gas, 0);
        member->TakeDamage(500, DamagedBy::Gas, 0);
    }
    player.Wait(2);
    EXPECT_EQ(Battle().squadAlive, 3);
    // Only the gunner asks for a tile; the familiar is noted as fallen in the roster instead.
    EXPECT_EQ(PuzzleManager::Instance->needRevive, (PuzzleManager::Counts{1, 0, 0, 0, 0}));
    EXPECT_EQ(Values().FindHero(familiar.heroID)->medBay, SquadHero::kDiedAbove);
    EXPECT_TRUE(familiar.animator->IsInState("die"));

    gunner.Revive();
    familiar.Revive();
    EXPECT_EQ(gunner.isDisguised, 52);
    // The orders stand for 2.5 seconds without a shot; only SquadTurn lets the revived members
    // fire.
    gunner.fireTime = familiar.fireTime = 3;
    player.Wait(2.5f);
    EXPECT_EQ(S::Lost(enemy), 0);
    skirmish.SquadTurn();
    EXPECT_GT(S::Lost(enemy), 0);
    EXPECT_EQ(Battle().squadAlive, 5);
    ExpectHome(S::kGunner);
}

// Does without the fixture, since the roster must be changed before the scene is set up.
TEST(SquadSetUpTest, LeavesOutWhoFellAndWhoStaysAboveALaboratory)
{
    const Skirmish skirmish(30, [] {
        Values().inLab = true;
        Values().playerRoster.at(S::kRecon)->medBay = SquadHero::kDiedAbove;
        Values().playerRoster.at(S::kMedic)->medBay = "1";
    });
    // The recon who fell has no script at all, while the medic has one that is marked dead, so
    // code that walks the slots must expect both. The sniper keeps roster number 2 despite the gap
    // before him.
    EXPECT_FALSE(Battle().squadMemberScript.at(S::kRecon));
    EXPECT_TRUE(S::Member(S::kMedic).isDead);
    EXPECT_FALSE(Battle().statBars.at(S::kRecon)->IsSwitchedOn());
    EXPECT_FALSE(Battle().statBars.at(S::kMedic)->IsSwitchedOn());
    EXPECT_EQ(Battle().squadAlive, 3);
    EXPECT_EQ(Values().reviveCost, 3);
    EXPECT_EQ(S::Member(S::kSniper).rosterNum, S::kSniper);
}

} // namespace
} // namespace game

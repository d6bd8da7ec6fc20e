/*
 * Plays out short fights in a running battle scene and checks what the shots do to enemies and how
 * they look through the camera. A test arms squad slots, places enemies, sets fireTime or calls
 * Fire, and then steps the player until damage, effects or poses can be read. ShotTest repeats its
 * cases for a list of weapons at 30 frames a second with five soldiers, while WeaponTest repeats
 * its own at two frame rates. Arming a slot replaces its weapon object and clearing the field
 * destroys the enemies, so references to either must be taken afresh afterwards.
 */
#include "battle/units/Projectiles.h"
#include "battle/units/Skirmish.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Line.h"
#include "engine/render/Measure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace game {
namespace {

using enum EnemyClassName;
using S = Skirmish;

// Turns the familiar's roster entry into a second gunner, so that the fifth place is held by
// somebody who shoots. Tests hand it to Skirmish as its adjust function.
void FiveSoldiers()
{
    SquadHero& fifth = *Values().playerRoster.at(S::kFamiliar);
    // The id is read first because fifth is a reference, and the copy below overwrites the whole
    // entry. Restoring the id and squadMember afterwards keeps the two entries distinct.
    const int id = fifth.rosterID;
    fifth = *Values().playerRoster.at(S::kGunner);
    fifth.rosterID = id;
    fifth.squadMember = S::kFamiliar;
}

/// Every shot hits for the same damage, and no aim wavers.
void MakeSure(int slot, int weapon, float damage)
{
    // Arming comes first: it swaps in a new weapon object, and settings written earlier would be
    // lost with the old one. They last until the slot is armed again.
    S::Arm(slot, weapon);
    Hero_actions& member = S::Member(slot);
    member.accuracy = 100;
    member.weaponScript->damage = damage;
    member.weaponScript->range = 4;
    member.weaponScript->criticalShot = false;
}

/// Five soldiers with the same weapon, each sure of his shots.
void MakeAllSure(int weapon, float damage)
{
    for (int slot = 0; slot < field::kLanes; ++slot) {
        MakeSure(slot, weapon, damage);
    }
}

/// The parameter is a weapon: one of each type, and those that are aimed in a way of their own.
class ShotTest : public testing::TestWithParam<int> {};

// With five soldiers at 100 a shot, each enemy must lose exactly 500, so one miss or one double
// hit fails the cell.
TEST_P(ShotTest, ReachesEveryKindOfEnemyInEveryCellFromEveryLane)
{
    constexpr float kDamage = 100;
    Skirmish skirmish(30, FiveSoldiers);
    MakeAllSure(GetParam(), kDamage);

    // The extra round is for a zombie that has crawled in.
    for (int kind = 0; kind <= kEnemyClassCount; ++kind) {
        // A cell number stands for a lane and a row together, so this one loop covers all the
        // lanes in all the rows up to the front one.
        for (int cell = 0; cell < field::kLanes * field::kFrontRow; ++cell) {
            skirmish.ClearField();
            // In the extra round the remainder is 0, so the first class is placed once more, and
            // the line below puts that enemy in aimPosGroup 1. The other rounds keep the group
            // they were created with.
            Zombie_actions& enemy = S::Place(static_cast<EnemyClassName>(kind % kEnemyClassCount),
                                             field::LaneOfCell(cell), field::RowOfCell(cell));
            enemy.aimPosGroup = kind == kEnemyClassCount ? 1 : enemy.aimPosGroup;
            for (Hero_actions* member : units::LivingMembers()) {
                member->fireTime = 1;
            }
            // At 30 frames a second, 45 frames give the squad a second and a half. The loop ends
            // early once the full damage is reached, and the check after it catches a total that
            // falls short or overshoots.
            for (int frame = 0; frame < 45 && S::Lost(enemy) < field::kLanes * kDamage; ++frame) {
                skirmish.player.Step();
            }
            EXPECT_EQ(S::Lost(enemy), field::kLanes * kDamage)
                << "kind " << kind << " in lane " << enemy.sidewaysPos << ", row " << enemy.currentPos;
        }
    }
}

// A streak or a flame that began ahead of the gun would float in the air, and no one could tell who had fired it.
TEST_P(ShotTest, EveryShotLeavesFromTheMuzzleOfItsGun)
{
    constexpr float kAtTheMuzzle = 0.01f;
    // The later shots of a burst keep to the first one's path, however far the gun has kicked since.
    constexpr float kKick = 0.3f;

    Skirmish skirmish(30, FiveSoldiers);
    // A damage of 1 keeps the enemy standing through the burst. The gun is looked up afterwards,
    // since this call replaces it.
    MakeSure(S::kSniper, GetParam(), 1);
    const ShootScript& gun = *S::Member(S::kSniper).weaponScript;
    S::Place(zombie, S::kSniper, 1);
    S::Member(S::kSniper).fireTime = 2;

    // Holds the projectiles seen in the previous frame, which is how a new shot is told from one
    // already under way.
    std::set<const engine::SceneObject*> flying;
    int shots = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Read before the step, because the gun may move within the same step that fires the shot.
        const engine::Vec3 muzzle = gun.tracerSpawnPoint->Position();
        skirmish.player.Step();
        std::set<const engine::SceneObject*> now;
        for (const auto* effect : units::Battle().ActionPoolHolder->Children()) {
            // The holder also contains inactive effects and ones that are not projectiles, such as
            // flashes.
            if (!effect->IsActive() || !effect->Find<Projectile>()) {
                continue;
            }
            now.insert(effect);
            if (!flying.contains(effect)) {
                // By the time a new shot is seen it has already flown for one frame, so that
                // flight is taken back. At a speed of 30 and 30 frames a second, the start lies 1
                // unit behind the position shown.
                const engine::Vec3 start =
                    effect->Position() - effect->Get<engine::Body>().velocity * engine::FrameTime();
                EXPECT_LT(glm::distance(start, muzzle), shots == 0 ? kAtTheMuzzle : kKick)
                    << "shot " << shots + 1 << " of weapon " << GetParam();
                ++shots;
            }
        }
        // Replacing the whole set forgets the shots that have ended, so an effect object that is
        // used again later counts as a new shot.
        flying = std::move(now);
    }
    // Without this, a weapon that never fired would pass, as the distance check would not have run
    // at all.
    EXPECT_GE(shots, 2) << "weapon " << GetParam();
}

// Another burst at the enemy already aimed at starts at once, with the gun at the low ready: it comes up in that frame,
// so that the first shot leaves the raised muzzle and strikes, rather than the ground before the soldier's feet.
TEST_P(ShotTest, ABurstWithoutTimeToAimStillLeavesTheRaisedGun)
{
    constexpr float kDamage = 100;
    constexpr float kRaised = 0.2f;
    constexpr float kSettleSeconds = 1;

    Skirmish skirmish(30, FiveSoldiers);
    MakeSure(S::kSniper, GetParam(), kDamage);
    Hero_actions& member = S::Member(S::kSniper);
    const ShootScript& gun = *member.weaponScript;
    const Zombie_actions& enemy = S::Place(zombie, S::kSniper, 1);
    member.fireTime = 1;
    // Waiting for the first hit leaves the enemy at exactly 100 lost, the base from which the
    // second burst is counted to 200.
    skirmish.player.Until([&] { return S::Lost(enemy) == kDamage; }, "the first burst");
    skirmish.player.StepFor(kSettleSeconds);
    // The rest has no meaning unless the gun has been lowered, so the test stops here if the
    // soldier is not idle.
    ASSERT_TRUE(member.animator->IsInState("idle"));

    const engine::Vec3 lowered = gun.tracerSpawnPoint->Position();
    member.fireTime = 1;
    // A single step: the new shot must already be out at the end of it, which leaves no frames for
    // raising the gun beforehand.
    skirmish.player.Step();
    // The list is kept in a variable because the iterator found below points into it.
    const auto effects = units::Battle().ActionPoolHolder->Children();
    const auto shot = std::ranges::find_if(
        effects, [](const engine::SceneObject* effect) { return effect->IsActive() && effect->Find<Projectile>(); });
    ASSERT_NE(shot, effects.end()) << "weapon " << GetParam();
    const engine::Vec3 start = (*shot)->Position() - (*shot)->Get<engine::Body>().velocity * engine::FrameTime();
    // The start is worked back by one frame of flight and must lie more than 0.2 from where the
    // muzzle was at rest, which shows that the gun came up before it fired.
    EXPECT_GT(glm::distance(start, lowered), kRaised) << "weapon " << GetParam();
    skirmish.player.Until([&] { return S::Lost(enemy) == 2 * kDamage; }, "the second burst to strike");
}

/// Where the vertices of a model that these bones carry lie in the viewport; a still mesh is carried by its object.
std::vector<engine::Vec2> InView(const engine::SceneObject& model, const engine::Camera& camera,
                                 const std::function<bool(const engine::SceneObject&)>& carries)
{
    std::vector<engine::Vec2> points;
    for (const engine::MeshRenderer* renderer : engine::ShownMeshes(model)) {
        for (const engine::Mesh::Piece& piece : renderer->mesh.Pieces()) {
            for (const engine::Vertex& vertex : piece.geometry()->vertices) {
                // The bone is found in two steps: the vertex holds an index into the piece's own
                // list, and that list holds an index into the renderer's bones. A piece without
                // bones moves with the renderer's object.
                const engine::SceneObject& carrier =
                    piece.bones.empty() ? renderer->Object() : *renderer->bones.at(piece.bones.at(vertex.bone));
                if (carries(carrier)) {
                    // The piece's placement is applied first, in the carrier's space, and then the
                    // carrier's own transform. The fourth coordinate of 1 makes translations
                    // count.
                    points.emplace_back(
                        camera.WorldToViewport(carrier.ToWorld(piece.placement * engine::Vec4(vertex.position, 1))));
                }
            }
        }
    }
    return points;
}

// The smallest box that holds the points: (0.2, 0.5) and (0.4, 0.3) give a minimum of (0.2, 0.3)
// and a maximum of (0.4, 0.5).
engine::Rect Around(const std::vector<engine::Vec2>& points)
{
    // The box starts inside out, so the first point sets both corners; with no points it stays
    // that way. It takes lowest() because min() of a float is the smallest positive number.
    engine::Rect box{engine::Vec2(std::numeric_limits<float>::max()),
                     engine::Vec2(std::numeric_limits<float>::lowest())};
    for (const engine::Vec2& point : points) {
        box.min = glm::min(box.min, point);
        box.max = glm::max(box.max, point);
    }
    return box;
}

// Counts the head bone and whatever hangs beneath it, so a hat attached there widens the box. The
// figure must have a descendant named "head".
engine::Rect HeadInView(const engine::SceneObject& figure, const engine::Camera& camera)
{
    const engine::Ref<engine::SceneObject> head = figure.FindDescendant("head");
    return Around(InView(figure, camera,
                         [&](const engine::SceneObject& bone) { return &bone == &*head || bone.IsInside(*head); }));
}

// Seen from behind and above, a gun aimed across the body would lie over its owner's head, and its flash and streak
// would seem to start from his hat. Every soldier shoots at an enemy in each lane of the front row, the widest angles
// there are, and in every frame in which his gun is up, or fires, its muzzle is seen beside his head.
TEST_P(ShotTest, AMuzzleIsSeenClearOfItsOwnersHeadAtEveryAngle)
{
    constexpr float kClearance = 0.004f;
    constexpr float kRaiseSeconds = 0.25f;

    Skirmish skirmish(30, FiveSoldiers);
    MakeAllSure(GetParam(), 1);
    const engine::Camera& camera = *engine::Camera::Main();
    for (int lane = 0; lane < field::kLanes; ++lane) {
        skirmish.ClearField();
        const Zombie_actions& enemy = S::Place(EnemyClassName::zombie, lane, field::kFrontRow);
        for (Hero_actions* member : units::LivingMembers()) {
            member->fireTime = 2;
        }
        // Counts for each soldier the frames in a row spent in the aim state.
        std::map<const Hero_actions*, int> aiming;
        int raised = 0;
        // Two shots of damage 1 from each of the five soldiers make 10, which ends the loop before
        // its 45 frames are up.
        for (int frame = 0; frame < 45 && S::Lost(enemy) < 2 * field::kLanes; ++frame) {
            skirmish.player.Step();
            for (Hero_actions* member : units::LivingMembers()) {
                const bool firing = member->animator->IsInState("fire");
                aiming[member] = member->animator->IsInState("aim") ? aiming[member] + 1 : 0;
                // A soldier who has just begun to aim is still raising the gun, so those frames
                // are passed over. At 30 frames a second, 7 frames (0.233 s) are skipped and the
                // eighth (0.267 s) is checked. Firing frames are checked at once.
                if (!firing && aiming[member] * engine::FrameTime() <= kRaiseSeconds) {
                    continue;
                }
                ++raised;
                const engine::Rect head = HeadInView(member->Object(), camera);
                const engine::Vec2 muzzle = camera.WorldToViewport(member->weaponScript->tracerSpawnPoint->Position());
                // Each term is how far the muzzle lies beyond one side of the box, and the largest
                // is positive only outside it. For a head from (0.40, 0.50) to (0.44, 0.56) and a
                // muzzle at (0.46, 0.53), the terms are -0.06, 0.02, -0.03 and -0.03, so the
                // clearance is 0.02.
                const float outside = std::max(
                    {head.min.x - muzzle.x, muzzle.x - head.max.x, head.min.y - muzzle.y, muzzle.y - head.max.y});
                EXPECT_GT(outside, kClearance) << "weapon " << GetParam() << " in lane " << member->squadNumber
                                               << " at an enemy in lane " << lane << ", frame " << frame;
            }
        }
        // Makes sure that some frames were really examined for this lane.
        EXPECT_GT(raised, 0) << "weapon " << GetParam() << " at lane " << lane;
    }
}

// At the low ready a gun held across the body would hide behind it from the camera: it hangs beside the right hip, so
// that a good part of every waiting soldier's gun is seen beside his body.
TEST_P(ShotTest, AWaitingSoldiersGunIsSeenBesideHisBody)
{
    constexpr float kSettleSeconds = 1;
    constexpr float kShownShare = 0.4f;

    Skirmish skirmish(30, FiveSoldiers);
    MakeAllSure(GetParam(), 1);
    skirmish.player.StepFor(kSettleSeconds);
    const engine::Camera& camera = *engine::Camera::Main();
    for (Hero_actions* member : units::LivingMembers()) {
        ASSERT_TRUE(member->animator->IsInState("idle"));
        const engine::Ref<engine::SceneObject> torso = member->Object().FindDescendant("torso");
        // Compares with the torso bone itself and not its descendants, so arms and head do not
        // widen the body's box.
        const engine::Rect body =
            Around(InView(member->Object(), camera, [&](const engine::SceneObject& bone) { return &bone == &*torso; }));
        const std::vector<engine::Vec2> gun =
            InView(member->weaponScript->Object(), camera, [](const engine::SceneObject&) { return true; });
        // Only the sideways position matters here: a point above or below the torso but within its
        // width does not count as beside it.
        const auto beside = std::ranges::count_if(
            gun, [&](engine::Vec2 point) { return point.x < body.min.x || point.x > body.max.x; });
        // Of 500 gun vertices, more than 200 must show. A gun without any vertices fails too,
        // since 0 is not greater than 0.
        EXPECT_GT(static_cast<float>(beside), kShownShare * static_cast<float>(gun.size()))
            << "weapon " << GetParam() << " in lane " << member->squadNumber << ": " << beside << " of " << gun.size();
    }
}

// The values are indices into Squad().heroWeapons, which is where Arm looks them up.
INSTANTIATE_TEST_SUITE_P(Weapons, ShotTest, testing::Values(24, 41, 19, 13, 20, 0, 28, 59, 60));

/// The parameter is the frame rate.
class WeaponTest : public testing::TestWithParam<int> {
protected:
    // Built anew for each test and frame rate, so nothing that a test does to the squad reaches
    // the next one.
    Skirmish skirmish{GetParam()};
};

// At 5 frames a second one step covers 0.2 s, so a shot travels six times as far between frames as
// at 30. The same results are expected at both rates.
INSTANTIATE_TEST_SUITE_P(FrameRates, WeaponTest, testing::Values(30, 5));

TEST_P(WeaponTest, EveryWeaponOfTheCatalogueFiresItsBurst)
{
    for (int id = 0; id < std::ssize(Squad().heroWeapons); ++id) {
        skirmish.ClearField();
        const Zombie_actions& enemy = S::Place(zombieOverlord, S::kRecon, 4);
        S::Arm(S::kRecon, id);
        Hero_actions& member = S::Member(S::kRecon);
        // Worked out before firing, from the magazine as Arm left it: 30 rounds and a burst of 3
        // would leave 27.
        const int rounds = member.currentAmmo - member.weaponScript->bulletBurst;
        skirmish.Fire(S::kRecon, static_cast<float>(member.weaponScript->bulletBurst));
        EXPECT_EQ(member.currentAmmo, rounds) << "weapon " << id;
        EXPECT_GT(S::Lost(enemy), 0) << "weapon " << id;
        // The weapon's script must have switched itself off once the burst is over.
        EXPECT_FALSE(member.weaponScript->IsEnabled());
    }
}

TEST_P(WeaponTest, DamageFollowsRangeDexterityStarsAndAmmunition)
{
    // The defaults describe a plain hit of 10, and a case names just the fields in which it
    // differs. Designated initializers have to follow the order of declaration, so a new field's
    // place matters.
    struct Case {
        const char* what;
        int weapon = 24;
        float damage = 10;
        float shots = 1;
        int range = 4;
        int row = 4;
        int dexterity = 0;
        int stars = 0;
        bool piercing = false;
        float expected;
    };
    // In the first case 6.5 rounds to 6 and 2.5 shots to 2, which makes 12; in the second, 7.5
    // rounds to 8 and 3.5 to 4, which makes 32. The three pellets of weapon 41 share 10, and each
    // third rounds to 3, which makes 9.
    const std::vector<Case> cases{{.what = "halves round to even", .damage = 6.5f, .shots = 2.5f, .expected = 12},
                                  {.what = "and up", .damage = 7.5f, .shots = 3.5f, .expected = 32},
                                  {.what = "pellets round one by one", .weapon = 41, .expected = 9},
                                  {.what = "short range", .range = 2, .row = 1, .expected = 5},
                                  {.what = "piercing", .range = 2, .row = 1, .piercing = true, .expected = 20},
                                  {.what = "a nimble enemy", .dexterity = 160, .expected = 7},
                                  {.what = "never nothing", .dexterity = 400, .expected = 1},
                                  {.what = "stars", .stars = 3, .expected = 13}};
    for (const Case& test : cases) {
        skirmish.ClearField();
        Zombie_actions& enemy = S::Place(zombie, S::kRecon, test.row);
        // Set after placing, because a newly created enemy has its dexterity reset to 0.
        enemy.dexterity = test.dexterity;
        MakeSure(S::kRecon, test.weapon, test.damage);
        Hero_actions& member = S::Member(S::kRecon);
        // Has to follow MakeSure, which sets the range to 4. Stars and piercing are written in
        // every case, so none are carried over from the one before.
        member.weaponScript->range = test.range;
        member.stars = test.stars;
        member.armourPiercing = test.piercing;
        skirmish.Fire(S::kRecon, test.shots);
        EXPECT_EQ(S::Lost(enemy), test.expected) << test.what;
    }
}

TEST_P(WeaponTest, APenetratingShotHurtsAllInItsLine)
{
    // Both stand in the shooter's lane, one behind the other, and each must lose the full 50: the
    // first body neither stops nor weakens the shot.
    const Zombie_actions& ahead = S::Place(zombie, S::kSniper, 3);
    const Zombie_actions& behind = S::Place(zombie, S::kSniper, 2);
    MakeSure(S::kSniper, 23, 50);
    skirmish.Fire(S::kSniper, 1);
    EXPECT_EQ(S::Lost(ahead), 50);
    EXPECT_EQ(S::Lost(behind), 50);
}

TEST_P(WeaponTest, AHighExplosiveRoundKillsAnythingButABoss)
{
    MakeSure(S::kRecon, 13, 10);
    Values().playerLevel = 10;
    // The first entry is spelled out as a std::pair to give the list its type. The tank loses all
    // of kTough, while the overlord loses a fixed 140 at player level 10.
    for (const auto& [kind, expected] : {std::pair(zombieTank, S::kTough), {zombieOverlord, 140}}) {
        skirmish.ClearField();
        const Zombie_actions& enemy = S::Place(kind, S::kRecon, 2);
        // Set again in each round, since firing uses it up, as the last check confirms.
        S::Member(S::kRecon).highExplosive = true;
        skirmish.Fire(S::kRecon, 1);
        EXPECT_EQ(S::Lost(enemy), expected);
        EXPECT_FALSE(S::Member(S::kRecon).highExplosive);
    }
}

TEST_P(WeaponTest, AnExplosiveRoundWithoutATargetBurstsOnWhatItMeets)
{
    MakeSure(S::kSniper, 13, 10);
    const Zombie_actions& enemy = S::Place(zombie, S::kSniper, 4);
    Hero_actions& shooter = S::Member(S::kSniper);
    // The shooter has half a second with a target before it is taken away. After that aimSet is
    // set by hand, so the shot goes out without one.
    shooter.UpdateTarget();
    skirmish.player.Wait(0.5f);
    shooter.weaponScript->targetEnemyScript = nullptr;
    shooter.aimSet = shooter.highExplosive = true;
    shooter.fireTime = 1;
    skirmish.player.Until([] { return S::Showing("grenadeExplosion") == 1; }, "the burst", 3);
    // The target is still empty after the burst, so the damage came from what the round met on its
    // way and not from a target picked up again.
    EXPECT_FALSE(shooter.weaponScript->targetEnemyScript);
    EXPECT_GT(S::Lost(enemy), 0);
}

// Its streak then drains into the enemy, so that the flash of the hit still shows whence the shot came.
TEST_P(WeaponTest, AShotStopsOnTheEnemyItStrikesAndHurtsItOnce)
{
    constexpr float kReach = 1;

    for (const auto& [weapon, shots] : {std::pair(24, 1), {41, 3}}) {
        skirmish.ClearField();
        const Zombie_actions& enemy = S::Place(zombie, S::kSniper, 3);
        MakeSure(S::kSniper, weapon, 9);
        S::Member(S::kSniper).fireTime = 1;
        // Weapon 41 spreads its 9 over three pellets of 3, so this total is reached when the last
        // of them has struck, and all three streaks can then be counted.
        skirmish.player.Until([&] { return S::Lost(enemy) >= 9; }, "the hit", 3);

        int landed = 0;
        for (const auto* effect : units::Battle().ActionPoolHolder->Children()) {
            if (effect->IsActive() && effect->Tag() == "tracer_bullet") {
                ++landed;
                EXPECT_TRUE(effect->Get<Projectile>().hitTarget) << "weapon " << weapon;
                EXPECT_LT(glm::distance(effect->Position(), enemy.aim->Position()), kReach) << "weapon " << weapon;
            }
        }
        EXPECT_EQ(landed, shots) << "weapon " << weapon;
        // After another second the streaks must be gone and the loss still 9, so a shot resting on
        // the enemy has not hurt it again.
        skirmish.player.Wait(1);
        EXPECT_EQ(S::Showing("tracer_bullet"), 0) << "weapon " << weapon;
        EXPECT_EQ(S::Lost(enemy), 9) << "weapon " << weapon;
    }
}

/// Which class's colour, of the board's, a shown colour is nearest to.
int NearestClass(engine::Color shown)
{
    const auto& colors = PuzzleManager::Instance->classColors;
    const auto apart = [shown](engine::Color color) {
        // Opacity is left out, so a fading effect still matches its class.
        return glm::distance(engine::Vec3(shown.r, shown.g, shown.b), engine::Vec3(color.r, color.g, color.b));
    };
    // The distance serves as the projection, so the position of the nearest colour is returned,
    // the first one on a tie. Callers compare it with classType, so classColors must be in the
    // order of the classes.
    return static_cast<int>(std::ranges::min_element(colors, {}, apart) - colors.begin());
}

// Crossing streaks, flashes and bursts are told apart by the colour that the player knows each member by, and a picture
// taken at any moment of a flight joins the muzzle to the enemy by the shot's path.
TEST_P(WeaponTest, AShotShowsItsShootersColourAndItsWholeWay)
{
    constexpr float kAtTheEnds = 0.3f;

    for (const int slot : {S::kGunner, S::kRecon, S::kSniper, S::kMedic}) {
        skirmish.ClearField();
        const Zombie_actions& enemy = S::Place(zombie, slot, 2);
        MakeSure(slot, 24, 1);
        Hero_actions& member = S::Member(slot);
        member.fireTime = 1;

        bool flashed = false;
        bool flown = false;
        // The condition does the checking as well: each time it is evaluated it inspects the
        // active effects, and it ends the wait when a hit effect shows.
        skirmish.player.Until(
            [&] {
                for (const auto* effect : units::Battle().ActionPoolHolder->Children()) {
                    if (!effect->IsActive()) {
                        continue;
                    }
                    if (effect->Tag() == "muzzle_flash") {
                        for (const auto* layer : effect->FindAllInChildren<engine::ParticleSystem>()) {
                            EXPECT_EQ(NearestClass(layer->settings.color), member.classType) << "slot " << slot;
                        }
                        flashed = true;
                    }
                    const auto* bullet = effect->Find<Despawn_bullet>();
                    // A bullet that has struck is passed over, as its streak no longer spans the
                    // way from the muzzle.
                    if (bullet && !bullet->hitTarget) {
                        EXPECT_EQ(NearestClass(bullet->streak->startColor), member.classType) << "slot " << slot;
                        EXPECT_EQ(NearestClass(bullet->path->startColor), member.classType) << "slot " << slot;
                        const engine::Line& path = *bullet->path;
                        // A failure is added by hand because the fatal assertions return without a
                        // value, which a lambda returning bool cannot do.
                        if (!path.Object().IsActive()) {
                            ADD_FAILURE() << "no path, slot " << slot;
                            continue;
                        }
                        // The streak reaches back from the shot to the muzzle, and the path on to the enemy.
                        EXPECT_LT(glm::distance(path.Object().ToWorld(path.points.front()), effect->Position()),
                                  kAtTheEnds);
                        EXPECT_LT(glm::distance(path.Object().ToWorld(path.points.back()), enemy.aim->Position()),
                                  kAtTheEnds);
                        flown = true;
                    }
                }
                return S::Showing("bulletHit") > 0;
            },
            "the hit", 3);
        // Shows that both a flash and a shot in flight were seen, since the colour checks above
        // are skipped when neither appears.
        EXPECT_TRUE(flashed && flown) << "slot " << slot;
        for (const auto* effect : units::Battle().ActionPoolHolder->Children()) {
            if (effect->IsActive() && effect->Tag() == "bulletHit") {
                for (const auto* layer : effect->FindAllInChildren<engine::ParticleSystem>()) {
                    // Layers without glow may have any colour.
                    if (layer->settings.glow > 0) {
                        EXPECT_EQ(NearestClass(layer->settings.color), member.classType) << "slot " << slot;
                    }
                }
            }
        }
        // Clearing the field leaves the effects alone, so they get a second to end. Otherwise this
        // member's colours could be compared with the next one's class.
        skirmish.player.Wait(1);
    }
}

TEST_P(WeaponTest, AThrownGrenadesArcIsInTheThrowersColour)
{
    for (const int slot : {S::kGunner, S::kMedic}) {
        skirmish.ClearField();
        S::Place(zombie, slot, 3);
        Hero_actions& thrower = S::Member(slot);
        thrower.isThrow = true;
        // The turn is opened by hand, because SquadTurn would return only after the throw, with
        // the grenade no longer in the air.
        PuzzleManager::Instance->state = GameState::PlayerTurn;
        skirmish.player.Until([] { return S::Showing("thrownGrenade") > 0; }, "the throw", 3);
        for (const auto* effect : units::Battle().ActionPoolHolder->Children()) {
            if (effect->IsActive() && effect->Tag() == "thrownGrenade") {
                EXPECT_EQ(NearestClass(effect->Get<engine::Trail>().startColor), thrower.classType) << "slot " << slot;
            }
        }
        // Lets the thrower finish and closes the turn again before the next one starts.
        skirmish.SquadTurn();
    }
}

TEST_P(WeaponTest, AShotgunIsCriticalOnlyInTheFrontRowAndItsPelletsMayLeaveAPoint)
{
    MakeSure(S::kRecon, 41, 3);
    // Each enemy has 10 health. In row 3 the damage of 3 leaves 7; in row 4 the critical hit takes
    // 9 and leaves 1.
    for (const auto& [row, healthLeft] : {std::pair(3, 7), {4, 1}}) {
        skirmish.ClearField();
        const Zombie_actions& enemy = S::Place(zombie, S::kRecon, row, 10);
        S::Member(S::kRecon).weaponScript->criticalHit = 101;
        skirmish.Fire(S::kRecon, 1);
        EXPECT_EQ(enemy.health, healthLeft);
        EXPECT_EQ(enemy.criticallyHit, row == 4);
    }
}

TEST_P(WeaponTest, AntiviralDartsHealTheShooterOrTheSquad)
{
    S::Place(zombie, S::kMedic, 4);
    Hero_actions& medic = S::Member(S::kMedic);
    Hero_actions& gunner = S::Member(S::kGunner);
    medic.stars = 2;
    medic.health = gunner.health = 10;

    MakeSure(S::kMedic, 59, 50);
    skirmish.Fire(S::kMedic, 1);
    EXPECT_EQ(medic.health, 10 + 12);
    // With weapon 59 the gunner gains nothing, so his health is still 10 when weapon 120 is tried,
    // and the 6 he gains there come from that shot alone.
    EXPECT_EQ(gunner.health, 10);

    MakeSure(S::kMedic, 120, 125);
    skirmish.Fire(S::kMedic, 1);
    EXPECT_EQ(gunner.health, 10 + 6);
}

} // namespace
} // namespace game

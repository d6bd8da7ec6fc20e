/*
 * Turns the entries of the current wave into living enemies. For each entry a record is drawn and
 * its stats are grown by mission; a figure is then copied from a template and takes over the
 * record's values, a gait and a health bar. The figure is placed on its cell, and one without a
 * cell is put in the battle's reserve instead. Both the wave list and later calls for
 * reinforcements go through CreateNewEnemy, which also keeps the battle's count of living enemies.
 * The growth formulas all start from MissionStep, while the wake-up draw uses the plain mission
 * number.
 */
#include "battle/units/EnemySetup.h"

#include "battle/flow/HealthBar.h"
#include "battle/units/Battlefield.h"
#include "battle/units/ShootScript.h"
#include "battle/units/Zombie_actions.h"
#include "core/Campaign.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/EnemyClass.h"
#include "core/EnemyClassName.h"
#include "core/SquadEnemy.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

namespace game {

using namespace units;

namespace {

// Animals follow the zombies in EnemyClassName. Subtracting this from a class number gives its
// place in kAnimalPace.
constexpr int kFirstAnimal = static_cast<int>(EnemyClassName::zombieBoar);

/// By class: a quarter of this, plus a quarter, is the damage gained with each mission.
constexpr std::array<int, kEnemyClassCount> kDamageSteps{0, 1, 2, 3, 4, 5, 6, 7, 1, 9, 0, 1, 2,
                                                         0, 0, 1, 1, 1, 2, 2, 2, 3, 7, 7, 7};

/// The slowest and the fastest of each animal that is no boss.
constexpr std::array<std::pair<float, float>, 12> kAnimalPace{{{1.4f, 1.5f},
                                                               {1.3f, 1.4f},
                                                               {1.0f, 1.1f},
                                                               {0.8f, 0.85f},
                                                               {1.5f, 1.6f},
                                                               {1.1f, 1.25f},
                                                               {1.0f, 1.2f},
                                                               {1.1f, 1.25f},
                                                               {1.5f, 1.6f},
                                                               {1.4f, 1.5f},
                                                               {1.0f, 1.2f},
                                                               {1.3f, 1.4f}}};

/// A zombie walks at the speed of the gait it has drawn.
constexpr std::array<std::pair<std::string_view, float>, 10> kGaitSpeeds{{{"Zombie_anim_aggressive_a", 1.75f},
                                                                          {"Zombie_anim_aggressive_b", 1.0625f},
                                                                          {"Zombie_anim_broken_a", 1.25f},
                                                                          {"Zombie_anim_broken_b", 1.25f},
                                                                          {"Zombie_anim_calm_a", 1.0625f},
                                                                          {"Zombie_anim_calm_b", 1.125f},
                                                                          {"Zombie_anim_calm_c", 1.25f},
                                                                          {"Zombie_anim_hulk", 1.75f},
                                                                          {"Zombie_anim_tank", 1.25f},
                                                                          {"Zombie_anim_crawler", 1.0625f}}};

/// An empty list gives an empty value, and costs no draw.
template <class T>
T RandomItemIfAny(const std::vector<T>& choices)
{
    return choices.empty() ? T() : engine::RandomItem(choices);
}

/// The number by which enemies grow. An island counts as one of the campaign's missions.
int MissionStep()
{
    constexpr int kFirstIslandStep = 25;
    constexpr int kStepsPerIsland = 10;

    const int mission = Values().currentMission;
    // The first island counts as step 25, the second as 35 and the third as 45. Other missions
    // count as their own number.
    return IsIsland(mission) ? kFirstIslandStep + (mission - kFirstIsland) * kStepsPerIsland : mission;
}

void GrowStats(SquadEnemy& enemy)
{
    constexpr float kHealthPace = 0.75f;
    constexpr float kDexterityPace = 0.15f;
    constexpr float kPace = 0.125f;

    const int kind = enemy.classType;
    const int mission = MissionStep();
    // The cap itself is the starting value and an eighth of it is added per step, already at step
    // 1: a cap of 40 gives 45 at step 1 and 80 at step 8. The cast drops any fraction.
    const auto grown = [mission](int cap, float pace) {
        return static_cast<int>(static_cast<float>(cap) + static_cast<float>(cap * mission) * pace);
    };
    // Health, unlike the other stats, is still at its default at step 1, because growth is counted
    // from mission - 1. With a modifier of 4, step 11 adds 10 * 0.75 * 4 = 30.
    enemy.health =
        static_cast<float>(Constants::enemy_healthDefaults.at(kind)) +
        static_cast<float>(mission - 1) * kHealthPace * static_cast<float>(Constants::enemy_healthMod.at(kind));
    enemy.stamina = static_cast<float>(grown(Constants::enemy_staminaCaps.at(kind), kPace));
    enemy.accuracy = grown(Constants::enemy_accuracyCaps.at(kind), kPace);
    enemy.dexterity = grown(Constants::enemy_dexterityCaps.at(kind), kDexterityPace);
    enemy.strength = grown(Constants::enemy_strengthCaps.at(kind), kPace);
}

float BaseDamage(const SquadEnemy& enemy)
{
    constexpr int kFierceBoarMission = 75;
    constexpr float kDamagePerStep = 0.25f;

    // An armed enemy takes the damage of its weapon as it is, so the mission's growth applies to
    // unarmed ones. The weapon therefore has to be drawn before this is called.
    if (enemy.weapon) {
        return enemy.weapon.Get<ShootScript>().damage;
    }
    const int mission = MissionStep();
    const bool isFierceBoar =
        enemy.classType == static_cast<int>(EnemyClassName::zombieBoar) && mission == kFierceBoarMission;
    // At step 75 the boar uses 1 in place of its entry in the table, which adds 2 * 0.25 * 74 = 37
    // to its default damage. In general an entry of 3 adds one whole point per step after the
    // first.
    const int step = isFierceBoar ? 1 : kDamageSteps.at(enemy.classType);
    return static_cast<float>(Constants::enemy_damageDefaults.at(enemy.classType)) +
           static_cast<float>(step + 1) * kDamagePerStep * static_cast<float>(mission - 1);
}

void CopyValues(Zombie_actions& enemy, const SquadEnemy& record)
{
    constexpr float kDamagePerStatPoint = 0.001f;

    enemy.classType = record.classType;
    enemy.className = record.className;
    enemy.enemyID = record.ID;
    enemy.enemyName = record.enemyName;
    enemy.startHealth = record.health;
    enemy.rank = record.rank;
    enemy.accuracy = record.accuracy;
    enemy.dexterity = record.dexterity;
    enemy.strength = record.strength;
    enemy.willpower = record.willpower;

    // Each point of accuracy and strength adds a thousandth of the base: a base of 40 with 60
    // accuracy and 40 strength gives 44. The record must have been through GrowStats by now, or
    // the bonus and the copied stats would be those of an ungrown enemy.
    const float base = BaseDamage(record);
    enemy.damage = base + static_cast<float>(record.accuracy + record.strength) * kDamagePerStatPoint * base;
}

void GiveGait(Zombie_actions& enemy, const engine::AnimatorController& gait)
{
    constexpr float kAnimalHaste = 1.25f;

    enemy.animator->SetController(gait);
    // A random starting point in the idle animation keeps enemies built in the same frame from
    // moving in unison.
    enemy.animator->Play("Base Layer.idle", engine::RandomFloat(0, 1));
    if (!enemy.IsAnimal()) {
        // A gait that isn't in the table leaves walkSpeed as the template has it.
        for (const auto& [name, speed] : kGaitSpeeds) {
            if (name == gait.Name()) {
                enemy.walkSpeed = speed;
            }
        }
    } else if (!enemy.IsBoss()) {
        // Bosses have no entry here and keep their template's speed. For the first animal the draw
        // from 1.4 to 1.5 becomes a speed between 1.75 and 1.875.
        const auto [slowest, fastest] = kAnimalPace.at(enemy.classType - kFirstAnimal);
        enemy.walkSpeed = engine::RandomFloat(slowest, fastest) * kAnimalHaste;
    }
    // Taken after the gait has settled walkSpeed, so that the enemy's normal speed is still known
    // if walkSpeed changes later.
    enemy.originalSpeed = enemy.walkSpeed;
}

/// From the fourth province on, the three plainest zombies may rise again, two turns after their death.
int DrawWakeUp(int kind)
{
    constexpr int kFirstProvince = 4;
    constexpr int kTurnsDead = 2;
    constexpr int kLots = 200;
    constexpr float kLotsPerMission = 0.5f;

    // The roll is made for every enemy, even one that can't rise, so the number of random draws
    // doesn't depend on class or province.
    const auto roll = static_cast<float>(engine::RandomInt(0, kLots));
    // At mission 50 the rolls 0 to 24 win, which is 25 lots of 200, or one chance in eight.
    const bool rises = kind <= static_cast<int>(EnemyClassName::zombieSoldier) &&
                       Values().currentProvinceNum >= kFirstProvince &&
                       static_cast<float>(Values().currentMission) * kLotsPerMission > roll;
    return rises ? kTurnsDead : 0;
}

void PutInReserve(Zombie_actions& enemy, bool first)
{
    enemy.Object().SetActive(false);
    enemy.isActiveInWave = false;
    auto& reserve = Battle().enemiesToActivate;
    reserve.emplace(first ? reserve.begin() : reserve.end(), enemy.Object());
}

} // namespace

EnemySetup::EnemySetup() = default;
EnemySetup::~EnemySetup() = default;

void EnemySetup::OnCreate()
{
    // The first EnemySetup stays. A second one removes its whole object and leaves Instance
    // untouched.
    if (Instance) {
        Object().Destroy();
    } else {
        Instance = this;
    }
}

void EnemySetup::OnActivate()
{
    // The records of the previous wave go first, so enemySquad describes the current wave and the
    // reinforcements called during it.
    enemySquad.clear();
    for (int member = 0; const EnemyStats& entry : Battle().missionWaves.at(Battle().currentWave)) {
        CreateNewEnemy(member++, static_cast<int>(entry.name), entry.xStart, entry.yStart, false);
    }
    // Switching itself off is what lets the next wave be built: enabling it again triggers
    // OnActivate once more.
    SetEnabled(false);
}

// Returns the script on the new figure, not the record in enemySquad. The two are separate copies,
// so later changes to one don't reach the other.
Zombie_actions& EnemySetup::CreateNewEnemy(int eMember, int eName, float xStart, float yStart, bool spawned)
{
    constexpr int kHighestRank = 4;

    const EnemyClass& kind = _enemyClass.at(eName);
    SquadEnemy record{.classType = eName, .className = kind.className, .ID = eMember, .skill = 1};
    record.enemyTemplate = GetRandomTemplate(eName);
    record.enemyName = record.enemyTemplate.Name() + std::to_string(eMember);
    record.weapon = RandomItemIfAny(kind.weapon);
    record.uniform = RandomItemIfAny(kind.uniform);
    record.rank = engine::RandomInt(1, kHighestRank + 1);
    record.willpower = engine::RandomInt(1, kHighestRank + 1);
    GrowStats(record);
    // The record is stored after GrowStats, so the list holds the grown stats. The local copy is
    // still needed below.
    enemySquad.push_back(record);

    engine::SceneObject& figure = record.enemyTemplate.Copy(Battle().EnemyHolder);
    figure.SetName(record.enemyName);
    figure.SetLocalPosition(field::CellPosition(xStart, yStart, Battle().currentWave));
    auto& enemy = figure.Get<Zombie_actions>();
    CopyValues(enemy, record);
    GiveGait(enemy, RandomItemIfAny(kind.animeControllers));
    AttachHealthBar(enemy);
    enemy.sidewaysPos = static_cast<int>(xStart);
    enemy.currentPos = yStart;
    enemy.wakeUp = DrawWakeUp(eName);
    if (spawned) {
        enemy.isEntering = EnteringType::run;
    }
    // Both coordinates must equal the marker exactly; if only one does, the enemy counts as
    // placed.
    if (xStart == EnemyStats::kWaiting && yStart == EnemyStats::kWaiting) {
        PutInReserve(enemy, spawned);
    }

    // Enabled last, when values, gait, bar and reserve state are in place. Enemies in the reserve
    // are counted as alive too, so a wave with some still waiting isn't taken for beaten.
    enemy.SetEnabled(true);
    ++Battle().enemiesAlive;
    return enemy;
}

// The first two countries have only the first three police uniforms.
const engine::Template& EnemySetup::GetRandomTemplate(int enemyType) const
{
    constexpr int kEarlyPolice = 3;
    constexpr int kLastEarlyCountry = 2;

    const std::vector<engine::Template>& templates = _enemyClass.at(enemyType).templates;
    int choices = static_cast<int>(templates.size());
    if (enemyType == static_cast<int>(EnemyClassName::zombiePolice) &&
        Values().currentCountryNum <= kLastEarlyCountry) {
        // The smaller number wins, so a police class with fewer than three templates still gets a
        // valid index. The end of the draw is exclusive, and a class must have at least one
        // template.
        choices = std::min(choices, kEarlyPolice);
    }
    return templates.at(engine::RandomInt(0, choices));
}

void EnemySetup::AttachHealthBar(Zombie_actions& enemy) const
{
    constexpr engine::Color kBossOrange{1, 0.5f, 0};
    constexpr float kGrowthPerCountry = 0.05f;

    engine::SceneObject& figure = enemy.Object();
    engine::SceneObject& bar = enemyHealthBar.Copy(figure);
    enemy.healthBarObject = bar;
    enemy.healthScript = bar.Get<HealthBar>();
    enemy.healthBar = bar.Child(0).Get<engine::Image>();
    // Child 0 is the fill, so the icons start at child 1. Their order under the bar has to match
    // the order of the stunned array.
    for (int child = 1; auto& icon : enemy.stunned) {
        icon = bar.Child(child++).Get<engine::Image>();
    }
    if (enemy.IsBoss()) {
        enemy.healthBar->SetColor(kBossOrange);
        // Bosses gain 5 percent in size per country after the first, so one in the third country
        // is 1.1 times its template's size. The bar was copied onto the figure and grows with it.
        figure.SetLocalScale(figure.LocalScale() *
                             (1 + static_cast<float>(Values().currentCountryNum - 1) * kGrowthPerCountry));
    }
}

} // namespace game

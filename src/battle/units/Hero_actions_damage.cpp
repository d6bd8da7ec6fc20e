/*
 * Takes a squad member from a hit to its fall and, after a revive, back into the line. A hit is
 * first cut down by the gum or the helmet, then taken off the health, shown as a number and drawn
 * on the bar; after that the member either falls or flinches. A fall takes one from the battle's
 * squadAlive and Revive adds one, so the count holds only if the two alternate. The routines at
 * the end time how long a body stays in sight and how long a revived member holds back.
 */
#include "battle/units/Hero_actions.h"

#include "battle/units/Battlefield.h"
#include "battle/units/HitText.h"
#include "board/PuzzleManager.h"
#include "board/StatBarParts.h"
#include "core/DefaultGameValues.h"
#include "core/EnemyClassName.h"
#include "core/PlayerSquad.h"
#include "core/SceneName.h"
#include "core/Text.h"
#include "core/effects/ColorBlinker.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/platform/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "heroes/ArmourScript.h"

namespace game {

using namespace units;

namespace {

/// In percent.
float Protection(const ArmourScript& helmet, DamagedBy damagedBy)
{
    // Spit counts as gas, and a kind of damage without a case here meets no protection at all.
    switch (damagedBy) {
    case DamagedBy::Scream:
        return helmet.scream;
    case DamagedBy::Gas:
    case DamagedBy::Spit:
        return helmet.gas;
    case DamagedBy::Stomp:
        return helmet.stomp;
    default:
        return 0;
    }
}

/// A soldier jumps over what comes along the ground, and ducks under the rest.
bool ComesLow(DamagedBy damagedBy, EnemyClassName attacker)
{
    // The range test relies on the order of EnemyClassName: a class inserted between the crab and
    // the viper would be jumped over too.
    return damagedBy == DamagedBy::Stomp || attacker == EnemyClassName::zombieCrocodile ||
           (attacker >= EnemyClassName::zombieCrab && attacker <= EnemyClassName::zombieViper);
}

} // namespace

void Hero_actions::UpdateHealth() const
{
    constexpr float kLowShare = 0.25f;

    if (!InScene(SceneName::MissionScene)) {
        return;
    }
    healthFill->SetLocalScale({health / maxHealth, 1, 0});
    // With a maximum of 80 the bar turns red at 20 or less. At 0 it stays red but no longer
    // blinks.
    const bool isLow = health <= maxHealth * kLowShare;
    // The blinker takes its colour from the fill as it starts, and puts that back as it stops.
    blinker->SetEnabled(false);
    fillRenderer->color = isLow ? healthRed : healthGreen;
    blinker->SetEnabled(isLow && health > 0);
}

void Hero_actions::UpdateStamina() const
{
    if (ActionManager::Instance) {
        staminaFill->SetLocalScale({stamina / maxStamina, 1, 0});
    }
}

void Hero_actions::TakeDamage(float hitDamage, DamagedBy damagedBy, int zombieType)
{
    float hit = DamageThroughDefences(hitDamage, damagedBy);
    // A small hit can be dodged through rounding alone: 4 points against 90 percent protection
    // leave 0.4, which rounds to 0.
    if (hit == 0 && !IsFamiliar()) {
        animator->SetTrigger(ComesLow(damagedBy, static_cast<EnemyClassName>(zombieType)) ? "jumpDodge"
                                                                                          : "crouchDodge");
    }
    // An exploding enemy never kills.
    if (damagedBy == DamagedBy::Grenade && health - hit < 1) {
        // With 30 health and a hit of 50 the hit becomes 29, which leaves 1. The floor of 0 keeps
        // a member with less than 1 health from gaining any.
        hit = std::max(health - 1, 0.0f);
    }
    // A remainder below 1 counts as death, so 10.5 health less 10 becomes 0 and not 0.5.
    health = health - hit < 1 ? 0 : health - hit;
    ShowDamage(hit);
    UpdateHealth();

    // A body can still be hit and show the number, but a second fall would take it from squadAlive
    // twice.
    if (isDead) {
        return;
    }
    if (health < 1) {
        Fall();
    } else if (hit > 0) {
        RiskInfection(damagedBy);
        HitAnime();
    }
}

// What is left of a hit; nothing means that it was dodged. The rare hit that gets past the gum ignores the helmet.
float Hero_actions::DamageThroughDefences(float hitDamage, DamagedBy damagedBy) const
{
    float hit = hitDamage;
    if (useGum) {
        hit = GumHelps() ? 0 : hit;
    } else if (!IsFamiliar()) {
        // A negative head id means no helmet, and must not reach the armour lookup.
        const float protection = head < 0 ? 0 : Protection(Squad().Armour(ArmourType::head, head), damagedBy);
        // A hit of 20 against 35 percent protection becomes 13.
        hit = engine::Round(hit + (protection * -0.01f) * hit);
    }
    // Protection above 100 percent would otherwise turn the hit into healing.
    return std::max(hit, 0.0f);
}

void Hero_actions::BringUpHitText()
{
    engine::SceneObject& bar = *Battle().statBars.at(squadNumber);
    if (hitText && hitText->IsSwitchedOn()) {
        hitTextScript->objectToFollow = bar;
        hitTextScript->TextReset();
    } else {
        GiveHitText(*this, bar);
    }
}

void Hero_actions::ShowDamage(float hitDamage)
{
    constexpr float kDodgePoints = 70;

    BringUpHitText();
    if (hitDamage != 0) {
        // Hits add up in one number, each without its fraction: 7.8 and then 5 add 12 to the
        // total.
        hitTextTotal += std::trunc(hitDamage);
        // A dodge is put into words only while the total is 0; after earlier damage the text is
        // blanked instead.
        WriteHitNumber(*hitTextGUI, engine::FloatText(hitTextTotal), HitColor::Damage);
    } else if (hitTextTotal == 0) {
        hitTextGUI->SetFontSize(Values().missionFontSize * kDodgePoints);
        hitTextGUI->SetText(LineText(Line::Dodge));
    } else {
        hitTextGUI->SetText({});
    }
    Restyle(*hitTextGUI, TextStyle::Outlined);
}

// A wound may infect a tile of the member's class: more often in later provinces, and less often with every star.
void Hero_actions::RiskInfection(DamagedBy damagedBy) const
{
    constexpr int kBiteChance = 23;
    constexpr int kScratchChance = 8;
    constexpr int kChancePerProvince = 2;
    constexpr int kChancePerStar = -5;
    constexpr int kMostInfectedByBites = 20;

    const int roll = engine::RandomInt(0, 101);
    // Once 20 tiles are infected bites add no more, while scratches go on and still raise the
    // count.
    const bool isBite = damagedBy == DamagedBy::Infected && Battle().totalInfectedTiles < kMostInfectedByBites;
    if (!isBite && damagedBy != DamagedBy::Scratch) {
        return;
    }
    const int baseChance = isBite ? kBiteChance : kScratchChance;
    // A bite in province 3 on a member with 2 stars infects on a roll below 23 + 6 - 10 = 19.
    // Enough stars push the limit below 0, and then no roll infects.
    if (roll < baseChance + Values().currentProvinceNum * kChancePerProvince + stars * kChancePerStar) {
        ++Battle().totalInfectedTiles;
        PuzzleManager::Instance->DoInfectTile(classType);
    }
}

void Hero_actions::HitAnime() const
{
    using namespace hero_sound;
    PlaySound(IsFamiliar() ? kFamiliarHurt : kFirstHurt + engine::RandomInt(0, kHurtCount));
    animator->SetTrigger("isHit");
}

void Hero_actions::Fall()
{
    // Set before DieAnime, which hands this flag to the animator.
    isDead = true;
    fireTime = 0;
    DrainStamina();
    if (!Values().inLab) {
        Values().playerRoster.at(rosterNum)->medBay = SquadHero::kDiedAbove;
    }
    DieAnime();
}

void Hero_actions::DieAnime()
{
    PlaySound(IsFamiliar() ? hero_sound::kFamiliarHurt : hero_sound::kDeath + gender);
    // Keeping the world pose stops the body from jumping as it changes parents.
    Object().SetParent(Battle().DeadSquadHolder, engine::Keep::WorldPose);
    animator->SetBool("isDead", isDead);
    if (!IsFamiliar()) {
        diedFacing = engine::RandomInt(0, 2);
        animator->SetInt("diedFacing", diedFacing);
    }
    animator->SetTrigger("isDie");
    useGum = false;
    ShowOutline(false);

    --Battle().squadAlive;
    PuzzleManager& board = *PuzzleManager::Instance;
    board.ResetOverheatTiles();
    // A promoted hero gets one revive tile in each wave.
    if (stars >= 1 && !alreadyRevived) {
        ++board.needRevive.at(classType);
        board.squadMemberHasRevive.at(squadNumber) = 1;
    }
}

void Hero_actions::ShowFallenBar(bool fallen) const
{
    const engine::SceneObject& bar = *Battle().statBars.at(squadNumber);
    stat_bar::LivingLook(bar).SetActive(!fallen);
    stat_bar::FallenLook(bar).SetActive(fallen);
}

// The body slides out of the picture with the scenery.
engine::Routine Hero_actions::SinkHero()
{
    constexpr float kInSightSeconds = 3;
    constexpr float kOutOfSightSeconds = 1;

    ShowFallenBar(true);
    co_await engine::Seconds(kInSightSeconds);
    if (IsFamiliar()) {
        animator->Play("Base Layer.idle");
    }
    co_await engine::Seconds(kOutOfSightSeconds);
    // From here on CanBeRevived answers no, since it asks for a figure that is switched on.
    Object().SetActive(false);
}

void Hero_actions::Revive()
{
    constexpr int kReviveDisguise = 50;
    constexpr int kDisguisePerStar = 2;

    isDead = isSinking = isAttack = isReady = isDone = isWalk = false;
    useKibbel = useSpray = useGum = false;
    // Holds AttackStep back from any attack until WaitForReviveCompletion clears it.
    isRevived = true;
    fireTime = 0;
    // With 3 stars this gives 56 percent, which RollDisguise then wears down burst by burst.
    isDisguised = kReviveDisguise + stars * kDisguisePerStar;
    WearSkin(Battle().disguiseMaterial);

    Battle().statBars.at(squadNumber)->SetActive(true);
    ShowFallenBar(false);
    health = maxHealth;
    UpdateHealth();

    // The parent comes first, because the local position below is measured from it.
    Object().SetParent(Battle().actionArea);
    Object().SetLocalPosition({field::LaneX(static_cast<float>(squadNumber)), kLineY, 0});
    Object().SetActive(true);
    animator->SetBool("isDead", false);
    ++Battle().squadAlive;
}

void Hero_actions::ShowReviveWind() const
{
    PlaceEffect("reviveWind", FieldPosition()).SetActive(true);
}

engine::Routine Hero_actions::WaitForReviveCompletion()
{
    constexpr float kGetUpSeconds = 3;

    co_await engine::Seconds(kGetUpSeconds);
    // The member may have fallen again while getting up, and then it takes no target.
    if (Battle().enemiesAlive > 0 && Battle().enemiesActive > 0 && !isDead) {
        UpdateTarget();
    }
    isRevived = false;
    reviving = false;
}

} // namespace game

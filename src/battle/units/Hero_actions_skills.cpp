/*
 * Runs the skills of squad members, from the stamina that readies them to their end. UseSkill
 * shows the banner and branches by class. Recon, medic and familiar go through HeroUseEffect,
 * which waits, applies an effect chosen by name and, after a disguise or healing, closes with
 * EndSkill. The gunner's skill is carried on by calls of BeserkerAnime, which take the enemies in
 * turn until none is left, while the sniper's only prepares the shots to come.
 */
#include "battle/units/Hero_actions.h"

#include "battle/flow/SkillText.h"
#include "battle/units/Battlefield.h"
#include "battle/units/BoardParticles.h"
#include "battle/units/Despawner.h"
#include "battle/units/HitText.h"
#include "battle/units/ShootScript.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"
#include "board/Puzzle_PoolManager.h"
#include "board/StatBarParts.h"
#include "core/ClassType.h"
#include "core/Constants.h"
#include "core/Text.h"
#include "core/effects/SizeBlinker.h"
#include "engine/platform/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace game {

using namespace units;

namespace {

/// Half the length of a use animation: its effect comes in the middle.
constexpr float kUseSeconds = 0.5f;
// The fourth part is an extra tilt, not a place, so 0 leaves kEffectTilt as it is.
constexpr engine::Vec4 kNoOffset{0};

/// A ring, a rising light and a star over the head mark the member whose skill the banner names; a sight closes on
/// each enemy that his skill strikes.
constexpr std::string_view kSkillCall = "skillCall";
constexpr std::string_view kSkillMark = "skillMark";

/// Shows a pooled effect at the feet of a figure, with every layer in the colour of a class.
void ShowInClassColor(std::string_view tag, const engine::SceneObject& figure, int classType)
{
    engine::SceneObject& effect = PlaceEffect(tag, {});
    effect.SetPosition(figure.Position());
    for (engine::ParticleSystem* layer : effect.FindAllInChildren<engine::ParticleSystem>()) {
        layer->settings.color = PuzzleManager::Instance->classColors.at(classType);
    }
    effect.SetActive(true);
}

} // namespace

float Hero_actions::StaminaRefill() const
{
    constexpr float kRefill = 25;
    return kRefill + static_cast<float>(stars) * kBonusPerStar * kRefill;
}

void Hero_actions::CatchBreath()
{
    stamina = std::min(stamina + StaminaRefill(), maxStamina);
    // The cap makes this comparison exact: 90 of 100 plus a refill of 25 gives 100 itself, not
    // 115.
    if (stamina == maxStamina) {
        SetSkillReady(true);
    }
    UpdateStamina();
}

void Hero_actions::DrainStamina()
{
    stamina = 0;
    SetSkillReady(false);
    UpdateStamina();
}

void Hero_actions::SetSkillReady(bool ready)
{
    skillReady = ready;
    stat_bar::SkillMarker(*Battle().statBars.at(squadNumber)).SetActive(ready);
}

void Hero_actions::UseSkill()
{
    skillActivated = true;
    ShowSkillBanner();
    switch (static_cast<ClassType>(classType)) {
    case ClassType::gunner:
        return SkillGunner();
    case ClassType::recon:
        return SkillRecon();
    case ClassType::sniper:
        return SkillSniper();
    case ClassType::medic:
        return SkillMedic(skill);
    default:
        return SkillFamiliar();
    }
}

void Hero_actions::ShowSkillBanner() const
{
    constexpr float kBurstSeconds = 0.5f;

    engine::SceneObject& burst = *Puzzle_PoolManager::SharedInstance->GetPooledObject("tileExplosion_" + className);
    auto& particles = burst.Get<ParticleActionsStatic>();
    particles.bonus = BonusType::tile;
    particles.activeHeroClass = classType;
    particles.deactivateTime = kBurstSeconds;
    particles.SetEnabled(true);
    burst.SetPosition(stat_bar::LivingLook(*Battle().statBars.at(squadNumber)).Position());
    burst.SetActive(true);

    ShowInClassColor(kSkillCall, Object(), classType);

    engine::Label& banner = *PuzzleManager::Instance->SkillText;
    // Switched off before the change and on after it, so that even a banner still showing is
    // activated afresh with the new text and nextColor in place.
    banner.Object().SetActive(false);
    ShowText(banner, Constants::classNames.Text(classType) + " " + Constants::skillTitle.Text(classType),
             TextStyle::Outlined);
    banner.Object().Get<SkillText>().nextColor = PuzzleManager::Instance->classColors.at(classType);
    banner.Object().SetActive(true);
}

void Hero_actions::SkillGunner()
{
    isBeserk = true;
    isDone = false;
}

// Each call turns to the next enemy, from right to left, and gives it its share of one burst.
void Hero_actions::BeserkerAnime()
{
    constexpr int kFlamesEach = 5;

    // doBeserk means that the front enemy has had its turn. It is set only while the list holds
    // something, so there is a front to erase; when it is false, a new round is gathered.
    if (doBeserk) {
        reOrderedEnemies_.erase(reOrderedEnemies_.begin());
    } else {
        std::vector<Zombie_actions*> enemies = LivingEnemies();
        std::ranges::stable_sort(enemies, std::greater(), &Zombie_actions::sidewaysPos);
        reOrderedEnemies_.assign(enemies.begin(), enemies.end());
        reOrdererCount_ = static_cast<int>(enemies.size());
    }
    // Enemies that have vanished since the list was made leave empty references, which must go
    // before the front is read.
    std::erase(reOrderedEnemies_, engine::Ref<Zombie_actions>());
    doBeserk = !reOrderedEnemies_.empty();
    if (!doBeserk) {
        isBeserk = false;
        EndSkill();
        return;
    }

    Zombie_actions& enemy = *reOrderedEnemies_.front();
    SetTarget(enemy);
    AimAt(enemy);
    ShowInClassColor(kSkillMark, enemy.Object(), classType);
    aimSet = true;
    // Divided by the count taken at the start, not by what is left, so the shares stay equal: a
    // burst of 10 over 3 enemies gives 3 each, and 2 over 5 gives 0, raised to 1. The count cannot
    // be 0 here, as an empty list has returned above.
    const int share = std::max(1, weaponScript->bulletBurst / reOrdererCount_);
    fireTime = static_cast<float>(weaponScript->flamethrower ? kFlamesEach : share);
}

void Hero_actions::SkillRecon()
{
    for (Hero_actions* member : LivingMembers()) {
        // A member keeps the better of the old and the new disguise, so a weaker recon cannot
        // lower it; spray gives the best chance outright.
        member->isDisguised = useSpray ? kBestChance : std::max(member->isDisguised, skill);
        member->useSpray = member->useSpray || useSpray;
        member->isUse = HeroActionTypes::interact_a;
        // The effect runs on the member, so the effectOn and EndSkill used inside it are that
        // member's own.
        StartRoutine(
            member->HeroUseEffect(member->squadNumber, hero_effect::kDisguise, false, kNoOffset, 0, kUseSeconds));
    }
    for (const Zombie_actions* enemy : LivingEnemies()) {
        enemy->ShowIcon(StatusIcon::lostSight, true);
    }
}

void Hero_actions::SkillSniper()
{
    // The enemy he has in his sight takes the shots, unless it falls before the first.
    if (!NeedsNewTarget()) {
        ShowInClassColor(kSkillMark, *currentEnemy, classType);
    }
    weaponScript->criticalHit = skill;
    isDone = false;
    fireTime = static_cast<float>(weaponScript->criticalShot ? 1 : weaponScript->bulletBurst);
}

void Hero_actions::SkillMedic(int healAmount)
{
    for (Hero_actions* member : LivingMembers()) {
        member->isUse = HeroActionTypes::interact_b;
        StartRoutine(
            member->HeroUseEffect(member->squadNumber, hero_effect::kHeal, true, kNoOffset, healAmount, kUseSeconds));
    }
}

void Hero_actions::SkillFamiliar()
{
    constexpr float kEatSeconds = 1;

    isUse = HeroActionTypes::interact_a;
    StartRoutine(HeroUseEffect(squadNumber, hero_effect::kCharge, false, kNoOffset, 0, kEatSeconds));
}

// The name is taken by value because the routine outlives the call that starts it. For a disguise
// or healing waitTime is spent twice, before and after the effect, so 0.5 makes 1 second in all.
engine::Routine Hero_actions::HeroUseEffect(int sn, std::string effectName, bool doEffect, engine::Vec4 offSet,
                                            int amount, float waitTime)
{
    co_await engine::Seconds(waitTime);
    if (doEffect && !effectOn) {
        PlayHeroEffect(sn, effectName, offSet);
    }

    Hero_actions& target = *Battle().squadMemberScript.at(sn);
    if (effectName == hero_effect::kLuckyShield) {
        ShowOutline(true);
    } else if (effectName == hero_effect::kHeal) {
        const auto percent = static_cast<float>(amount);
        // With a maxHealth of 90, 25 percent heals 22, since 22.5 is cut to whole points. The text
        // shows the percentage instead, or the bare number when waitTime is 0.
        target.Heal(std::trunc(target.maxHealth * (percent * 0.01f)));
        target.SkillEffectText(percent, waitTime != 0);
    } else if (effectName == hero_effect::kDisguise) {
        target.WearSkin(Battle().disguiseMaterial);
    } else {
        // A charge outlasts this routine, so EndSkill is left to EndCharge, or to StartCharge when
        // it finds no target.
        if (effectName == hero_effect::kCharge) {
            StartCharge();
        }
        co_return;
    }
    co_await engine::Seconds(waitTime);
    EndSkill();
}

void Hero_actions::ShowOutline(bool shown) const
{
    if (effectScript) {
        effectScript->SetEnabled(shown);
    }
}

void Hero_actions::EndSkill()
{
    skillActivated = false;
    FinishItemAction();
}

// A member that has fallen since the healing was begun stays down.
void Hero_actions::Heal(float amount)
{
    if (isDead) {
        return;
    }
    const float before = health;
    health = std::min(health + amount, maxHealth);
    UpdateHealth();
    // Switching it off and on starts the flutter anew. At full health nothing is gained, and it is
    // left alone.
    if (health > before && healFlutter) {
        healFlutter->SetEnabled(false);
        healFlutter->SetEnabled(true);
    }
}

void Hero_actions::PlayHeroEffect(int sn, const std::string& effectName, engine::Vec4 offSet)
{
    effectOn = true;
    const engine::Vec3 feet = Battle().squadMemberScript.at(sn)->FieldPosition();
    engine::SceneObject& effect = PlaceEffect(effectName, feet + engine::Vec3(offSet), {offSet.w + kEffectTilt, 0, 0});
    if (auto* despawner = effect.Find<Despawner>()) {
        despawner->squadHeroNumber = sn;
    }
    for (engine::SceneObject* child : effect.Children()) {
        child->SetActive(true);
    }
    effect.SetActive(true);
}

void Hero_actions::SkillEffectText(float amount, bool percent)
{
    BringUpHitText();
    // Healing replaces the total instead of adding to it.
    hitTextTotal = amount;
    const std::string number = engine::FloatText(amount);
    WriteHitNumber(*hitTextGUI, percent ? "+" + number + "%" : number, HitColor::Healing);
    Restyle(*hitTextGUI, TextStyle::Outlined);
}

} // namespace game

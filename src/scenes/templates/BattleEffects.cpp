#include "scenes/templates/BattleEffects.h"

#include "battle/units/Despawn_explosion.h"
#include "battle/units/Despawn_mortar.h"
#include "battle/units/Despawner.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Projectiles.h"
#include "battle/units/Trigger_trap.h"
#include "core/effects/Rotator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/Line.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "heroes/SquadButtonIcon.h"
#include "scenes/panels/InventoryScreen.h"
#include "scenes/templates/FigureParts.h"
#include "scenes/templates/TaggedTemplate.h"

namespace game::scenes {

using engine::AudioClip;
using engine::Color;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Every look is drawn to go along its +z. These turn that to where the rules point the pooled object.
/// Straight up from the field, which lies ten degrees steeper than the rules tilt an effect.
constexpr Vec3 kUpward{10, 0, 0};
constexpr Vec3 kAlongY{-90, 0, 0};
constexpr Vec3 kAlongZ{0};

/// Seen from behind, a gun is in front of its shooter's body, which would hide the flash and where the streak begins.
/// So these are drawn over the figures, though under the bars and numbers. A streak runs from the squad to the enemy it
/// strikes, so no figure stands between it and the camera but the shooter and his neighbours.
constexpr int kOverFigures = engine::draw_order::kScene + 1;

SceneObject& AddLook(SceneObject& parent, const std::string& effect, Vec3 turn = kUpward,
                     int order = engine::draw_order::kScene)
{
    SceneObject& look = parent.AddChild(effect);
    look.SetLocalEuler(turn);
    engine::AddEffect(look, "battle/" + effect, order);
    return look;
}

void AddSound(SceneObject& root, AudioClip clip = {})
{
    root.Add<engine::AudioSource>(std::move(clip)).playOnActivate = true;
}

Despawner& Last(SceneObject& root, float seconds)
{
    auto& despawner = root.Add<Despawner>();
    despawner.despawnTime = seconds;
    return despawner;
}

engine::Trail& AddTrail(SceneObject& root, Color color, float width, float seconds)
{
    auto& trail = root.Add<engine::Trail>();
    trail.startWidth = width;
    trail.endWidth = width / 3;
    trail.startColor = color;
    trail.endColor = color.WithAlpha(0);
    trail.seconds = seconds;
    return trail;
}

template <class Shot>
Shot& BuildShot(SceneObject& root, const std::string& effect, Color color, float width, float trailSeconds,
                int order = engine::draw_order::kScene)
{
    constexpr float kRadius = 0.1f;

    root.Add<engine::Body>().triggerRadius = kRadius;
    AddTrail(root, color, width, trailSeconds).order = order;
    AddLook(root, effect, kAlongBarrel, order);
    return root.AddDisabled<Shot>();
}

// A stranger must see a shot go from one gun to one enemy in a still picture: a long glowing streak runs back from the
// bullet to the muzzle, a short white-hot head leads it, and a faint line runs on ahead to the enemy. The code paints
// them in the shooter's colour. Where it strikes, it stops and the streak drains into the enemy, so that the flash of a
// hit still shows where the shot came from.
void BuildBullet(SceneObject& root)
{
    constexpr float kStreakWidth = 0.5f;
    // Longer than a flight to the farthest row, so that the streak reaches back to the muzzle until the shot strikes.
    constexpr float kStreakSeconds = 0.4f;
    // About as long as the flash of a hit. Twice that raised the highest memory mark of the heaviest battle.
    constexpr float kDrainSeconds = 0.2f;
    constexpr float kStreakGlow = 0.15f;
    // Still plain where it leaves the muzzle.
    constexpr float kStreakTailAlpha = 0.55f;
    constexpr float kHeadWidth = 0.7f;
    constexpr float kHeadSeconds = 0.06f;
    constexpr float kHeadGlow = 0.7f;
    // The line ahead of the streak to the enemy: thin and faint, so that it joins the two without hiding either.
    constexpr float kPathWidth = 0.14f;
    constexpr float kPathAlpha = 0.5f;
    constexpr float kPathGlow = 0.3f;
    const engine::Sprite tracer("effects/tracer");

    auto& bullet =
        BuildShot<Despawn_bullet>(root, "bullet", Color::FromHex(0xffe07a), kStreakWidth, kStreakSeconds, kOverFigures);
    bullet.drainTime = kDrainSeconds;
    bullet.look = root.FindChild("bullet");
    auto& streak = root.Get<engine::Trail>();
    streak.endColor = streak.startColor.WithAlpha(kStreakTailAlpha);
    streak.sprite = tracer;
    streak.glow = kStreakGlow;

    auto& head = root.AddChild("Head").Add<engine::Trail>();
    head.startWidth = kHeadWidth;
    head.endWidth = kHeadWidth / 2;
    head.endColor = engine::kWhite.WithAlpha(0.7f);
    head.seconds = kHeadSeconds;
    head.sprite = tracer;
    head.glow = kHeadGlow;
    head.order = kOverFigures;
    bullet.streak = streak;
    bullet.head = head;

    auto& path = root.AddChild("Path").Add<engine::Line>();
    path.startWidth = kPathWidth;
    path.endWidth = kPathWidth;
    path.startColor = engine::kWhite.WithAlpha(kPathAlpha);
    path.endColor = engine::kWhite.WithAlpha(kPathAlpha);
    path.glow = kPathGlow;
    path.order = kOverFigures;
    bullet.path = path;
}

void BuildFlame(SceneObject& root)
{
    constexpr float kTongueGlow = 0.3f;

    BuildShot<Despawn_flame>(root, "flame", Color::FromHex(0xffa030), 0.6f, 0.25f).despawnTime = 0.3f;
    root.Get<engine::Trail>().glow = kTongueGlow;
}

void BuildDart(SceneObject& root)
{
    BuildShot<Despawn_antivirus>(root, "dart", Color::FromHex(0x5cf0d0), 0.2f, 0.12f).despawnTime = 0.3f;
}

void BuildMuzzleFlash(SceneObject& root)
{
    auto& flash = root.Add<Despawn_muzzleFlash>();
    for (const char* variant : {"muzzleFlashA", "muzzleFlashB", "muzzleFlashC"}) {
        flash.muzzleflash.emplace_back(AddLook(root, variant, kAlongBarrel, kOverFigures))->SetActive(false);
    }
}

void BuildBulletHit(SceneObject& root)
{
    AddLook(root, "hit");
    Last(root, 0.5f);
}

void BuildBite(SceneObject& root)
{
    AddLook(root, "bite", kUpward, kOverFigures);
    Last(root, 0.5f);
}

void BuildGrowl(SceneObject& root)
{
    AddLook(root, "growl", kAlongZ);
    Last(root, 1);
}

// Its trail is as long as its flight, so that the whole arc from the thrower's hand shows as it lands; the code paints
// it in the thrower's colour. The hand is above the thrower's head, so the arc needs no drawing over the figures, and
// the blast covers its end.
void BuildThrownGrenade(SceneObject& root)
{
    constexpr float kArcSeconds = 0.55f;
    constexpr float kArcWidth = 0.45f;
    // Still plain at the thrower's hand.
    constexpr float kArcTailAlpha = 0.5f;

    AddTrail(root, engine::kWhite.WithAlpha(0.9f), kArcWidth, kArcSeconds).endColor =
        engine::kWhite.WithAlpha(kArcTailAlpha);
    engine::AddModel(root, "battle/grenade").Add<Rotator>().rotateSpeed = 900;
}

void BuildGrenadeExplosion(SceneObject& root)
{
    AddSound(root, AudioClip("battle/grenade"));
    AddLook(root, "grenade");
    SceneObject& lamp = root.AddChild("Light", engine::kForward);
    lamp.SetActive(false);

    auto& explosion = root.Add<Despawn_explosion>();
    explosion.fadeOut = explosion.internalLight = true;
    explosion.fadeLight = lamp.Add<engine::Light>(engine::Light::Kind::Point);
    explosion.fadeLight->color = Color::FromHex(0x703a12);
}

void BuildFlashbangExplosion(SceneObject& root)
{
    AddSound(root, AudioClip("battle/flashbang"));
    AddLook(root, "flashbang");
    root.Add<Despawn_explosion>().fadeOut = true;
}

void BuildMortarShell(SceneObject& root)
{
    auto& sound = root.Add<engine::AudioSource>();
    auto& shell = root.Add<Despawn_mortar>();
    shell.sfxSource = sound;
    shell.soundEffect = {AudioClip("battle/mortar_whistle"), AudioClip("battle/mortar_blast")};
    shell.despawnTime = 1.2f;
    shell.bomb = engine::AddModel(root, "battle/mortarBomb");
    shell.bomb->SetActive(false);
    AddTrail(*shell.bomb, Color::FromHex(0xfff0c8).WithAlpha(0.8f), 0.3f, 0.14f);
    AddLook(root, "mortarWarning");
    shell.ps = AddLook(root, "mortarFlash").FindInChildren<engine::ParticleSystem>();
    shell.subPs.emplace_back(AddLook(root, "mortarBlast"))->SetActive(false);
}

void BuildScreamRing(SceneObject& root)
{
    AddSound(root);
    AddLook(root, "scream", kAlongY);
    root.Add<Despawner>();
}

void BuildSpitRing(SceneObject& root)
{
    AddSound(root, AudioClip("enemies/spit"));
    AddLook(root, "spit", kAlongY);
    root.Add<Despawner>();
}

void BuildGasCloud(SceneObject& root)
{
    AddSound(root, AudioClip("enemies/gas"));
    AddLook(root, "gas", kAlongZ);
    root.Add<Despawner>();
}

void BuildDirtPile(SceneObject& root)
{
    AddSound(root, AudioClip("enemies/emerge"));
    engine::AddModel(root, "battle/dirtPile").SetLocalEuler({90, 0, 0});
    Last(root, 2.5f);
}

void BuildRing(SceneObject& root, const std::string& stuff)
{
    AddSound(root);
    AddLook(root, stuff + "Debris");
    AddLook(root, stuff + "Ring");
    Last(root, 2);
}

void BuildReviveWind(SceneObject& root, Vec3 turn)
{
    root.Add<engine::AudioSource>(AudioClip("battle/revive"));
    AddLook(root, "revive", turn);
    Last(root, 2.5f).reviveSystem = true;
}

void BuildHealSparkles(SceneObject& root)
{
    AddSound(root, AudioClip("battle/heal"));
    AddLook(root, "heal");
    Last(root, 1.5f);
}

void BuildSkillCall(SceneObject& root)
{
    AddLook(root, "skillCall");
    Last(root, 1.4f);
}

void BuildSkillMark(SceneObject& root)
{
    AddLook(root, "skillMark");
    Last(root, 1);
}

void BuildLuckyShield(SceneObject& root)
{
    AddSound(root, AudioClip("battle/lucky_shield"));
    AddLook(root, "luckyShield", kAlongZ);
    Last(root, 1.5f);
}

// The trap lies in the field's own frame, and the rules turn each jaw over to lay it open.
void BuildTrap(SceneObject& root)
{
    root.Add<engine::AudioSource>(AudioClip("battle/trap_snap"));
    engine::AddModel(root, "battle/trapPlate").SetLocalEuler(kUpright);
    for (float side = 0; auto& hinge : root.Add<Trigger_trap>().teeth) {
        hinge = root.AddChild("Hinge");
        engine::AddModel(*hinge, "battle/trapJaw")
            .SetLocalRotation(engine::Euler(90, 0, 0) * engine::Euler(0, side, 0));
        side += 180;
    }
}

PoolItem Pooled(const std::string& tag, int amount, engine::Template::Builder build)
{
    return {TaggedTemplate(tag, std::move(build)), amount};
}

} // namespace

std::vector<PoolItem> BattlePoolItems()
{
    return {Pooled("tracer_bullet", 16, BuildBullet),
            Pooled("tracer_flamethrower", 4, BuildFlame),
            Pooled("tracer_antiviral", 4, BuildDart),
            Pooled("muzzle_flash", 4, BuildMuzzleFlash),
            Pooled("bulletHit", 8, BuildBulletHit),
            Pooled("bite", 2, BuildBite),
            Pooled("growl", 1, BuildGrowl),
            Pooled("thrownGrenade", 2, BuildThrownGrenade),
            Pooled("grenadeExplosion", 3, BuildGrenadeExplosion),
            Pooled("flashbangExplosion", 1, BuildFlashbangExplosion),
            Pooled("mortarExplosion", 10, BuildMortarShell),
            Pooled("screamRing", 1, BuildScreamRing),
            Pooled("spitRing", 1, BuildSpitRing),
            Pooled("enemy_gas", 2, BuildGasCloud),
            Pooled("dirt_pile", 3, BuildDirtPile),
            Pooled("dustRing", 3, [](SceneObject& root) { BuildRing(root, "dust"); }),
            Pooled("smokeRing", 3, [](SceneObject& root) { BuildRing(root, "smoke"); }),
            Pooled("reviveWind", 1, [](SceneObject& root) { BuildReviveWind(root, kUpward); }),
            Pooled(hero_effect::kHeal, 5, BuildHealSparkles),
            Pooled(hero_effect::kLuckyShield, 1, BuildLuckyShield),
            Pooled("skillCall", 1, BuildSkillCall),
            Pooled("skillMark", 3, BuildSkillMark),
            Pooled("trap", 2, BuildTrap),
            Pooled(SquadButtonIcon::kTrapTag, 4, BuildTrapButton)};
}

engine::Template ReviveWindTemplate()
{
    return {"ReviveWind", [](SceneObject& root) { BuildReviveWind(root, kAlongY); }};
}

} // namespace game::scenes

/*
 * Turns weapon records into templates for the guns that soldiers carry. Building one lays out the
 * model, a muzzle point and a sound source, then fills a ShootScript that starts disabled and is
 * handed the effects its record calls for. The gun points along its root's -x axis, which the
 * laser beam relies on.
 */
#include "battle/units/ShootScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Line.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/templates/FigureParts.h"
#include "scenes/templates/Figures.h"

#include <array>

namespace game::scenes {

using engine::SceneObject;

namespace {

/// How a soldier holds each type of weapon.
constexpr std::array kStances{"heroes/pistol", "heroes/shotgun", "heroes/smg",    "heroes/assault",
                              "heroes/rifle",  "heroes/hmg",     "heroes/special"};

void CopyRecord(ShootScript& weapon, const WeaponRecord& record)
{
    weapon.weaponID = record.id;
    weapon.weaponName = record.name;
    weapon.weaponType = record.type;
    weapon.sprite = engine::Sprite::OfModel(record.model, {.size{384, 192}});
    weapon.rarity = record.rarity;
    weapon.starType = record.starType;
    weapon.damage = record.damage;
    weapon.bulletBurst = record.burst;
    weapon.weight = record.weight;
    weapon.range = record.range;
    weapon.rateOfFire = record.rateOfFire;
    weapon.velocity = record.velocity;
    weapon.maxAmmo = record.maxAmmo;
    weapon.shotgun = record.shotgun;
    weapon.singleshot = record.singleshot;
    weapon.flamethrower = record.flamethrower;
    weapon.antiviral = record.antiviral;
    weapon.silencer = record.silencer;
    weapon.redDot = record.redDot;
    weapon.laser = record.laser;
    weapon.criticalShot = record.criticalShot;
    weapon.audioClip = {engine::AudioClip(record.shot), engine::AudioClip(record.tail)};
    // The type's number is the index, so kStances has to keep the order of the enum: number 2
    // picks "heroes/smg". A number past the end throws std::out_of_range.
    weapon.animeController = engine::AnimatorController(kStances.at(static_cast<std::size_t>(record.type)));
}

/// An effect that waits for a shot.
engine::ParticleSystem& AddShotEffect(SceneObject& parent, std::string_view effect)
{
    SceneObject& object = parent.AddChild("ShotEffect");
    object.SetLocalEuler(kAlongBarrel);
    engine::ParticleSystem& first = engine::AddEffect(object, effect);
    // An effect can have several layers, and a layer left out here could go off by itself on
    // activation.
    for (engine::ParticleSystem* layer : object.FindAllInChildren<engine::ParticleSystem>()) {
        layer->settings.playOnActivation = false;
    }
    return first;
}

engine::Line& AddBeam(SceneObject& muzzle)
{
    constexpr engine::Color kRed = engine::Color::FromHex(0xff3020);
    constexpr float kWidth = 0.07f;
    constexpr float kLength = 12;

    SceneObject& object = muzzle.AddChild("Beam");
    object.SetActive(false);
    auto& beam = object.Add<engine::Line>();
    beam.points.front() = {-kLength, 0, 0};
    beam.startWidth = beam.endWidth = kWidth;
    beam.startColor = beam.endColor = kRed;
    beam.glow = 0.5f;
    return beam;
}

void BuildWeapon(SceneObject& root, const WeaponRecord& record)
{
    SceneObject& model = engine::AddModel(root, record.model);
    model.SetLocalEuler(kAlongBarrel);
    // The marker is read after the model is turned, since the turn moves it. The muzzle hangs from
    // the root, so it takes the marker's place but not the model's turn.
    SceneObject& muzzle = root.AddChild("Muzzle", root.ToLocal(PartOf(model, "muzzle").Position()));

    root.Add<engine::AudioSource>();
    auto& weapon = root.AddDisabled<ShootScript>();
    CopyRecord(weapon, record);
    weapon.tracerSpawnPoint = muzzle;
    // Antiviral is tested first: such a weapon has one stream at the muzzle, held in both fields,
    // and no casings. A flamethrower that is not antiviral gets neither effect here.
    if (record.antiviral) {
        weapon.bulletcasingSystem = weapon.stream = AddShotEffect(muzzle, "battle/antiviralStream");
    } else if (!record.flamethrower) {
        weapon.bulletcasingSystem = AddShotEffect(root, "battle/casing");
    }
    if (record.laser) {
        weapon.beam = AddBeam(muzzle);
    }
}

} // namespace

engine::Template WeaponTemplate(const WeaponRecord& record)
{
    // The record is captured by reference, so it has to outlive the template.
    return {record.name, [&record](SceneObject& root) { BuildWeapon(root, record); }};
}

} // namespace game::scenes

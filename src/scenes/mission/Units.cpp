/*
 * Prepares what the battle needs to put units on the field: the setups of heroes and enemies, the
 * pool of reusable objects, the aim marker, and a few shared assets. AddUnits attaches the setups
 * disabled, while the pool is active at once. It reads the battle's holder and action area and
 * writes the marker and assets back to it.
 */
#include "scenes/mission/Units.h"

#include "battle/flow/ActionManager.h"
#include "battle/units/Action_PoolManager.h"
#include "battle/units/AimIcon.h"
#include "battle/units/CameraShake.h"
#include "battle/units/EnemySetup.h"
#include "battle/units/HeroSetup.h"
#include "scenes/kit/Kit.h"
#include "scenes/templates/BattleEffects.h"
#include "scenes/templates/Enemies.h"

namespace game::scenes {

using engine::AudioClip;
using engine::Material;
using engine::SceneObject;

namespace {

void AddEnemySetup(SceneObject& parent)
{
    // Attached disabled, so that the classes, the health bar and the sounds are all in place
    // before anything enables it.
    auto& setup = parent.AddChild("EnemySetup").AddDisabled<EnemySetup>();
    setup._enemyClass = EnemyClasses();
    setup.enemyHealthBar = EnemyHealthBarTemplate();
    // The order is part of the data. The empty clip holds index 14, which keeps bear_scream at 15
    // and the two alerts at 16 and 17; removing it would shift those three.
    setup.zombieSounds = {
        AudioClip("enemies/death_1"),     AudioClip("enemies/death_2"),     AudioClip("enemies/death_3"),
        AudioClip("enemies/snarl_1"),     AudioClip("enemies/snarl_2"),     AudioClip("enemies/snarl_3"),
        AudioClip("enemies/snarl_4"),     AudioClip("enemies/bear_attack"), AudioClip("enemies/groan_1"),
        AudioClip("enemies/groan_2"),     AudioClip("enemies/groan_3"),     AudioClip("enemies/scream"),
        AudioClip("enemies/stomp"),       AudioClip("enemies/jackal_call"), {},
        AudioClip("enemies/bear_scream"), AudioClip("squad/alert_1"),       AudioClip("squad/alert_2")};
}

void AddPool(SceneObject& parent, const ActionManager& battle)
{
    auto& pool = parent.AddChild("BattlePool").Add<Action_PoolManager>();
    pool.itemsToPool = BattlePoolItems();
    // Taken over from the battle at this moment, so a holder set on the battle later wouldn't
    // reach the pool.
    pool.ActionPoolHolder = battle.ActionPoolHolder;
    pool.audioClip = {AudioClip("enemies/land_heavy"), AudioClip("enemies/land_light")};
    pool.material = {Material("battle/soil"), Material("battle/concrete"), Material("battle/paving")};
}

SceneObject& AddAimIcon(SceneObject& canvas)
{
    SceneObject& icon = kit::AddIcon(canvas, "AimIcon", kit::Center(engine::Vec2(120)), "status/critical").Object();
    // The marker is already inactive when its script is attached, and it stays hidden until
    // something switches it on.
    icon.SetActive(false);
    icon.Add<AimIcon>();
    return icon;
}

} // namespace

void AddUnits(SceneObject& parent, ActionManager& battle, SceneObject& camera, SceneObject& canvas)
{
    parent.AddChild("HeroSetup").AddDisabled<HeroSetup>();
    AddEnemySetup(parent);
    AddPool(parent, battle);
    // The board is seen through the same camera and must stay readable, so the shake moves the field instead.
    camera.AddDisabled<CameraShake>().camTransform = battle.actionArea->Parent();
    battle.aimIcon = AddAimIcon(canvas);
    battle.crawlAnimeController = engine::AnimatorController("enemies/Zombie_anim_crawler");
    battle.disguiseMaterial = Material("battle/disguise");
}

} // namespace game::scenes

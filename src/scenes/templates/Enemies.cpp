/*
 * Turns each record of the enemy catalogue into a class with one template per model and one
 * animator controller per gait, and supplies the template of an enemy's health bar. A figure gets
 * its model first, because the markers for head, mouth and aim are then looked up in it. The enemy
 * templates refer back to the catalogue's records instead of copying them.
 */
#include "scenes/templates/Enemies.h"

#include "battle/flow/HealthBar.h"
#include "battle/units/StateHooks.h"
#include "battle/units/Zombie_actions.h"
#include "core/effects/Fader.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Model.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/kit/Kit.h"
#include "scenes/templates/FigureParts.h"

namespace game::scenes {

using engine::SceneObject;

namespace {

/// On the battlefield, facing the squad.
constexpr engine::Vec3 kFacingTheSquad{90, 180, 0};

// Shots fly where the barrel points, which is only roughly at the body. So the box reaches over its head, and as far
// under the ground as a shot lives.
void AddBox(SceneObject& root, engine::Vec3 body)
{
    constexpr float kHeadroom = 0.8f;
    constexpr float kDepth = 1.5f;

    // With body.y = 1.8 the height is 1.8 + 0.8 + 1.5 = 4.1 and the centre lies at 2.05 - 1.5 =
    // 0.55, so the box reaches from -1.5 to 2.6.
    const float height = body.y + kHeadroom + kDepth;
    root.Add<engine::BoxCollider>(engine::Vec3(0, height / 2 - kDepth, 0), engine::Vec3(body.x, height, body.z));
}

// Copied flag by flag, so a role added to EnemyRecord does nothing until it is copied here too.
void GiveRoles(Zombie_actions& enemy, const EnemyRecord& record)
{
    enemy.isExploder = record.isExploder;
    enemy.isStomper = record.isStomper;
    enemy.isScreamer = record.isScreamer;
    enemy.isSpitter = record.isSpitter;
    enemy.isGasser = record.isGasser;
    enemy.isCharger = record.isCharger;
    enemy.hitsAfterCharge = record.hitsAfterCharge;
}

void BuildEnemy(SceneObject& root, const EnemyRecord& record, const std::string& model)
{
    // The death clips lay a body on the ground, so it need only settle in a little.
    constexpr float kDieDepth = 0.08f;

    root.SetTag(Zombie_actions::kTag);
    root.SetLocalEuler(kFacingTheSquad);
    engine::BuildModel(root, model);
    AddBox(root, record.size);
    auto& animator = root.Add<engine::Animator>();
    auto& voice = root.Add<engine::AudioSource>();
    root.Add<End_emerge>();
    root.Add<End_jump>();

    // Added switched off, and nothing here switches it on, so its fields can be filled in before
    // it runs.
    auto& enemy = root.AddDisabled<Zombie_actions>();
    enemy.animator = animator;
    enemy.audioData = voice;
    // PartOf throws when a marker is missing, so a model without a crown, mouth or aim stops the
    // build here.
    enemy.head = PartOf(root, "crown");
    enemy.mouth = PartOf(root, "mouth");
    enemy.aim = PartOf(root, "aim");
    enemy.aimPosGroup = record.aimPosGroup;
    enemy.frontY = record.frontY;
    enemy.trapX = record.trapX;
    enemy.walkSpeed = record.walkSpeed;
    enemy.dieDepth = kDieDepth;
    GiveRoles(enemy, record);
}

SceneObject& AddStatusIcon(SceneObject& bar, std::string name, std::string_view image, engine::Vec2 place)
{
    constexpr engine::Vec2 kIconSize{60};

    SceneObject& icon = kit::AddIcon(bar, std::move(name), kit::Center(kIconSize, place), image).Object();
    icon.SetActive(false);
    return icon;
}

void BuildHealthBar(SceneObject& root)
{
    constexpr engine::Vec2 kSize{128, 24};
    constexpr float kRim = 4;
    constexpr float kIconY = 50;

    engine::UiRect::Of(root).Place(kit::Center(kSize));
    auto& trough = root.Add<engine::Image>();
    trough.SetColor(kit::color::kBackdrop.WithAlpha(0.85f));
    trough.takesTaps = false;
    // The rim of 4 on every side leaves the fill 120 by 16 inside the trough of 128 by 24.
    kit::AddImage(root, "Fill", kit::Fill(kRim), {}, kit::color::kRefuse);

    AddStatusIcon(root, "FirstStun", "status/stunned", {-48, kIconY});
    AddStatusIcon(root, "SecondStun", "status/stunned", {48, kIconY});
    AddStatusIcon(root, "LostSight", "status/lostSight", {0, kIconY});
    AddStatusIcon(root, "Critical", "status/critical", {0, kIconY});
    // The icon's centre is at -64 - 24 = -88. At 60 wide it reaches from -118 to -58, and so
    // overlaps the left end of the bar by 6.
    AddStatusIcon(root, "Held", "status/held", {-kSize.x / 2 - 24, 0}).Add<Fader>();
    root.Add<HealthBar>();
}

} // namespace

std::vector<EnemyClass> EnemyClasses()
{
    std::vector<EnemyClass> classes;
    for (const EnemyRecord& record : EnemyCatalogue()) {
        // This reference points into the vector, so it must not be used after the next
        // emplace_back, which may move the elements.
        EnemyClass& kind = classes.emplace_back(EnemyClass{record.className});
        for (const std::string& model : record.models) {
            // The name is what follows the last slash, so "a/b" gives "b". Without a slash, rfind
            // returns npos, npos + 1 wraps to 0, and the whole name is kept. The builder holds
            // references to the record and its model string, so both must stay in place as long as
            // the template is used.
            kind.templates.emplace_back(model.substr(model.rfind('/') + 1),
                                        [&record, &model](SceneObject& root) { BuildEnemy(root, record, model); });
        }
        for (const std::string& gait : record.controllers) {
            kind.animeControllers.emplace_back("enemies/" + gait);
        }
    }
    return classes;
}

engine::Template EnemyHealthBarTemplate()
{
    return {"HealthBar", BuildHealthBar};
}

} // namespace game::scenes

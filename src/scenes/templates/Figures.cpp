/*
 * Builds the squad's soldiers and familiars, both as full members for the battle and as plain
 * bodies for the avatar and the preview slots. BuildSoldier and BuildFamiliar make the body with
 * its Animator. Enlist then adds the voice and the member's script, so it must come after them.
 * The avatar and the previews skip Enlist and have no Hero_actions.
 */
#include "scenes/templates/Figures.h"

#include "battle/units/HeroAimScript.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/ShootScript.h"
#include "core/PlayerSquad.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "missions/ToonSoldierStencil.h"
#include "scenes/catalogues/Catalogues.h"
#include "scenes/templates/FigureParts.h"

namespace game::scenes {

using engine::AudioClip;
using engine::SceneObject;

namespace {

// The empty clip holds index 11, which keeps run_leaves at 12 and walk_leaves at 13. Taking it out
// would shift every later sound down by one.
std::vector<AudioClip> SoldierSounds()
{
    return {AudioClip("steps/run_sand"),     AudioClip("steps/run_stone"),   AudioClip("steps/run_tiles"),
            AudioClip("steps/walk_sand"),    AudioClip("steps/walk_stone"),  AudioClip("steps/walk_tiles"),
            AudioClip("squad/grenade_call"), AudioClip("squad/mortar_call"), AudioClip("squad/hurt_1"),
            AudioClip("squad/hurt_2"),       AudioClip("squad/hurt_3"),      {},
            AudioClip("steps/run_leaves"),   AudioClip("steps/walk_leaves"), AudioClip("squad/death_man"),
            AudioClip("squad/death_woman")};
}

// Whoever sets off first is heard for the whole squad, so a familiar has the squad's footsteps too.
std::vector<AudioClip> FamiliarSounds()
{
    // Indices 0 to 5 are the same footsteps as a soldier's, but the steps on leaves are at 9 and
    // 10 here, behind the empty clip at 8.
    return {AudioClip("steps/run_sand"),   AudioClip("steps/run_stone"),  AudioClip("steps/run_tiles"),
            AudioClip("steps/walk_sand"),  AudioClip("steps/walk_stone"), AudioClip("steps/walk_tiles"),
            AudioClip("familiar/bark"),    AudioClip("familiar/yelp"),    {},
            AudioClip("steps/run_leaves"), AudioClip("steps/walk_leaves")};
}

/// Builds the soldier's model, and returns what holds its weapon.
SceneObject& BuildSoldier(SceneObject& root)
{
    engine::BuildModel(root, "heroes/soldier");
    root.Add<engine::Animator>(engine::AnimatorController("heroes/assault"));
    // The quarter turn goes on a child of its own, so the model's weapon part keeps its rotation
    // and still carries the holder along.
    SceneObject& holder = PartOf(root, "weapon").AddChild("WeaponContainer");
    holder.SetLocalRotation(engine::Euler(0, 90, 0));
    return holder;
}

void BuildFamiliar(SceneObject& root, const FamiliarRecord& record)
{
    engine::BuildModel(root, record.model);
    // One string names both the model and its animator controller, so the two assets must go by
    // the same name.
    root.Add<engine::Animator>(engine::AnimatorController(record.model));
}

// Reads the Animator off the root, so the body must have been built. The script is returned
// switched off, for the caller to fill in what only a soldier or only a familiar has.
Hero_actions& Enlist(SceneObject& root, std::vector<AudioClip> sounds)
{
    root.SetLocalEuler(kUpright);
    auto& voice = root.Add<engine::AudioSource>();
    auto& member = root.AddDisabled<Hero_actions>();
    member.animator = root.Get<engine::Animator>();
    member.audioData = voice;
    member.heroSounds = std::move(sounds);
    return member;
}

void AddJaws(Hero_actions& familiar)
{
    // A familiar attacks through the same script as a gun. It shares the voice that Enlist put
    // into audioData, so Enlist must have run before.
    auto& jaws = familiar.Object().AddDisabled<ShootScript>();
    jaws.growl = true;
    jaws.audioData = familiar.audioData;
    jaws.audioClip = {AudioClip("familiar/bite"), AudioClip("familiar/growl")};
    familiar.weaponScript = jaws;
}

} // namespace

engine::Template SoldierTemplate()
{
    return {"Soldier", [](SceneObject& root) {
                SceneObject& holder = BuildSoldier(root);
                Hero_actions& soldier = Enlist(root, SoldierSounds());
                // No weapon is made here: the holder is handed over empty.
                soldier.weaponContainerR = holder;
                soldier.AimScript = root.AddDisabled<HeroAimScript>();
                soldier.AimScript->chest = PartOf(root, "chest");
                soldier.AimScript->axis = -engine::kRight;
            }};
}

engine::Template FamiliarTemplate(const FamiliarRecord& record)
{
    return {record.name, [&record](SceneObject& root) {
                BuildFamiliar(root, record);
                Hero_actions& familiar = Enlist(root, FamiliarSounds());
                familiar.frontY = record.frontY;
                familiar.bodyRenderer = root.Get<engine::MeshRenderer>();
                // Goes through bodyRenderer, so that must be set first.
                familiar.uniform = familiar.bodyRenderer->FirstMaterial();
                familiar.effectScript = root.AddDisabled<engine::Outline>();
                AddJaws(familiar);
            }};
}

engine::Template AvatarTemplate()
{
    return {"Soldier", [](SceneObject& root) {
                constexpr float kThreeQuarterView = 150;
                // The weapon is copied from the squad's own, so heroWeapons must hold the default
                // weapon by the time this builder runs. The copy goes into the holder that
                // BuildSoldier returns.
                const auto& weapon = Squad().heroWeapons.at(kDefaultWeapon).Copy(BuildSoldier(root)).Get<ShootScript>();
                // Replaces the assault controller that BuildSoldier set, so that the pose suits
                // the weapon in hand.
                root.Get<engine::Animator>().SetController(weapon.animeController);
                // The figure faces +z when unturned, so 180 would face the camera squarely, and
                // 150 stops 30 degrees short of that.
                root.SetLocalEuler({0, kThreeQuarterView, 0});
            }};
}

std::vector<engine::Template> PreviewTemplates()
{
    std::vector<engine::Template> previews;
    // The soldier goes in first, so the familiar at index i of the catalogue is at i + 1 in this
    // list.
    previews.emplace_back("Soldier", [](SceneObject& root) {
        SceneObject& holder = BuildSoldier(root);
        root.Add<ToonSoldierStencil>().weaponContainer = holder;
    });
    for (const FamiliarRecord& record : FamiliarCatalogue()) {
        previews.emplace_back(record.name, [&record](SceneObject& root) {
            BuildFamiliar(root, record);
            // It steps back until its head is in the middle of the slot.
            root.SetLocalPosition({0, 0, -record.frontY / 2});
        });
    }
    return previews;
}

} // namespace game::scenes

/*
 * Copies the squad's heroes from the roster into its slots and builds a figure for each filled
 * slot. The slot's record feeds the figure's Hero_actions, which adds the class's base health and
 * stamina itself when it is activated. In a battle each figure is also tied to its stat bar,
 * button and tile colour; elsewhere the figures are half as large and line up one behind another.
 * All of them start with isRun set, and Hero_actions then runs them in. The order within
 * SetUpMember matters, since joining the battle relies on values copied before it.
 */
#include "battle/units/HeroSetup.h"

#include "battle/units/Battlefield.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/ShootScript.h"
#include "battle/units/heroOwner.h"
#include "board/PuzzleManager.h"
#include "board/StatBarParts.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "core/SceneName.h"
#include "core/effects/ColorBlinker.h"
#include "core/effects/SizeBlinker.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "heroes/SquadButtonIcon.h"

namespace game {

using namespace units;

namespace {

/// The squad runs in from here.
constexpr float kStartY = -20;

/// While the squad is set up, the `xp` of a slot's record is the hero's place in the roster.
void FillSlots()
{
    DefaultGameValues& values = Values();
    values.reviveCost = 0;
    // Every slot gets a fresh record, so nobody from an earlier setup lingers. A slot that no hero
    // fills keeps the default classType, by which OnActivate tells it is empty.
    for (HeroPtr& slot : Squad().playerSquad) {
        slot = std::make_shared<SquadHero>();
    }
    for (int place = 0; const HeroPtr& hero : values.playerRoster) {
        if (hero->IsInSquad() && hero->medBay != SquadHero::kDiedAbove) {
            SquadHero& slot = *Squad().playerSquad.at(hero->squadMember);
            // This copies the hero's values, so changes to the slot, such as the borrowed xp,
            // don't touch the roster's own record. The place must be written after the copy, which
            // would overwrite it.
            slot = *hero;
            slot.xp = place;
            // Counts the members put into slots. LeaveBehind takes one off again for each who
            // stays behind.
            ++values.reviveCost;
        }
        ++place;
    }
}

void CopyValues(Hero_actions& member, SquadHero& hero)
{
    constexpr float kBaseSpeed = 7;
    constexpr float kLeastExtraSpeed = 0.1f;
    constexpr float kMostExtraSpeed = 1;

    // Picks up the roster place left by FillSlots and clears the borrowed field in one step. A
    // hero at place 5 gets rosterNum 5 and an xp of 0, so a second read would yield 0.
    member.rosterNum = std::exchange(hero.xp, 0);
    member.heroID = hero.rosterID;
    member.heroName = hero.heroName;
    member.className = hero.className;
    member.classType = hero.classType;
    member.prefabNum = hero.IsFamiliar() ? hero.prefabNum : 0;
    member.stars = hero.stars;
    member.rank = hero.rank;
    member.head = hero.head;
    member.body = hero.body;
    member.legs = hero.legs;

    member.damage = Squad().GetAttackDmg(hero);
    member.accuracy = Squad().GetAccuracy(hero);
    member.dexterity = Squad().GetDexterity(hero);
    member.skill = PlayerSquad::GetSkill(hero);
    // These are the hero's own points without the class's base, which Hero_actions::AddBaseValues
    // adds on activation. They have to be set before that.
    member.maxHealth = hero.health;
    member.maxStamina = hero.stamina;
    member.strength = hero.strength;
    member.willpower = hero.willpower;
    // Soldiers get a speed between 7.1 and 8, which strings the squad out a little. A familiar's
    // speed is fixed by its kind.
    member.runSpeed = kBaseSpeed + (hero.IsFamiliar() ? Constants::familiarBaseSpeed.at(hero.prefabNum)
                                                      : engine::RandomFloat(kLeastExtraSpeed, kMostExtraSpeed));
}

void Arm(Hero_actions& member, int weapon)
{
    // A familiar, or a soldier without a weapon, keeps whatever weaponScript and animations its
    // template has. If there is no weaponScript at all, maxAmmo stays unchanged.
    if (weapon != SquadHero::kNone && !member.IsFamiliar()) {
        member.weaponScript = Squad().heroWeapons.at(weapon).Copy(member.weaponContainerR).Get<ShootScript>();
        member.animator->SetController(member.weaponScript->animeController);
    }
    if (member.weaponScript) {
        member.maxAmmo = member.weaponScript->maxAmmo;
    }
}

/// The even uniforms are the women's, who are built a little slimmer.
void Build(Hero_actions& member, const SquadHero& hero, float size)
{
    constexpr float kSlim = 0.96f;

    member.gender = !hero.IsFamiliar() && hero.uniform % 2 == 0 ? 1 : 0;
    const float width = member.gender == 1 ? kSlim : 1;
    // Width applies to both horizontal axes and the hero's height to the middle one. With uniform
    // 4 in the victory scene, the template's width is multiplied by 0.96 * 0.5 = 0.48.
    member.Object().SetLocalScale(member.Object().LocalScale() * engine::Vec3(width, hero.tall, width) * size);
}

/// A ring on the ground at the member's feet, in the colour of the card that is his, ties the card to him.
void AddClassRing(Hero_actions& member, engine::Color color)
{
    constexpr float kWidth = 1.5f;
    constexpr float kOverTheGround = 0.04f;
    constexpr float kAlpha = 0.85f;

    engine::SceneObject& ring = member.Object().AddChild("ClassRing", {0, kOverTheGround, 0});
    // A sprite stands upright by default; the quarter turn lays it flat.
    ring.SetLocalEuler({90, 0, 0});
    auto& picture = ring.Add<engine::SpriteRenderer>(engine::Sprite("effects/ring"), engine::draw_order::kScene,
                                                     engine::Vec2(kWidth));
    picture.color = color.WithAlpha(kAlpha);
}

void JoinStatBar(Hero_actions& member)
{
    engine::SceneObject& bar = *Battle().statBars.at(member.squadNumber);
    member.healthFill = stat_bar::HealthFill(bar);
    member.staminaFill = stat_bar::StaminaFill(bar);
    member.fillRenderer = member.healthFill->Child(0).Get<engine::SpriteRenderer>();
    member.blinker = member.healthFill->Child(0).Get<ColorBlinker>();
    member.healFlutter = member.healthFill->Child(0).Find<SizeBlinker>();

    const engine::Color color =
        PuzzleManager::Instance->classColors.at(member.classType).WithAlpha(stat_bar::kFrameAlpha);
    // Both looks of the bar get the colour now, so the switch from living to fallen needs no
    // recolouring.
    stat_bar::LivingLook(bar).Get<engine::SpriteRenderer>().color = color;
    stat_bar::FallenLook(bar).Get<engine::SpriteRenderer>().color = color;
    stat_bar::SkillMarker(bar).Get<engine::ParticleSystem>().settings.color = color;
    bar.Get<heroOwner>().owner = member;
    bar.SetActive(true);
    AddClassRing(member, PuzzleManager::Instance->classColors.at(member.classType));
}

void JoinBattle(Hero_actions& member)
{
    ActionManager& battle = Battle();
    const int slot = member.squadNumber;
    battle.HeroActionsScriptSetup(member.Object(), slot);
    ++battle.squadAlive;
    // Tiles are matched by class, and several members may share one, so each class keeps a list of
    // slots.
    battle.tileSquadMembers.at(member.classType).push_back(slot);
    battle.squadUseButtons.at(slot)->Get<SquadButtonIcon>().squadMemberScript = member;
    JoinStatBar(member);
    member.Object().SetLocalPosition({field::LaneX(static_cast<float>(slot)), kStartY, 0});
}

/// A hero who fell above ground does not come along into the laboratory.
void LeaveBehind(Hero_actions& member)
{
    // Runs after JoinBattle and the enabling in SetUpMember, and takes back what they did to the
    // bar, the run and the two counts. Called before them, it would be overridden.
    ActionManager& battle = Battle();
    battle.statBars.at(member.squadNumber)->SetActive(false);
    member.isDead = true;
    member.isRun = false;
    member.health = 0;
    member.SetEnabled(false);
    member.Object().SetParent(battle.DeadSquadHolder, engine::Keep::WorldPose);
    member.Object().SetActive(false);
    --battle.squadAlive;
    --Values().reviveCost;
}

} // namespace

void HeroSetup::OnCreate()
{
    // A later HeroSetup gives way to the one already registered.
    if (Instance) {
        Object().Destroy();
    } else {
        Instance = this;
    }
}

void HeroSetup::OnActivate()
{
    FillSlots();
    for (int slot = 0; slot < kSquadSize; ++slot) {
        if (SquadHero& hero = *Squad().playerSquad.at(slot); hero.classType >= 0) {
            SetUpMember(hero, slot);
        } else if (InScene(SceneName::MissionScene)) {
            // Stat bars belong to the battle, so an empty slot has nothing to hide in other
            // scenes.
            Battle().statBars.at(slot)->SetActive(false);
        }
    }
    SetEnabled(false);
    Squad().SetEnabled(false);
    if (winSceneScript) {
        winSceneScript->SetEnabled(true);
    }
}

void HeroSetup::SetUpMember(SquadHero& hero, int slot) const
{
    constexpr float kVictorySize = 0.5f;
    constexpr float kVictorySpacing = 2;
    constexpr float kVictoryScatter = 0.5f;

    const bool inBattle = InScene(SceneName::MissionScene);
    const engine::Template& figure = Squad()._heroClass.at(hero.classType).templates.at(hero.prefabNum);
    hero.prefab = figure.Copy(inBattle ? *Battle().actionArea : Object());
    hero.fatigues = 0;

    auto& member = hero.prefab->Get<Hero_actions>();
    // The slot number is set first because JoinBattle finds the bar, the button and the lane by
    // it.
    member.squadNumber = slot;
    CopyValues(member, hero);
    if (!hero.IsFamiliar()) {
        Dress(member, hero);
    }
    Arm(member, hero.weapon);
    Build(member, hero, inBattle ? 1 : kVictorySize);

    if (inBattle) {
        JoinBattle(member);
    } else {
        const float aside = engine::RandomFloat(-kVictoryScatter, kVictoryScatter);
        // Each slot stands 2 units behind the one before, with up to half a unit of sideways
        // scatter: slot 3 starts at -26.
        hero.prefab->SetLocalPosition({aside, kStartY - kVictorySpacing * static_cast<float>(slot), 0});
    }
    // Set after the figure is in its starting place, from which the run begins.
    member.isRun = true;
    member.SetEnabled(true);
    if (inBattle && Values().inLab && !hero.medBay.empty()) {
        LeaveBehind(member);
    }
}

void HeroSetup::Dress(Hero_actions& member, const SquadHero& hero) const
{
    const PlayerSquad& squad = Squad();
    engine::SceneObject& figure = member.Object();
    member.uniform = squad.SkinOf(hero);

    const auto wear = [&](const std::vector<engine::Template>& catalogue, int id) {
        if (id != SquadHero::kNone) {
            // The parts already hang in the figure, switched off, under the same names as the
            // catalogue's templates. A figure lacking the named part would make this dereference
            // fail, so catalogues and figures must be kept in step.
            engine::SceneObject& part = *figure.FindChild(catalogue.at(id).Name());
            engine::PaintModel(part, member.uniform);
            part.SetActive(true);
        }
    };
    wear(squad.heroHeads, hero.head);
    wear(squad.heroBodies, hero.body);
    wear(squad.heroLegs, hero.legs);
    wear(squad.heroEquip, hero.equip);
    wear(squad.heroPack, hero.pack);

    // The meshes are combined once the chosen parts are on and painted. The outline sits on the
    // combined object and stays disabled until it is wanted. Familiars skip Dress and get neither
    // from here.
    engine::SceneObject& combined = figure.AddChild("Combined Mesh");
    member.combinedRenderer = engine::CombineFigureMeshes(figure, combined);
    member.effectScript = combined.AddDisabled<engine::Outline>();
    member.effectScript->color = effectProfile;
}

} // namespace game

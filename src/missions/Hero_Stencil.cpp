/*
 * Shows one squad member as a dressed, armed figure with his stats, and keeps his share in the
 * squad's total cost and power. Activation builds the figure, adds armour and weapon or a
 * familiar's skin, and fills the labels last. Deactivation undoes this and returns the share. The
 * totals live in SquadSetup, while the amounts last added stay here, so that changes can be booked
 * as differences.
 */
#include "missions/Hero_Stencil.h"

#include "battle/units/ShootScript.h"
#include "core/DefaultGameValues.h"
#include "core/PlayerSquad.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"
#include "heroes/Gear.h"
#include "missions/Rows.h"
#include "missions/SquadSetup.h"
#include "missions/ToonSoldierStencil.h"

namespace game {

namespace {

/// Neighbours should not breathe in step.
void PlayFromAnywhere(engine::Animator& animator, std::string_view state)
{
    animator.Play(state, engine::DecorationRandom().Float(0, 1));
}

} // namespace

void Hero_Stencil::OnActivate()
{
    constexpr float kSlenderWidth = 0.975f;

    const SquadHero& hero = Hero();
    ShowFigure(hero);
    // Even uniform numbers get the slender build, unless the hero is a familiar. Only width and
    // depth shrink; the height follows the hero.
    const float width = !hero.IsFamiliar() && hero.uniform % 2 == 0 ? kSlenderWidth : 1;
    heroModel->SetLocalScale(heroModel->LocalScale() * engine::Vec3(width, hero.tall, width));

    if (hero.IsFamiliar()) {
        FamiliarSetup();
        PlayFromAnywhere(heroModel->Get<engine::Animator>(), "Base Layer.idle");
    } else {
        for (const ArmourType slot : kArmourTypes) {
            PartSetup(slot);
        }
        if (hero.weapon != SquadHero::kNone) {
            WeaponSetup();
        }
    }
    UpdateStencilStats();
}

void Hero_Stencil::OnDeactivate()
{
    // On the way into a mission the figure and the totals stay as they are, instead of the hero's
    // share being taken out.
    if (engine::World::Current().IsUnloading() || Values().enteringMission) {
        return;
    }
    ClearFigure();
    ShowLabels(false);
    ShowStarCount(squadMemberTextBox->Child(kStars), 0);
    SetShare(0, 0);
}

SquadHero& Hero_Stencil::Hero() const
{
    return *Squad().playerSquad.at(squadMember);
}

void Hero_Stencil::PartSetup(ArmourType slot)
{
    engine::Ref<engine::SceneObject>& worn = wornParts_.at(static_cast<std::size_t>(slot));
    // Hides the former piece first, so that taking armour off, or changing it, does not leave two
    // pieces showing.
    if (worn) {
        worn->SetActive(false);
    }
    if (const int id = WornPiece(Hero(), slot); id != SquadHero::kNone) {
        worn = GetChildWithName(Squad().ArmourList(slot).at(id).Name(), Squad().SkinOf(Hero()));
    }
}

void Hero_Stencil::WeaponSetup()
{
    const auto& hand = heroModel->Get<ToonSoldierStencil>().weaponContainer;
    // Empties the hand first, so a change of weapon does not leave the old one in it.
    hand->DestroyChildren();
    weaponScript = Squad().heroWeapons.at(Hero().weapon).Copy(hand).Get<ShootScript>();

    auto& animator = heroModel->Get<engine::Animator>();
    // The controller goes in first, because the flag and the state below are looked up in it.
    animator.SetController(weaponScript->animeController);
    animator.SetBool("isGuarding", true);
    PlayFromAnywhere(animator, "Base Layer.guard");
}

void Hero_Stencil::FamiliarSetup() const
{
    engine::PaintModel(*heroModel, Squad().familiarSkins.at(Hero().prefabNum));
}

void Hero_Stencil::UpdateStencilStats()
{
    SquadHero& hero = Hero();
    // Must come before the labels, as it stores the heroPower that is printed below.
    SetShare(Squad().GetCost(hero), Squad().GetPower(hero));
    ShowLabels(true);

    const engine::SceneObject& panel = squadMemberTextBox->Child(kHeroPanel);
    heroName->SetText(engine::EscapeRichText(hero.heroName));
    panel.Child(kRank).Get<engine::Label>().SetText(std::to_string(hero.rank));
    panel.Child(kPower).Get<engine::Label>().SetText(std::to_string(engine::TruncateToInt(heroPower)));
    panel.Child(kRankUpFlag).SetActive(hero.xp >= PlayerSquad::RankBound(hero.rank, hero.classType));
    ShowStarCount(squadMemberTextBox->Child(kStars), hero.stars);
}

void Hero_Stencil::ShowLabels(bool filled) const
{
    squadMemberTextBox->Child(kEmptyPrompt).SetActive(!filled);
    squadMemberTextBox->Child(kHeroPanel).SetActive(filled);
    squadMemberTextBox->Child(kInUse).SetActive(true);
}

void Hero_Stencil::SetShare(float cost, float power)
{
    SquadSetup& setup = *SquadSetup::Instance;
    // The exchange stores the new cost and yields the old one, so only the difference is added:
    // from 100 to 120 the total grows by 20. Setting the same value twice changes nothing, and 0
    // withdraws the share.
    setup.totalSquadCost += cost - std::exchange(heroCost, cost);
    setup.totalSquadPower += power - std::exchange(heroPower, power);
    setup.ShowSquadCostUpdate();
}

void Hero_Stencil::ShowSquadPowerAndCostUpdate()
{
    SquadSetup& setup = *SquadSetup::Instance;
    // Counts afresh over the whole squad instead of adding differences. The shares stored in the
    // single previews are not touched.
    setup.totalSquadCost = 0;
    setup.totalSquadPower = 0;
    for (const HeroPtr& hero : Squad().playerSquad) {
        if (hero->IsInSquad()) {
            setup.totalSquadCost += Squad().GetCost(*hero);
            setup.totalSquadPower += Squad().GetPower(*hero);
        }
    }
    setup.ShowSquadCostUpdate();
}

} // namespace game

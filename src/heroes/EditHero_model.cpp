/*
 * Builds the hero's model on the stand, dresses and arms it from his record, and lets the player
 * spin it in the stats view. BuildModel must come first, since PartSetup and WeaponSetup work on
 * the model it leaves in editHeroModel; both are called again on their own when a piece is
 * changed. OnFrame does one thing a frame: follow a touch, look for a new one, or turn the model
 * back. touchHero_ and heroRotated_ carry that state from frame to frame.
 */
#include "heroes/EditHero.h"

#include "battle/units/Hero_actions.h"
#include "battle/units/ShootScript.h"
#include "core/PlayerSquad.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Time.h"
#include "heroes/Gear.h"

namespace game {

namespace {

engine::Quat FacingThePlayer()
{
    return engine::Euler(0, 180, 0);
}

engine::Animator& AnimatorOf(const engine::SceneObject& model)
{
    return *engine::Ref<engine::Animator>(model.FindInChildren<engine::Animator>());
}

// Uniforms 2, 4 and 6 are slim: uniform 4 gives a width and depth of 1.55 * 0.95 = 1.4725, while
// uniform 8 keeps 1.55. Height depends on tall alone.
engine::Vec3 Build(const SquadHero& hero)
{
    constexpr float kScale = 1.55f;
    constexpr float kSlimFactor = 0.95f;
    constexpr int kLastSlimUniform = 6;

    const bool slim = !hero.IsFamiliar() && hero.uniform % 2 == 0 && hero.uniform <= kLastSlimUniform;
    const float girth = slim ? kScale * kSlimFactor : kScale;
    return {girth, kScale * hero.tall, girth};
}

} // namespace

void EditHero::BuildModel()
{
    if (editHeroModel) {
        editHeroModel->SetActive(false);
        editHeroModel->Destroy();
    }
    const SquadHero& hero = *rosterHero;
    modelledHero_ = rosterHero;
    // A touch or turn begun on the old model must not carry over to the new one.
    touchHero_ = false;
    heroRotated_ = false;
    stage->SetLocalRotation(engine::kNoRotation);

    // A familiar has a template of his own by prefabNum, while the other heroes of a class share
    // the first.
    engine::SceneObject& model =
        Squad()._heroClass.at(hero.classType).templates.at(hero.IsFamiliar() ? hero.prefabNum : 0).Copy(stand);
    editHeroModel = model;
    model.SetLocalPosition({0, 0, 0});
    model.SetLocalRotation(FacingThePlayer());
    // Build gives a factor on the template's own scale and not a final size.
    model.SetLocalScale(model.LocalScale() * Build(hero));
    model.SetActive(hero.medBay.empty());

    // Familiars stop here, without armour or weapon.
    if (hero.IsFamiliar()) {
        AnimatorOf(model).SetBool("isMedBay", false);
        return;
    }
    for (const ArmourType slot : kArmourTypes) {
        PartSetup(slot);
    }
    WeaponSetup();
}

// The pieces are already children of the model under the names of their catalogue templates, so
// wearing one means switching its child on. wornParts_ remembers that child for each slot, so that
// the next change can switch it off. An empty slot or a name without a child leaves nothing on.
void EditHero::PartSetup(ArmourType slot)
{
    engine::Ref<engine::SceneObject>& part = wornParts_.at(static_cast<std::size_t>(slot));
    if (part) {
        part->SetActive(false);
    }
    const int piece = WornPiece(*rosterHero, slot);
    part = piece == SquadHero::kNone ? nullptr : editHeroModel->FindChild(Squad().ArmourList(slot).at(piece).Name());
    if (part) {
        engine::PaintModel(*part, Squad().SkinOf(*rosterHero));
        part->SetActive(true);
    }
}

void EditHero::WeaponSetup()
{
    if (editWeaponModel_) {
        editWeaponModel_->Destroy();
    }
    if (rosterHero->weapon == SquadHero::kNone) {
        return;
    }
    const engine::Template& weapon = Squad().heroWeapons.at(rosterHero->weapon);
    editWeaponModel_ = weapon.Copy(editHeroModel->Get<Hero_actions>().weaponContainerR);
    // The weapon brings the animations for holding it, so they change with it.
    AnimatorOf(*editHeroModel).SetController(editWeaponModel_->Get<ShootScript>().animeController);
}

void EditHero::SetGuarding(bool guarding) const
{
    if (!rosterHero->IsFamiliar()) {
        AnimatorOf(*editHeroModel).SetBool("isGuarding", guarding);
    }
}

void EditHero::SwingStage(float yaw)
{
    constexpr float kSwingSeconds = 0.15f;
    // An earlier swing may still be running when the view changes again, and two would pull the
    // stage to different angles.
    swing_.Remove();
    swing_ = engine::Tween(*stage, kSwingSeconds).RotateLocal({0, yaw, 0}).Easing(engine::Ease::QuadOut);
}

// Leaving the stats view in the middle of a spin falls through to the last branch, which turns the
// model back.
void EditHero::OnFrame()
{
    const bool spinnable = stats->IsSwitchedOn();
    if (spinnable && touchHero_) {
        FollowTouch();
    } else if (spinnable && engine::Service<engine::Input>().Pressed()) {
        PickModel();
    } else if (heroRotated_) {
        TurnBack();
    }
}

void EditHero::PickModel()
{
    const engine::Ray ray = engine::Camera::Main()->RayThrough(engine::Service<engine::Input>().Position());
    const auto hit = engine::Service<engine::Physics>().Pick(ray);
    touchHero_ = hit && hit->object->Tag() == "hero";
}

void EditHero::FollowTouch()
{
    // The second factor is pi / 180, which makes a step of about 8.73 degrees. Only the direction
    // of the drag counts, not its length, and a finger held still turns nothing.
    constexpr float kDegreesPerFrame = 500 * 0.017453292f;

    const auto& input = engine::Service<engine::Input>();
    touchHero_ = input.Held();
    if (touchHero_) {
        heroRotated_ = true;
        editHeroModel->Turn({0, -glm::sign(input.Delta().x) * kDegreesPerFrame, 0});
    }
}

void EditHero::TurnBack()
{
    constexpr float kTurnRate = 1.8f;
    constexpr float kCloseEnough = 1;

    // Each frame covers a share of the angle that is left: at 60 frames a second that is 1.8 / 60
    // = 3 %, so 90 degrees become 87.3. The steps shrink towards the end, so within 1 degree the
    // model snaps to the front and the turn is over.
    const engine::Quat turned =
        engine::Slerp(editHeroModel->LocalRotation(), FacingThePlayer(), kTurnRate * engine::FrameTime());
    heroRotated_ = engine::AngleBetween(turned, FacingThePlayer()) > kCloseEnough;
    editHeroModel->SetLocalRotation(heroRotated_ ? turned : FacingThePlayer());
}

} // namespace game

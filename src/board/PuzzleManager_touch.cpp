/*
 * Reads the pointer once a frame and turns it into tile selections, swaps, taps on bonus tiles and
 * taps on bars. OnFrame picks the handler by state: WatchForPress selects a tile and moves from
 * None to SelectionStarted, and WatchSelection then starts a move, which sets Animating, or drops
 * back to None. hitGo_ carries the selected tile across these steps. StartMove hands over to
 * FindMatchesAndCollapse, whose last step settles the next state.
 */
#include "board/PuzzleManager.h"

#include "base/AttractorScript.h"
#include "base/DailyBonusActionManager.h"
#include "battle/flow/ActionManager.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/heroOwner.h"
#include "board/Shape.h"
#include "board/StatBarParts.h"
#include "board/TileUtilities.h"
#include "core/DefaultGameValues.h"
#include "core/Sound.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"

namespace game {
namespace {

constexpr const char* kStatBarTag = "hero";
constexpr const char* kBonusBarTag = "dailyBonus";

/// What the pointer touches on the board, unless the interface in front of it has taken the press.
engine::Ref<engine::SceneObject> ObjectUnderPointer()
{
    // Callers get null both for a press on the interface and for a ray that hits nothing.
    const engine::Vec2 point = engine::Service<engine::Input>().Position();
    if (!engine::PointerRouter::IsOverWorld(point)) {
        return nullptr;
    }
    const engine::Ray ray = engine::Camera::Main()->RayThrough(point);
    const std::optional<engine::RayHit> hit = engine::Service<engine::Physics>().Pick(ray);
    return hit ? hit->object : nullptr;
}

/// The held tile passes in front of the one it changes places with.
void FixSortingLayer(const Shape& held, const Shape& other)
{
    // Both parts of the held tile, at 1 and 0, end up above both parts of the other, at -1 and -2.
    // Nothing changes if the held sprite is already in front.
    if (other.tileSprite->order >= held.tileSprite->order) {
        held.bonusIcon->order = 1;
        held.tileSprite->order = 0;
        other.bonusIcon->order = -1;
        other.tileSprite->order = -2;
    }
}

} // namespace

void PuzzleManager::OnFrame()
{
    if (ShowDebugInfo) {
        DebugText->SetText(DebugUtilities::GetArrayContents(*shapes));
    }
    switch (state) {
    case GameState::None:
    case GameState::InventoryMenu:
    case GameState::SkillPopUp:
        WatchForPress();
        break;
    case GameState::SelectionStarted:
        LockInventory(true);
        WatchSelection();
        break;
    default:
        LockInventory(true);
    }
    // Set after the switch, so a selection made or ended in this frame shows at once.
    selectionMark->SetActive(state == GameState::SelectionStarted);
}

void PuzzleManager::LockInventory(bool locked) const
{
    if (inventoryButton) {
        inventoryButton->SetInteractable(!locked);
    }
}

void PuzzleManager::WatchForPress()
{
    if (state == GameState::None && !IsTutorialOn()) {
        LockInventory(false);
    }
    if (!engine::Service<engine::Input>().Pressed()) {
        return;
    }
    // The press that ends the tutorial is not used up: it goes on to select the tile it touches.
    if (IsTutorialOn()) {
        EndTutorial();
    }

    const ObjectRef pressed = ObjectUnderPointer();
    if (!pressed || state == GameState::InventoryMenu) {
        return;
    }
    if (Shape* tile = pressed->Find<Shape>()) {
        // In SkillPopUp the tiles do not react, but the bars still do through the branch below.
        if (state == GameState::None && !isMoving_) {
            SelectTile(*tile);
        }
    } else {
        CheckHitCollider(*pressed);
    }
}

void PuzzleManager::EndTutorial() const
{
    DefaultGameValues& game = Values();
    game.gameTutorials = 0;
    game.prefsChanges = true;
    tutorialHand->SetActive(false);
    if (inventoryButton) {
        ActionManager::Instance->inventoryButton->SetActive(true);
    }
    ActionManager::Instance->optionButton->SetActive(true);
}

void PuzzleManager::SelectTile(Shape& tile)
{
    if (InMission()) {
        ActionManager::Instance->skillPopUp->SetActive(false);
        ActionManager::Instance->oldBar = 0;
    } else {
        DailyBonusActionManager::Instance->dailyBonusPopUp->SetActive(false);
        DailyBonusActionManager::Instance->oldBar = 0;
    }
    hitGo_ = tile;
    // The mark is moved first; OnFrame switches it on at the end of the same frame.
    selectionMark->SetPosition(tile.Object().Position());
    state = GameState::SelectionStarted;
}

/// A plain tile stays selected when it is let go, so two taps swap as a drag does.
void PuzzleManager::WatchSelection()
{
    const auto& input = engine::Service<engine::Input>();
    // While the pointer is held, reaching another object comes first, so a bonus tile dragged onto
    // a neighbour is swapped, and one let go in place fires.
    if (input.Held()) {
        const ObjectRef touched = ObjectUnderPointer();
        if (touched && touched.Get() != &hitGo_->Object()) {
            DragOnto(*touched);
        }
    } else if (input.Released() && FiresOnTap(hitGo_->Bonus)) {
        StopCheckForPotentialMatches();
        // Without a second tile the move removes hitGo_ as a group of its own.
        StartMove(nullptr);
    }
}

void PuzzleManager::DragOnto(engine::SceneObject& object)
{
    // The selection is dropped first, so an object that is no tile, or a tile that is no
    // neighbour, leaves the state at None. StartMove overrides this.
    state = GameState::None;
    Shape* other = object.Find<Shape>();
    if (!other) {
        CheckHitCollider(object);
        return;
    }
    StopCheckForPotentialMatches();
    if (TileUtilities::AreVerticalOrHorizontalNeighbors(*hitGo_, *other)) {
        PlaySound(Sound::Swap);
        FixSortingLayer(*hitGo_, *other);
        StartMove(other);
    }
}

void PuzzleManager::StartMove(const Tile& second)
{
    // Set before the routine starts, so OnFrame stops taking presses and the state the routine
    // sets at its end is not overwritten.
    state = GameState::Animating;
    StartRoutine(FindMatchesAndCollapse(second));
}

void PuzzleManager::CheckHitCollider(const engine::SceneObject& collider) const
{
    if (collider.Tag() == kStatBarTag) {
        TapStatBar(collider);
    } else if (collider.Tag() == kBonusBarTag) {
        DailyBonusActionManager::Instance->ShowPopUp(collider.Get<AttractorScript>().attractorID);
    }
}

/// Uses the hero's skill if it is ready, else opens or closes the hero's card.
void PuzzleManager::TapStatBar(const engine::SceneObject& bar) const
{
    ActionManager& battle = *ActionManager::Instance;
    Hero_actions& member = *bar.Get<heroOwner>().owner;
    if (battle.inventoryMenu->IsSwitchedOn() || Values().UsingSkill || member.animator->IsInState("reload")) {
        return;
    }
    // While a card is open a ready skill is not used; the tap goes on to ShowPopUp, provided the
    // bar shows its living look.
    if (!member.isDead && member.skillReady && state != GameState::SkillPopUp) {
        member.DrainStamina();
        member.UseSkill();
    } else if (stat_bar::LivingLook(bar).IsSwitchedOn()) {
        battle.ShowPopUp(member.squadNumber);
    }
}

} // namespace game

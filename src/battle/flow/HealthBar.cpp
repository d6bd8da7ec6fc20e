/*
 * Hangs a health bar over the head of its enemy, which it looks up once.
 */
#include "battle/flow/HealthBar.h"

#include "battle/flow/ScreenPlacement.h"
#include "battle/units/Zombie_actions.h"
#include "board/PuzzleManager.h"

namespace game {

void HealthBar::OnFirstFrame()
{
    // Has to come before SetParent, which replaces the parent that leads to the enemy.
    objectToFollow_ = Object().Parent()->Get<Zombie_actions>().head;
    Object().SetParent(PuzzleManager::Instance->healthBar_UICanvas);
    RepositionHealthBar();
}

void HealthBar::RepositionHealthBar() const
{
    constexpr float kLift = 0.02f;

    if (objectToFollow_) {
        PlaceOver(Object(), objectToFollow_->Position(), {0, kLift});
    }
}

} // namespace game

/*
 * Saves what a menu is about to halt or put away in the scene below it, and gives it back once. In
 * a board scene that is the board's state; elsewhere it is the open panel and, in the base scene,
 * the avatar. Cover() fills the saved fields, Uncover() and Release() spend them, and `covering_`
 * tells whether there is anything to give back. Calls have to come in pairs: a second Cover() on a
 * board would save the menu's own state as the old one.
 */
#include "base/MenuCover.h"

#include "base/Base.h"
#include "base/Player_Stencil.h"
#include "board/PuzzleManager.h"
#include "core/DefaultGameValues.h"
#include "core/SceneName.h"
#include "engine/scene/Time.h"
#include "missions/SquadSetup.h"

namespace game {

namespace {

using ObjectRef = engine::Ref<engine::SceneObject>;

bool InBoardScene()
{
    return InScene(SceneName::MissionScene) || InScene(SceneName::DailyBonusScene);
}

/// Where the scene notes which of its panels is open.
ObjectRef& GroupOpen()
{
    if (InBoardScene()) {
        return PuzzleManager::Instance->groupOpen;
    }
    return InScene(SceneName::RosterScene) ? SquadSetup::Instance->groupOpen : Values().baseScript->groupOpen;
}

void ShowAvatar(bool shown)
{
    if (InScene(SceneName::BaseScene) && Values().baseScript->playerStencilScript) {
        Values().baseScript->playerStencilScript->Object().SetActive(shown);
    }
}

void RefreshBase()
{
    Base& base = *Values().baseScript;
    // The hub buttons return only if no panel was reopened, so Uncover() sets `groupOpen` before
    // it comes here.
    if (!base.groupOpen) {
        base.RestoreHubButtons();
    }
    base.UpdateBaseStats();
}

} // namespace

void MenuCover::Cover(const engine::SceneObject& menu)
{
    covering_ = true;
    if (InBoardScene()) {
        oldState_ = std::exchange(PuzzleManager::Instance->state, GameState::OptionsMenu);
        return;
    }
    // The menu may itself be noted as the open panel, and its own cover must not switch it off.
    if (GroupOpen() && GroupOpen() != &menu) {
        oldGroup_ = std::exchange(GroupOpen(), nullptr);
        oldGroup_->SetActive(false);
    }
    ShowAvatar(false);
}

void MenuCover::Uncover(const engine::SceneObject& menu)
{
    // Copied first, because Release() clears the member.
    const ObjectRef oldGroup = oldGroup_;
    Release();
    if (InBoardScene()) {
        if (GroupOpen() == &menu) {
            GroupOpen() = nullptr;
        }
        return;
    }
    GroupOpen() = oldGroup;
    if (oldGroup) {
        oldGroup->SetActive(true);
    }
    if (InScene(SceneName::RosterScene)) {
        SquadSetup::Instance->UpdateStatsAndCost();
        SquadSetup::Instance->UpdatePreviewLabels();
    } else {
        RefreshBase();
    }
}

void MenuCover::Release()
{
    // A menu closed through Uncover() may call this again when it is switched off. The flag makes
    // that second call do nothing, so an old state is not restored twice.
    if (!std::exchange(covering_, false)) {
        return;
    }
    oldGroup_ = nullptr;
    if (InBoardScene()) {
        PuzzleManager::Instance->state = oldState_;
    }
    ShowAvatar(true);
    engine::SetTimeScale(Values().gameSpeed);
}

} // namespace game

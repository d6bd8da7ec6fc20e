/*
 * Turns the name of a target into taps that get there, whatever pops up or lies out of view. Tap
 * does the work: on each pass it clears news, looks for the target and either taps it or scrolls
 * toward it, until a deadline ends in a Stall. The routes between scenes are built from Tap and
 * AwaitScene.
 */
#include "playtest/campaign/Hands.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using engine::SceneObject;
using engine::Vec2;
using game::SceneName;

const SceneObject* FindOffered(std::string_view target)
{
    for (const SceneObject* object : FindShown(target)) {
        // An object without a control counts as tappable. A disabled one is passed over, so that
        // another match for the same target can still be found.
        if (const auto* control = object->Find<engine::Control>(); !control || control->IsInteractable()) {
            return object;
        }
    }
    return nullptr;
}

} // namespace

bool Hands::IsOffered(std::string_view target)
{
    return FindOffered(target) != nullptr;
}

void Hands::Tap(std::string_view target)
{
    constexpr double kPatienceSeconds = 40;

    for (const double deadline = engine::UnscaledTime() + kPatienceSeconds; engine::UnscaledTime() < deadline;) {
        player.Step();
        // Closing news takes up the whole pass. The target is looked up afresh on the next one, as
        // the screen may have changed.
        const SceneObject* object = CloseNews() ? nullptr : FindOffered(target);
        // Without a tap point the target is covered or out of view, so the pass scrolls and the
        // loop tries again.
        if (object && Player::TapPoint(*object)) {
            player.Tap(*object);
            return;
        }
        if (object) {
            ScrollToward(*object);
        }
    }
    throw Stall(fmt::format("found no way to {} in {}", target, engine::ActiveSceneName()));
}

void Hands::Tap(std::initializer_list<std::string_view> targets)
{
    // No waits are needed in between, since each Tap is patient until its own target turns up.
    for (const std::string_view target : targets) {
        Tap(target);
    }
}

void Hands::TapIfOffered(std::string_view target)
{
    // Looks once and does not wait, so a missing target costs no time and causes no Stall.
    if (IsOffered(target)) {
        Tap(target);
    }
}

void Hands::AwaitScene(SceneName scene)
{
    player.Until(NameOf(scene));
    player.Wait(1);
}

void Hands::GoToBase()
{
    if (!InScene(SceneName::BaseScene)) {
        Tap("BaseButton");
        AwaitScene(SceneName::BaseScene);
    }
}

void Hands::GoToMission(int mission)
{
    Tap("MapButton");
    AwaitScene(SceneName::MapScene);
    Tap(fmt::format("Mission{}", mission));
    AwaitScene(SceneName::RosterScene);
}

bool Hands::CloseNews()
{
    for (const char* button : {"CloseGoalPopUp", "CloseScavenge"}) {
        if (player.CanTap(button)) {
            // Goes to the player directly, as Hands::Tap would call CloseNews again.
            player.Tap(button);
            return true;
        }
    }
    return false;
}

void Hands::ScrollToward(const SceneObject& object)
{
    if (const auto* list = object.FindInParents<engine::ScrollView>()) {
        const Vec2 middle = Player::PixelOf(list->Viewport().Object());
        // The flags, taken as 0 or 1, cancel the axis that the list does not scroll. In a vertical
        // list an offset of (200, -400) becomes (0, -400).
        DragBy(middle, (middle - Player::PixelOf(object)) * Vec2(list->horizontal, list->vertical));
    } else if (InScene(SceneName::MapScene)) {
        const Vec2 middle = Vec2(player.Options().size) / 2.0f;
        DragBy(middle, middle - Player::PixelOf(object.Position()));
    }
}

void Hands::DragBy(Vec2 from, Vec2 offset)
{
    // A shorter stroke would be a tap on whatever lies there.
    constexpr float kShortestStroke = 30;

    if (glm::length(offset) >= kShortestStroke) {
        // The stroke has to end inside the window, so a far target takes several, one for each
        // pass of Tap.
        player.Drag(from, glm::clamp(from + offset, Vec2(1), Vec2(player.Options().size - 1)));
    }
}

} // namespace playtest

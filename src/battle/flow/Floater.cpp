#include "battle/flow/Floater.h"

#include "battle/flow/ScreenPlacement.h"
#include "battle/units/Hero_actions.h"
#include "battle/units/Zombie_actions.h"
#include "battle/units/heroOwner.h"
#include "board/PuzzleManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace game {
namespace {

constexpr float kLift = 0.05f;
/// An enemy's number starts just over the bar above its head.
constexpr float kLiftOverHead = 0.04f;
constexpr float kJitter = 0.015f;
constexpr float kFadePerSecond = 0.5f;
constexpr float kRisePerFrame = 1.5f;
constexpr float kShownSeconds = 1;

} // namespace

void Floater::OnActivate()
{
    Object().Get<engine::Label>().SetAlpha(1);
    Restart();
    hide_ = StartRoutine(Hide());
}

void Floater::Restart()
{
    jitter_ = {engine::RandomFloat(-kJitter, kJitter), engine::RandomFloat(-kJitter, kJitter)};
    risen_ = 0;
    RepositionHealthBar();
}

void Floater::TextReset()
{
    hide_.Stop();
    ClearText();
    Restart();
    hide_ = StartRoutine(Hide());
}

void Floater::RepositionHealthBar() const
{
    if (!objectToFollow) {
        return;
    }
    const auto* enemy = objectToFollow->Find<Zombie_actions>();
    if (enemy && enemy->head) {
        PlaceOver(Object(), enemy->head->Position(), jitter_ + engine::Vec2(0, kLiftOverHead));
    } else {
        PlaceOver(Object(), objectToFollow->Position(), jitter_ + engine::Vec2(0, kLift));
    }
    engine::UiRect& rect = engine::UiRect::Of(Object());
    rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vec2(0, risen_));
}

void Floater::OnFrame()
{
    if (!PuzzleManager::Instance || PuzzleManager::Instance->state == GameState::OptionsMenu) {
        return;
    }
    auto& label = Object().Get<engine::Label>();
    label.SetAlpha(label.Alpha() - kFadePerSecond * engine::FrameTime());
    risen_ += kRisePerFrame;
    RepositionHealthBar();
}

engine::Routine Floater::Hide()
{
    co_await engine::Seconds(kShownSeconds);
    if (objectToFollow) {
        LeaveOwner();
    }
    ClearText();
    SetEnabled(false);
    Object().SetActive(false);
}

void Floater::LeaveOwner() const
{
    if (auto* enemy = objectToFollow->Find<Zombie_actions>()) {
        enemy->hitText = nullptr;
    } else if (const auto* bar = objectToFollow->Find<heroOwner>()) {
        bar->owner->hitText = nullptr;
    }
}

void Floater::ClearText() const
{
    auto& label = Object().Get<engine::Label>();
    label.SetText("");
    label.SetAlpha(1);
}

} // namespace game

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

#include <algorithm>

namespace game {
namespace {

constexpr float kLift = 0.05f;
/// An enemy's number starts just over the bar above its head.
constexpr float kLiftOverHead = 0.04f;
constexpr float kJitter = 0.015f;
constexpr float kShownSeconds = 1;
/// A number is thrown up off what was hit: it rises this far in canvas units over its second, quickly at first, and
/// no farther than keeps it plainly over the enemy's head.
constexpr float kRise = 40;
/// It lands with a punch, this much larger, and settles within kPopSeconds.
constexpr float kPop = 1.6f;
constexpr float kPopSeconds = 0.15f;
/// It stays solid for most of its second, then fades out.
constexpr float kSolidSeconds = 0.75f;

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
    age_ = 0;
    risen_ = 0;
    Object().SetLocalScale(kPop);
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
    age_ += engine::FrameTime();
    const float life = std::min(age_ / kShownSeconds, 1.0f);
    const float fading = std::max(age_ - kSolidSeconds, 0.0f) / (kShownSeconds - kSolidSeconds);
    Object().Get<engine::Label>().SetAlpha(1 - std::min(fading, 1.0f));
    Object().SetLocalScale(1 + (kPop - 1) * std::max(1 - age_ / kPopSeconds, 0.0f));
    risen_ = kRise * (1 - (1 - life) * (1 - life));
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

#include "battle/units/AimIcon.h"

#include "board/PuzzleManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

namespace game {

void AimIcon::OnActivate()
{
    constexpr float kPulseScale = 0.95f;
    constexpr float kPulseSeconds = 0.25f;

    RepositionHealthBar();
    tween_ = engine::Tween(Object(), kPulseSeconds).Scale(kPulseScale).PingPong(repeater);
}

void AimIcon::OnDeactivate()
{
    tween_.Remove();
    Object().SetLocalScale(1);
}

void AimIcon::RepositionHealthBar() const
{
    if (objectToFollow) {
        const engine::Vec2 canvas = engine::UiRect::Of(*PuzzleManager::Instance->Objects_UICanvas).Size();
        const engine::Vec2 point = engine::Camera::Main()->WorldToViewport(objectToFollow->Position());
        engine::UiRect::Of(Object()).SetAnchoredPosition((point - 0.5f) * canvas);
    }
}

} // namespace game

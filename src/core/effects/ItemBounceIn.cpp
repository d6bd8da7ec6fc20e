/*
 * Activation moves the card under its new parent and starts the scale tween; deactivation removes
 * the tween and resets the scale for the next showing.
 */
#include "core/effects/ItemBounceIn.h"

#include "core/DefaultGameValues.h"
#include "core/SceneName.h"
#include "engine/audio/AudioSource.h"

namespace game {

void ItemBounceIn::OnActivate()
{
    constexpr float kBounceSeconds = 0.5f;

    if (Values().missionSuccess || InScene(SceneName::BaseScene)) {
        sfxSource->Play();
    }
    if (newParent) {
        // Keeping the world pose stops the card from jumping when its parent changes.
        Object().SetParent(newParent, engine::Keep::WorldPose);
    }
    tween_ = engine::Tween(Object(), kBounceSeconds).Scale(scaleSize).Easing(engine::Ease::BounceOut);
}

void ItemBounceIn::OnDeactivate()
{
    tween_.Remove();
    Object().SetLocalScale(1);
}

} // namespace game

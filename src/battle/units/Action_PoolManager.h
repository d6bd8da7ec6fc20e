#pragma once

#include "core/ObjectPool.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"

#include <array>

namespace game {

/// The battle's pool: tracers, flashes, explosions, rings, traps and the squad's use effects.
class Action_PoolManager : public ObjectPool {
public:
    static inline engine::Ref<Action_PoolManager> SharedInstance;

    engine::Ref<engine::SceneObject> ActionPoolHolder;
    /// A heavy and a light landing.
    std::array<engine::AudioClip, 2> audioClip;
    /// What a dirt pile is made of: soil, concrete and paving.
    std::array<engine::Material, 3> material;

private:
    void OnCreate() override { SharedInstance = this; }
    void Place(engine::SceneObject& copy) override;
    void PaintDirtPile(engine::SceneObject& pile) const;
};

} // namespace game

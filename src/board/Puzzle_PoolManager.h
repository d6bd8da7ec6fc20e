#pragma once

#include "core/ObjectPool.h"

namespace game {

/// The board's pool: tiles, their bursts and sparks, and the floating hit texts.
class Puzzle_PoolManager : public ObjectPool {
public:
    static inline engine::Ref<Puzzle_PoolManager> SharedInstance;

private:
    void OnCreate() override { SharedInstance = this; }
    void Place(engine::SceneObject& copy) override;
};

} // namespace game

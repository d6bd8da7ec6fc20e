#pragma once

#include "engine/platform/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Behaviour.h"

namespace game {

// Small aids for whoever puts a scene together. No rule depends on them.

class ItemNowEnabled : public engine::Behaviour {
    void OnActivate() override { engine::LogInfo("{}now enabled", Object().Name()); }
};

class SwitchOff : public engine::Behaviour {
    void OnDeactivate() override { engine::LogInfo("puzzle area switched off!"); }
};

class TestSwitchedOn : public engine::Behaviour {
    void OnActivate() override { engine::LogInfo("DAILYBONUS HAS BEEN SWITCHED ON"); }
};

/// Stands its object among the enemies while it is on, to watch it move.
class TestAnimationScript : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> enemyFolder;

private:
    void OnActivate() override;
    void OnDeactivate() override { Object().SetLocalPosition({}); }
};

class ObjectOwner : public engine::Component {
public:
    int ownerID = 0;
};

class TouchItem : public engine::Component {
public:
    /// Whether the pointer was released over this object's pick area in this frame.
    bool isTouched() const;
};

/// Both give the first picture with the second blended over it.
namespace MergeTextures {
engine::Bitmap CombineTexturesV1(engine::Bitmap background, const engine::Bitmap& face, int startX, int startY);
engine::Bitmap CombineTexturesV2(engine::Bitmap camo, const engine::Bitmap& faces);
} // namespace MergeTextures

} // namespace game

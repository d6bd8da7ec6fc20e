#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

#include <string_view>
#include <vector>

namespace game {

struct PoolItem {
    /// The tag of its root is what the pool is asked for.
    engine::Template objectToPool;
    int amountToPool = 1;
    bool shouldExpand = true;
};

/// Makes copies of templates on its first frame and lends them out by tag. A copy is free while its own switch is off,
/// so it returns to the pool by switching itself off, and not by being hidden with its parent.
class ObjectPool : public engine::Behaviour {
public:
    std::vector<PoolItem> itemsToPool;
    std::vector<engine::Ref<engine::SceneObject>> pooledObjects;

    /// The earliest free copy, or a new one, still switched off. None when the item is used up and may not expand.
    /// A tag that no item has is an error in the data, and throws.
    engine::Ref<engine::SceneObject> GetPooledObject(std::string_view tag);

protected:
    /// Gives a new, switched-off copy its parent. It comes from the top level, with its pose as authored.
    virtual void Place(engine::SceneObject& copy) = 0;

private:
    void OnFirstFrame() override;
    engine::SceneObject& AddCopy(const PoolItem& item);
};

} // namespace game

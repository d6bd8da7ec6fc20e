/*
 * Fills a pool on the first frame, then answers requests by tag with a free copy or, failing that,
 * a new one. Nothing records a loan: until the caller switches the copy on, the next request can
 * receive it again.
 */
#include "core/ObjectPool.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

void ObjectPool::OnFirstFrame()
{
    for (const PoolItem& item : itemsToPool) {
        for (int made = 0; made < item.amountToPool; ++made) {
            AddCopy(item);
        }
    }
}

engine::Ref<engine::SceneObject> ObjectPool::GetPooledObject(std::string_view tag)
{
    for (const auto& copy : pooledObjects) {
        if (copy && !copy->IsSwitchedOn() && copy->Tag() == tag) {
            return copy;
        }
    }
    bool isKnown = false;
    for (const PoolItem& item : itemsToPool) {
        if (item.objectToPool.Prototype().Tag() == tag) {
            if (item.shouldExpand) {
                return AddCopy(item);
            }
            // The search goes on, since a later item with the same tag may expand. If none does, a
            // known tag gives null instead of an exception.
            isKnown = true;
        }
    }
    if (!isKnown) {
        throw std::runtime_error(fmt::format("no pool item has the tag \"{}\"", tag));
    }
    return nullptr;
}

engine::SceneObject& ObjectPool::AddCopy(const PoolItem& item)
{
    // Made under a dormant parent, so that an effect does not go off before it is switched off.
    engine::SceneObject cradle("Cradle");
    engine::SceneObject& copy = item.objectToPool.Copy(cradle);
    copy.SetActive(false);
    copy.SetParent(nullptr);
    Place(copy);
    pooledObjects.emplace_back(copy);
    return copy;
}

} // namespace game

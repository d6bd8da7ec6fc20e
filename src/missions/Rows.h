#pragma once

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <vector>

namespace game {

/// Reorders the children of `list`, each of which carries a Row. `before` says whether one Row goes above another.
template <class Row, class Before>
void SortRows(engine::SceneObject& list, Before before)
{
    std::vector<engine::SceneObject*> rows = list.Children();
    std::ranges::stable_sort(rows, before,
                             [](const engine::SceneObject* row) -> const Row& { return row->Get<Row>(); });
    for (engine::SceneObject* row : rows) {
        row->SetSiblingIndex(list.ChildCount() - 1);
    }
}

/// Empties the list at once, where merely destroyed rows would stay until the end of the frame.
inline void DiscardRows(const engine::SceneObject& list)
{
    for (engine::SceneObject* row : list.Children()) {
        row->SetActive(false);
        row->SetParent(nullptr);
        row->Destroy();
    }
}

/// Shows the first `count` children of a row of stars and hides the rest.
inline void ShowStarCount(const engine::SceneObject& stars, int count)
{
    for (int star = 0; star < stars.ChildCount(); ++star) {
        stars.Child(star).SetActive(star < count);
    }
}

} // namespace game

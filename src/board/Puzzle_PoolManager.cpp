/*
 * Puts each pooled copy under its parent: objects tagged hit_text under the hit-text canvas,
 * others under the pool holder.
 */
#include "board/Puzzle_PoolManager.h"

#include "board/PuzzleManager.h"

namespace game {

void Puzzle_PoolManager::Place(engine::SceneObject& copy)
{
    const PuzzleManager& board = *PuzzleManager::Instance;
    copy.SetParent(copy.Tag() == "hit_text" ? board.hitText_UICanvas : board.UIPoolHolder);
}

} // namespace game

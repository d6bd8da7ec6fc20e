#include "engine/platform/Input.h"

namespace engine {

void Input::PostPointer(Vec2 position, bool down)
{
    pointerQueue_.push_back({position, down});
}

void Input::Step()
{
    frame_ = std::exchange(next_, {});
    const Vec2 before = position_;
    // A frame ends with a press, and before a release that follows a move, so that even the quickest swipe is seen
    // as press, drag and release.
    while (!pointerQueue_.empty() && !frame_.pressed && !frame_.released) {
        const PointerState state = pointerQueue_.front();
        const bool releases = held_ && !state.down;
        if (releases && position_ != before) {
            break;
        }
        pointerQueue_.pop_front();
        frame_.pressed = state.down && !held_;
        frame_.released = releases;
        position_ = state.position;
        held_ = state.down;
    }
    frame_.delta = frame_.pressed ? Vec2(0) : position_ - before;
}

} // namespace engine

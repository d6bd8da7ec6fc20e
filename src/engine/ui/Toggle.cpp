/*
 * Flips a switch on a tap and, within a group, puts out the one chosen before.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::OnClick()
{
    if (!on_ || !group) {
        SetOn(!on_);
    }
}

void Toggle::Change(bool on, bool notify)
{
    if (on == on_) {
        return;
    }
    on_ = on;
    if (mark) {
        mark->SetActive(on);
    }
    if (on && group) {
        // A toggle switched off by code stays in chosen_, so previous may already be off; its
        // Change then returns early.
        if (const Ref<Toggle> previous = std::exchange(group->chosen_, this); previous && previous != this) {
            previous->Change(false, notify);
        }
    }
    if (notify) {
        onChanged(*this);
    }
}

} // namespace engine

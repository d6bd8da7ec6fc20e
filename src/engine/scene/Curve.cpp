/*
 * Checks the keys of a curve once, on construction, so that Evaluate can search them by halving.
 */
#include "engine/scene/Curve.h"

#include "engine/scene/Math.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys))
{
    if (keys_.empty() || !std::ranges::is_sorted(keys_, {}, &Key::time)) {
        throw std::invalid_argument("a curve needs keys in the order of their times");
    }
}

float Curve::Evaluate(float time) const
{
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    // Here last.time <= time < next->time, so the span is never zero. Between keys (0, 0) and (2,
    // 10), time 0.5 gives smoothstep 0.156 and a value of about 1.56.
    return next == keys_.end() ? last.value
                               : Lerp(last.value, next->value, glm::smoothstep(last.time, next->time, time));
}

} // namespace engine

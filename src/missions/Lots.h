#pragma once

#include "engine/platform/Random.h"

namespace game {

/// Any one entry, each as likely as the next. An outcome is made likelier by listing it several times.
template <class List>
auto DrawFrom(const List& list)
{
    return list.at(engine::RandomInt(0, static_cast<int>(list.size())));
}

} // namespace game

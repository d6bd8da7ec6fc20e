#pragma once

#include "engine/platform/Yaml.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace game::scenes {

/// The list's entries, of which there must be exactly that many.
inline const std::vector<engine::Yaml>& Exactly(std::size_t count, const engine::Yaml& list)
{
    if (list.Items().size() != count) {
        list.Fail(fmt::format("there must be {} entries, not {}", count, list.Items().size()));
    }
    return list.Items();
}

inline void Require(bool holds, const engine::Yaml& where, std::string_view rule)
{
    if (!holds) {
        where.Fail(rule);
    }
}

template <class T>
T Between(T lowest, T highest, const engine::Yaml& node)
{
    const T value = node.As<T>();
    Require(value >= lowest && value <= highest, node,
            fmt::format("{} is not between {} and {}", value, lowest, highest));
    return value;
}

/// The enumerator whose place in `names` the node's word has.
template <class Enum>
Enum OneOf(const auto& names, const engine::Yaml& node)
{
    const auto found = std::ranges::find(names, node.As<std::string>());
    Require(found != names.end(), node, fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<Enum>(found - names.begin());
}

/// Sets the flag of each word in the entry's list `is`.
inline void ReadFlags(const engine::Yaml& entry, const std::vector<std::pair<std::string, bool*>>& flags)
{
    if (!entry.Has("is")) {
        return;
    }
    for (const engine::Yaml& word : entry["is"].Items()) {
        const auto found = std::ranges::find(flags, word.As<std::string>(), &std::pair<std::string, bool*>::first);
        Require(found != flags.end(), word, "there is no such trait");
        *found->second = true;
    }
}

inline constexpr std::array kWeaponTypeNames{"pistol", "shotgun", "smg", "assault", "rifle", "hmg", "special"};

} // namespace game::scenes

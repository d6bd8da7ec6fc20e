#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The map's value for that key, made now if it has none. When `make` throws, nothing is stored.
template <class Map, class Key, class Make>
typename Map::mapped_type& FindOrMake(Map& map, const Key& key, const Make& make)
{
    const auto found = map.find(key);
    return (found != map.end() ? found : map.emplace(key, make()).first)->second;
}

/// The item's place in the list, to whose end it is added if it is new.
template <class T>
int IndexOrAppend(std::vector<T>& list, const T& item)
{
    const auto index = std::ranges::find(list, item) - list.begin();
    if (index == std::ssize(list)) {
        list.push_back(item);
    }
    return static_cast<int>(index);
}

} // namespace engine

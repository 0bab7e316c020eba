#pragma once

#include <tsl/ordered_map.h>

#include <string>

namespace NoxPlugin {

/// A map by text that keeps its entries in the order in which they came. Iteration gives constant pairs: change a
/// value through `operator[]` or an iterator's `value()`.
template <class Value>
using OrderedMap = tsl::ordered_map<std::string, Value>;

/// The value under a key of any map, or none.
template <class Map, class Key>
const typename Map::mapped_type* FindIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

}  // namespace NoxPlugin

#pragma once

#include "framework/General/Item.h"
#include "framework/Utils/OrderedMap.h"

namespace NoxPlugin {

/// A configured list of items with their prices.
struct ItemsSO {
    std::vector<ItemWithPrice> WithCost;
    std::string OverrideItemsType;    // when set, the type of every item
    OrderedMap<ItemWithPrice> Table;  // by UID; the first entry with a UID wins

    /// Builds `Table`. Reading from JSON does it too.
    void OnEnable();
    const ItemWithPrice* Get(const std::string& uid) const;

    void Members(JsonRecord& json);
};

}  // namespace NoxPlugin

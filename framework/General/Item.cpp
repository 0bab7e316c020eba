/*
 * Does the arithmetic on items and on priced items, and maps both to JSON. The operators return
 * new values and leave their operands alone; those of a priced item hand the work to the item
 * inside.
 */
#include "framework/General/Item.h"

#include "framework/Utils/JsonRecord.h"
#include "framework/Utils/Saturate.h"

namespace NoxPlugin {

Item Item::operator+(const Item& other) const {
    return {Type, UID, SaturatingAdd(Amount, other.Amount), SaturatingAdd(MaxAmount, other.MaxAmount)};
}

// Stops at the limits of int, not at 0: 3 minus 5 gives -2. The other item's type and UID are not
// compared, so matching them is up to the caller.
Item Item::operator-(const Item& other) const {
    return {Type, UID, SaturatingSubtract(Amount, other.Amount), SaturatingSubtract(MaxAmount, other.MaxAmount)};
}

std::string Item::ToString() const {
    return fmt::format("Item: {}/{} [{}/{}]", Type, UID, Amount, MaxAmount);
}

void Item::Members(JsonRecord& json) {
    // Of our own items, only a gacha draw's and a multi-box's read their `MaxAmount`, and they have to give it.
    json("Type", Type)("UID", UID)("Amount", Amount).Optional("MaxAmount", MaxAmount);
}

ItemWithPrice ItemWithPrice::operator+(const ItemWithPrice& other) const {
    ItemWithPrice sum = *this;
    sum.Data = Data + other.Data;
    return sum;
}

ItemWithPrice ItemWithPrice::operator-(const ItemWithPrice& other) const {
    ItemWithPrice difference = *this;
    difference.Data = Data - other.Data;
    return difference;
}

void ItemWithPrice::Members(JsonRecord& json) {
    json("Data", Data).Optional("Cost", Cost);
}

}  // namespace NoxPlugin

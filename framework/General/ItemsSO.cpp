/*
 * Loads a list of priced items, checks its amounts and indexes it by UID. The index holds copies,
 * so a later change to the list is not seen by lookups until the index is built again.
 */
#include "framework/General/ItemsSO.h"

#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {

void ItemsSO::OnEnable() {
    if (WithCost.empty()) return Log::Error("Empty item list!");
    Table.clear();
    for (ItemWithPrice& entry : WithCost) {
        // Written to the list's own entry before it is copied, so the list and the index agree on
        // the type.
        if (!OverrideItemsType.empty()) entry.Data.Type = OverrideItemsType;
        Table.try_emplace(entry.Data.UID, entry);
    }
}

const ItemWithPrice* ItemsSO::Get(const std::string& uid) const {
    return uid.empty() ? nullptr : FindIn(Table, uid);
}

void ItemsSO::Members(JsonRecord& json) {
    json("WithCost", WithCost).Optional("OverrideItemsType", OverrideItemsType);
    for (std::size_t i = 0; i < WithCost.size(); ++i) {
        const ItemWithPrice& entry = WithCost[i];
        // The position in the name tells which entry of the list is out of range.
        json.CheckRange(fmt::format("WithCost[{}].Data.Amount", i), entry.Data.Amount, 1, Item::MostGiven);
        json.CheckRange(fmt::format("WithCost[{}].Data.MaxAmount", i), entry.Data.MaxAmount, 0, Item::MostGiven);
        if (!entry.Cost) continue;
        // A price may be 0, whereas the item sold has to be at least 1.
        json.CheckRange(fmt::format("WithCost[{}].Cost.Amount", i), entry.Cost->Amount, 0, Item::MostGiven);
        json.CheckRange(fmt::format("WithCost[{}].Cost.MaxAmount", i), entry.Cost->MaxAmount, 0, Item::MostGiven);
    }
    if (json.Reading() && !json.Absent("WithCost")) OnEnable();  // which would say that there are none
}

}  // namespace NoxPlugin

#include "framework/General/ItemsSO.h"

#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {

void ItemsSO::OnEnable() {
    if (WithCost.empty()) return Log::Error("Empty item list!");
    Table.clear();
    for (ItemWithPrice& entry : WithCost) {
        if (!OverrideItemsType.empty()) entry.Data.Type = OverrideItemsType;
        Table.try_emplace(entry.Data.UID, entry);
    }
}

const ItemWithPrice* ItemsSO::Get(const std::string& uid) const {
    return uid.empty() ? nullptr : FindIn(Table, uid);
}

void ItemsSO::Members(JsonRecord& json) {
    json("WithCost", WithCost)("OverrideItemsType", OverrideItemsType);
    if (json.Reading()) OnEnable();
}

}  // namespace NoxPlugin

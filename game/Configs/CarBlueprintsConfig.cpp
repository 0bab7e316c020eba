#include "game/Configs/CarBlueprintsConfig.h"

#include "framework/Utils/ExtensionMethods.h"
#include "framework/Utils/JsonRecord.h"
#include "framework/Utils/OrderedMap.h"

namespace Korvex {

void CarBlueprintsConfig::OnEnable() {
    TableByUID.clear();
    TableByPartsCount.clear();
    for (const auto& car : Data) {
        if (TableByUID.try_emplace(car->UID, car).second) {
            TableByPartsCount[GetIndexByPartsCount(car->PartsCount())].push_back(car);
        } else {
            Log::Error("Duplicated Car blueprint UID! {} -> Skip...", car->UID);
        }
    }
}

std::shared_ptr<FCarShort> CarBlueprintsConfig::Get(const std::string& uid) const {
    const auto* named = FindIn(TableByUID, uid);
    return named && !uid.empty() ? *named : ExtensionMethods::Random(Data);
}

const CarBlueprintsConfig::Blueprints& CarBlueprintsConfig::GetAvailableByPartsCount(int partsCount) const {
    const Blueprints* bucket = FindIn(TableByPartsCount, GetIndexByPartsCount(partsCount));
    return bucket ? *bucket : Data;
}

int CarBlueprintsConfig::GetIndexByPartsCount(int partsCount) {
    return std::clamp(partsCount / 5 - 1, 0, BucketCount - 1);
}

void CarBlueprintsConfig::Members(JsonRecord& json) {
    json("Cars", Data);
    if (!json.Reading()) return;
    std::erase(Data, nullptr);
    OnEnable();
}

}  // namespace Korvex

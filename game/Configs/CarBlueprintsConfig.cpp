/*
 * Indexes the blueprints by UID and by size. Members reads the cars into Data and calls OnEnable,
 * whose tables share the same car objects. Lookups that miss fall back on Data: Get picks a random
 * car from it, and GetAvailableByPartsCount returns all of it.
 */
#include "game/Configs/CarBlueprintsConfig.h"

#include "framework/Utils/ExtensionMethods.h"
#include "framework/Utils/JsonRecord.h"
#include "framework/Utils/OrderedMap.h"

namespace Korvex {

void CarBlueprintsConfig::OnEnable() {
    TableByUID.clear();
    TableByPartsCount.clear();
    for (const auto& car : Data) {
        // A later car with the same UID enters neither table but stays in Data, which the
        // fallbacks draw from.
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
    // Integer division: 12 parts give 2 - 1 = 1. The clamp lifts 4 parts from -1 to 0 and lowers
    // 40 parts from 7 to 6.
    return std::clamp(partsCount / 5 - 1, 0, BucketCount - 1);
}

void CarBlueprintsConfig::Members(JsonRecord& json) {
    if (!json.Reading()) return void(json("Cars", Data));
    // As values, which can't be null: a null car is a fault rather than a car left out.
    std::vector<FCarShort> cars;
    json("Cars", cars);
    Data.clear();
    for (FCarShort& car : cars) Data.push_back(std::make_shared<FCarShort>(std::move(car)));
    OnEnable();
}

}  // namespace Korvex

/*
 * Reads and writes named numbers and texts in two separate maps, so one name can hold both. The
 * setters write and then read back through the getters, so under an empty name they give 0 or an
 * empty text, not the value passed in.
 */
#include "framework/General/FStats.h"

#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {

FStats FStats::New() {
    FStats stats;
    stats.SetFloatStat("SomeNumber", 123);
    stats.SetStringStat("DateTime_Created", DateTime::UtcNow().ToString());
    return stats;
}

float FStats::SetFloatStat(const std::string& uid, float newValue) {
    if (!uid.empty()) FloatData[uid] = newValue;
    return GetFloat(uid);
}

float FStats::GetFloat(const std::string& uid) const {
    const float* value = FindIn(FloatData, uid);
    // The name is checked here as well, so an entry that came into the map some other way under an
    // empty name still reads as 0.
    return value && !uid.empty() ? *value : 0;
}

float FStats::DeltaStat(const std::string& uid, float delta) {
    // A missing stat counts from 0, so the first delta creates it.
    return SetFloatStat(uid, GetFloat(uid) + delta);
}

std::string FStats::SetStringStat(const std::string& uid, std::string newValue) {
    if (!uid.empty()) StringData[uid] = std::move(newValue);
    return GetString(uid);
}

std::string FStats::GetString(const std::string& uid) const {
    const std::string* value = FindIn(StringData, uid);
    return value && !uid.empty() ? *value : "";
}

void FStats::Members(JsonRecord& json) {
    json("FloatData", FloatData)("StringData", StringData);
}

}  // namespace NoxPlugin

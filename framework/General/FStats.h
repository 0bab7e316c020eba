#pragma once

#include "framework/Utils/OrderedMap.h"

namespace NoxPlugin {

class JsonRecord;

/// Named numbers and texts. A missing one reads as 0 or empty; nothing is stored under an empty name.
struct FStats {
    OrderedMap<float> FloatData;
    OrderedMap<std::string> StringData;

    /// A new player's record.
    static FStats New();

    /// The setters give the stored value.
    float SetFloatStat(const std::string& uid, float newValue);
    float GetFloat(const std::string& uid) const;
    float DeltaStat(const std::string& uid, float delta);
    std::string SetStringStat(const std::string& uid, std::string newValue);
    std::string GetString(const std::string& uid) const;

    void Members(JsonRecord& json);
};

}  // namespace NoxPlugin

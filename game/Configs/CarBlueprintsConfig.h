#pragma once

#include <map>
#include <memory>

#include "game/Data/FCarShort.h"

namespace Korvex {

/// A set of blueprints, by name and by size.
class CarBlueprintsConfig {
public:
    using Blueprints = std::vector<std::shared_ptr<FCarShort>>;

    static constexpr int BucketCount = 7;

    Blueprints Data;
    std::map<int, Blueprints> TableByPartsCount;  // by bucket

    /// Builds the tables from `Data`; of two blueprints with one UID the first wins. Reading from JSON does it too.
    void OnEnable();

    /// Any one blueprint when there is none with that UID; none only from an empty set.
    std::shared_ptr<FCarShort> Get(const std::string& uid = {}) const;
    /// The cars of that size's bucket, or all of them when it is empty.
    const Blueprints& GetAvailableByPartsCount(int partsCount) const;
    /// The bucket: 0 below ten parts, one more for every five, and the last from 35 on.
    static int GetIndexByPartsCount(int partsCount);

    void Members(JsonRecord& json);

private:
    std::map<std::string, std::shared_ptr<FCarShort>> TableByUID;
};

}  // namespace Korvex

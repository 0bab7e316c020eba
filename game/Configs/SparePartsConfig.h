#pragma once

#include <map>
#include <memory>

#include "game/Data/FCarShort.h"

namespace Korvex {

/// The catalogue: every part that the game knows. Lookups give its own records; a car needs copies.
class SparePartsConfig {
public:
    using Entry = std::shared_ptr<const FSparePart>;

    std::vector<Entry> Data;

    /// Builds the tables from `Data`; of two parts with one name the first wins. Reading from JSON does it too.
    void InitDataTables();

    Entry Get(EType type, const std::string& uid) const;
    /// None for an item that is no part.
    Entry Get(Maybe<Item> item) const;
    /// A copy of the part that is named, on its cell and turned.
    std::shared_ptr<FSparePart> Place(const FSparePartShort& placement) const;
    /// In catalogue order.
    std::vector<Entry> GetByTypeRarity(EType type, ERarity rarity) const;
    std::vector<Item> GetAllPartsAsItems() const;

    void Members(JsonRecord& json);

private:
    std::map<std::pair<EType, std::string>, Entry> TableByTypeUID;
    std::map<EType, std::vector<Entry>> TableByType;
};

}  // namespace Korvex

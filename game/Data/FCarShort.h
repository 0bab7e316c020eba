#pragma once

#include "game/Data/FSparePart.h"

namespace Korvex {

/// Names a part of the catalogue, and says where it sits.
struct FSparePartShort {
    EType MyType = EType::PILOT;
    std::string UID;
    Vec2Int Slot;
    float Rotation = 0;

    /// From "WHEEL_2", or "WHEEL_2@90" for a turned one; none for any other form.
    static std::optional<FSparePartShort> Parse(std::string_view text);

    void Members(JsonRecord& json);
};

/// A car's blueprint. Instead of listing `PartsShort`, JSON may draw the grid, whose bottom left is cell (0, 0):
///
///     {"UID": "Lancer", "Picture": [
///       "ARMOR_1@90  PILOT_1  ARMOR_2  WEAPON_1_2",
///       ".           WHEEL_1  WHEEL_1  ."]}
struct FCarShort {
    std::string UID;
    std::vector<FSparePartShort> PartsShort;

    int PartsCount() const { return int(PartsShort.size()); }
    /// The same for blueprints with the same part UIDs in the same order. Not to be stored.
    int GetKindaUniqueCarID() const;

    void Members(JsonRecord& json);
};

}  // namespace Korvex

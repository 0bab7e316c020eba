/*
 * Reads and writes blueprints, in which a part is only a type, a UID, a cell and a rotation. JSON
 * with a `PartsShort` list is read field by field; without one, the picture is split into words
 * that Parse turns into parts. Writing always gives the list.
 */
#include "game/Data/FCarShort.h"

#include <charconv>

#include "framework/Utils/JsonRecord.h"
#include "framework/Utils/TextFormat.h"

namespace Korvex {

namespace {

void ReadPicture(JsonRecord& json, FCarShort& car) {
    std::vector<std::string> rows;
    json("Picture", rows);
    // The picture's top line comes first in JSON, but row 0 is the bottom one.
    std::ranges::reverse(rows);

    for (int y = 0; y < std::ssize(rows); ++y) {
        std::vector<std::string> cells = Split(rows[y], ' ');
        // Spaces that align the columns leave empty strings. The column is the word's index, so a
        // gap before a part needs its ".".
        std::erase(cells, "");
        for (int x = 0; x < std::ssize(cells); ++x) {
            if (cells[x] == ".") continue;
            std::optional<FSparePartShort> part = FSparePartShort::Parse(cells[x]);
            json.Check(part.has_value(), fmt::format("\"{}\" in the picture of {} is not a part", cells[x], car.UID));
            part->Slot = {x, y};
            car.PartsShort.push_back(*part);
        }
    }
}

}  // namespace

std::optional<FSparePartShort> FSparePartShort::Parse(std::string_view text) {
    int degrees = 0;
    if (const std::size_t at = text.find('@'); at != text.npos) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + at + 1, end, degrees);
        // The number must reach the end of the text: "WHEEL_2@" and "WHEEL_2@90x" are both
        // refused.
        if (error != std::errc() || stop != end) return std::nullopt;
        text = text.substr(0, at);
    }
    const std::size_t separator = text.find('_');
    const std::optional<EType> type = ParseEnum<EType>(text.substr(0, separator));
    // Splits at the first underscore, so "WEAPON_1_2" is WEAPON with UID "1_2". "WHEEL" and
    // "WHEEL_" have no UID and fail.
    if (!type || type == EType::TBA || separator >= text.size() - 1) return std::nullopt;
    return FSparePartShort{*type, std::string(text.substr(separator + 1)), {}, float(degrees)};
}

void FSparePartShort::Members(JsonRecord& json) {
    // Rotation is in degrees, as the builder turns a part.
    json("MyType", MyType)("UID", UID)("Slot", Slot).Optional("Rotation", Rotation, 0.f, 270.f);
}

int FCarShort::GetKindaUniqueCarID() const {
    std::string text = PartsShort.empty() ? "default" : "";
    // Type, cell and rotation don't change the result.
    for (const FSparePartShort& part : PartsShort) text += part.UID;
    return int(std::hash<std::string>()(text));
}

void FCarShort::Members(JsonRecord& json) {
    json("UID", UID);
    // Our own blueprints draw their parts; a saved car lists them.
    if (json.Reading() && !json.Has("PartsShort")) return ReadPicture(json, *this);
    json("PartsShort", PartsShort);
}

}  // namespace Korvex

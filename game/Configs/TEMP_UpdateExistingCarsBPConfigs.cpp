/*
 * Replaces old part UIDs with new ones from two fixed tables. OnStart passes each of
 * configsToUpdate to UpdateConfig, which rewrites the UIDs of weapons in place through
 * WeaponNumbers and leaves other parts alone. GetNewUID looks in PartNames instead and is no step
 * of that path. Both lookups share Rename.
 */
#include "game/Configs/TEMP_UpdateExistingCarsBPConfigs.h"

#include <span>

namespace Korvex {

namespace {

struct Renaming {
    std::string_view Old, New;
};

// For weapons only, since a bare number can name a part of another type too. No new UID here is
// also an old one, so a second run changes nothing: 1 becomes 1_2, which has no row.
constexpr Renaming WeaponNumbers[] = {{"1", "1_2"},  {"2", "1_5"},  {"3", "2_3"},  {"4", "2_4"},
                                      {"5", "1_4"},  {"6", "1_8"},  {"7", "5_1"},  {"8", "5_2"},
                                      {"9", "1_6"},  {"10", "1_9"}, {"11", "3_1"}, {"12", "3_2"},
                                      {"13", "4_1"}, {"14", "2_5"}, {"15", "2_1"}, {"16", "1_3"}};

// New UIDs repeat, so one identifies a part only together with its type: Cannon, GiantTube,
// SteelWheel2 and WoodTriangle all become 3.
constexpr Renaming PartNames[] = {{"AirEngine", "2"},
                                  {"BOOM_2", "BOOM_1"},
                                  {"Cannon", "3"},
                                  {"CartonBox", "2"},
                                  {"CartonTriangle", "1"},
                                  {"Char1", "1"},
                                  {"Dynamite2", "BOOM_1"},
                                  {"Engine", "ENGINE_1"},
                                  {"Flamethrower", "11"},
                                  {"GiantTube", "3"},
                                  {"GoldBox", "10"},
                                  {"GoldCannon", "4"},
                                  {"GoldEngine", "ENGINE_2"},
                                  {"GoldFlamethrower", "12"},
                                  {"GoldHammer", "6"},
                                  {"GoldNailgun", "10"},
                                  {"GoldSaw", "8"},
                                  {"GoldSpear", "2"},
                                  {"GoldTriangle", "9"},
                                  {"Hammer", "5"},
                                  {"HiTechBox", "8"},
                                  {"HiTechTriangle", "7"},
                                  {"Knife", "16"},
                                  {"MetalSpring", "SPRING_1"},
                                  {"Minigun", "14"},
                                  {"Nailgun", "9"},
                                  {"Propeller", "1"},
                                  {"Pusher", "PUSH_1"},
                                  {"RocketLauncher", "15"},
                                  {"Rotator", "ROTATE_1"},
                                  {"Saw", "7"},
                                  {"Spear", "1"},
                                  {"Spikes", "13"},
                                  {"SteelBox", "6"},
                                  {"SteelTriangle", "5"},
                                  {"SteelWheel", "2"},
                                  {"SteelWheel2", "3"},
                                  {"WoodBox", "4"},
                                  {"WoodTriangle", "3"},
                                  {"WoodWheel", "1"}};

// Looks once for an exact match, case included, and gives back a UID without a row as it was. The
// result is a string of its own, so a caller may assign it to the very UID that it passed in as a
// view.
std::string Rename(std::span<const Renaming> table, std::string_view old) {
    const auto found = std::ranges::find(table, old, &Renaming::Old);
    return std::string(found != table.end() ? found->New : old);
}

}  // namespace

void TEMP_UpdateExistingCarsBPConfigs::UpdateConfig(CarBlueprintsConfig& config) {
    // The cars are changed where they are, so whoever shares one sees its new UIDs.
    for (const auto& car : config.Data) {
        for (FSparePartShort& part : car->PartsShort) {
            if (part.MyType == EType::WEAPON) part.UID = GetNewWEAPONUID(part.UID);
        }
    }
}

std::string TEMP_UpdateExistingCarsBPConfigs::GetNewWEAPONUID(std::string_view oldUID) {
    return Rename(WeaponNumbers, oldUID);
}

std::string TEMP_UpdateExistingCarsBPConfigs::GetNewUID(std::string_view oldUID) {
    return Rename(PartNames, oldUID);
}

void TEMP_UpdateExistingCarsBPConfigs::OnStart() {
    // No entry may be null, as each is dereferenced. A config that is listed twice ends up the
    // same as one listed once.
    for (const auto& config : configsToUpdate) UpdateConfig(*config);
}

}  // namespace Korvex

/*
 * Collects error lines about pictures in two passes over one listing of the content. The first
 * pass asks whether each picture named by the data exists, and remembers the missing ones by path.
 * The second reads the header of each baked picture and each PNG in the art folder, passing over
 * paths that the first has reported.
 */
#include "scenes/PictureCheck.h"

#include <algorithm>
#include <set>

#include "game/Configs/GameData.h"
#include "platform/PngHeader.h"
#include "platform/System.h"
#include "scenes/BakedPictures.h"
#include "scenes/Combat/CombatTuning.h"

namespace Korvex {
namespace {

constexpr std::string_view ArtFolder = "art/", Extension = ".png";

// Turns "boxes/x" into "art/boxes/x.png", the form in which the content lists its files.
std::string PathOf(std::string_view picture) {
    return fmt::format("{}{}{}", ArtFolder, picture, Extension);
}

/// A picture that the data names, and the entry that names it, as its error line begins.
struct Named {
    std::string Picture, By;
};

std::vector<Named> NamedByData(const GameData& data, const CombatTuning& tuning) {
    std::vector<Named> named;
    for (const auto& part : data.AllSpares.Data) {
        named.push_back({"parts/" + part->Name(), fmt::format("{}: {}", DataFile::Parts, part->Name())});
    }
    for (const FLootBox& box : data.LootBoxes->LootBoxes) {
        named.push_back({"boxes/" + box.UID, fmt::format("{}: {}", DataFile::LootBoxes, box.UID)});
    }
    for (const AchievementData& level : data.achievements.data) {
        const std::string by = fmt::format("{}: {}", DataFile::Achievements, level.id);
        // The levels of an achievement share one icon, named after its id, so level 0 alone asks
        // for it. Each level also asks for its own medal.
        if (level.level == 0) named.push_back({"achievements/" + level.id, by});
        named.push_back(
            {fmt::format("achievements/level_{}", level.level), fmt::format("{} level {}", by, level.level)});
    }
    for (const auto& [tag, shot] : tuning.Shots) {
        if (!shot.Picture.empty())
            named.push_back({shot.Picture, fmt::format("{}: Shots.{}", CombatTuning::File, tag)});
    }
    return named;
}

}  // namespace

std::vector<std::string> CheckPictures(const Platform::Content& content, const GameData& data,
                                       const CombatTuning& tuning, bool dataHolds) {
    const std::vector<std::string> files = content.List();
    // A binary search, so it relies on the list being in ascending order.
    const auto present = [&](const std::string& path) { return std::ranges::binary_search(files, path); };

    std::vector<std::string> faults;
    std::set<std::string> namedMissing;
    for (const Named& named : dataHolds ? NamedByData(data, tuning) : std::vector<Named>()) {
        const std::string path = PathOf(named.Picture);
        // The insertion is tried only for an absent file, and fails on a repeat, so a picture that
        // several entries name gets one line, under the first of them.
        if (present(path) || !namedMissing.insert(path).second) continue;
        faults.push_back(fmt::format("{} has no picture, wants a PNG at {}", named.By, path));
    }

    // A set, so a baked picture that also lies in the art folder is checked once.
    std::set<std::string> pictures;
    for (const std::string_view baked : BakedPictures()) pictures.insert(PathOf(baked));
    for (const std::string& path : files) {
        if (path.starts_with(ArtFolder) && path.ends_with(Extension)) pictures.insert(path);
    }
    for (const std::string& path : pictures) {
        if (namedMissing.contains(path)) continue;  // said already, with what names it
        // Reads no more than the header's bytes. No value means that the file couldn't be read,
        // which is reported as missing.
        const std::optional<std::string> header = content.Read(path, Platform::PngHeader::Bytes);
        const std::string fault = header ? Platform::PngHeader::Read(*header).Fault : "is missing, wants a PNG";
        if (!fault.empty()) faults.push_back(fmt::format("{} {}", path, fault));
    }
    return faults;
}

}  // namespace Korvex

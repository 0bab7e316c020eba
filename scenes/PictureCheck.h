#pragma once

#include <string>
#include <vector>

namespace Platform {
class Content;
}

namespace Korvex {

struct GameData;
struct CombatTuning;

/// Checks every picture that the game and its data name, by its header alone, with no engine running: those that the
/// build bakes (`BakedPictures`), any other in content/art, and those that the data names, such as a part's icon, a
/// box's, an achievement's medals and a shot's picture. Each must be there, be a PNG, and be of a size that the device
/// can hold (`Platform::PngHeader`). Gives an error line for each fault, which names the file, or the data's entry that
/// names a missing one, and what is wanted. What the data names is a reference between files, checked only once the
/// data holds (`dataHolds`), lest an entry that is at fault bring a second line.
std::vector<std::string> CheckPictures(const Platform::Content& content, const GameData& data,
                                       const CombatTuning& tuning, bool dataHolds);

}  // namespace Korvex

#pragma once

#include <string>
#include <vector>

namespace Platform {
class Content;
}

namespace Korvex {

struct SceneOptions {
    /// A lobby that is started on its own lists every part, and can save cars as blueprints.
    bool AdminBuilder = false;
};

/// Registers the three scenes, every template and every picture that is loaded by address, with a running engine.
void RegisterScenes(const SceneOptions& options = {});

/// Reads and checks settings.json, every file of content/data, the texts of content/locale, and the header of every
/// picture that the game and its data name (`CheckPictures`), with no engine running, and gives an error line for each
/// fault.
std::vector<std::string> CheckContent(const Platform::Content& content);

/// The game starts only on content without a fault: before anything else, the game and the tools check it, and
/// refuse to start on a fault, with an error line for each and a last one that says so, before they open the saved
/// game. Gives whether the content holds.
bool ContentHolds(const Platform::Content& content);

}  // namespace Korvex

#pragma once

namespace Korvex {

struct SceneOptions {
    /// A lobby that is started on its own lists every part, and can save cars as blueprints.
    bool AdminBuilder = false;
};

/// Registers the three scenes, every template and every picture that is loaded by address, with a running engine.
void RegisterScenes(const SceneOptions& options = {});

}  // namespace Korvex

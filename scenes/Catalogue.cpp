#include "scenes/Catalogue.h"

namespace Korvex {

void RegisterScenes(const SceneOptions&) {}

}  // namespace Korvex

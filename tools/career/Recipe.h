#pragma once

#include <vector>

#include "game/Configs/SparePartsConfig.h"

namespace Tools {

/// Parts of the catalogue, once for each copy.
using Parts = std::vector<Korvex::SparePartsConfig::Entry>;

/// The car that a sensible person builds from the best of these parts, which include a pilot: a solid body with the
/// pilot near its back, wheels below, a weapon in front of each row, thrusters behind and wedges on top.
std::vector<Korvex::FSparePart> PlainCar(Parts owned);

}  // namespace Tools

#pragma once

#include "framework/Prelude.h"

/// The game itself.
namespace Korvex {
using namespace NoxPlugin;
}

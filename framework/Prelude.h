#pragma once

#include "engine/Prelude.h"

/// Services and UI pieces that are not tied to this one game.
namespace NoxPlugin {
using namespace Engine;
}

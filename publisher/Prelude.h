#pragma once

#include "engine/Prelude.h"

/// The publisher's adverts, consent and analytics.
namespace Velmora {
using namespace Engine;
}

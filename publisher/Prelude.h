#pragma once

#include "framework/Prelude.h"

/// The publisher's adverts, consent and analytics.
namespace Velmora {
using namespace NoxPlugin;
}

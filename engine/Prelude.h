#pragma once

// What nearly every piece of game code needs. Drawing, UI, physics and tweens are included by name.

#include "engine/Assets/Assets.h"
#include "engine/Core/Application.h"
#include "engine/Core/Object.h"
#include "engine/Core/Random.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Time.h"

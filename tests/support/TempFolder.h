#pragma once

#include "standins/TempFolder.h"

using StandIns::TempFolder;

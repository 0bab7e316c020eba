#pragma once

#include "framework/General/ItemStore.h"
#include "game/Data/FCar.h"

namespace Korvex {

/// The player's saved profile. One that came from `User` has both halves.
struct FUserData {
    std::shared_ptr<FCar> UserCar;
    std::shared_ptr<ItemStore> Inv;  // counts the parts on the car too

    void Members(JsonRecord& json);
};

}  // namespace Korvex

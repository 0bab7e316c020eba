/*
 * Saves and loads the car and the inventory as one record.
 */
#include "game/Data/FUserData.h"

#include "framework/Utils/JsonRecord.h"

namespace Korvex {

void FUserData::Members(JsonRecord& json) {
    json("UserCar", UserCar)("Inv", Inv);
}

}  // namespace Korvex

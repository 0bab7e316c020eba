#include "game/Configs/OpponentsConfig.h"

#include "framework/Utils/JsonRecord.h"

namespace Korvex {

void OpponentsConfig::Members(JsonRecord& json) {
    json("StartCars", m_startCarsUID)("EasyWinsCap", EasyWinsCap, 0, 100'000)("WinRatePartsCoef", WinRatePartsCoef);
    json("DifficultyRiseCombats", difficultyRiseCombats, 1, 1'000'000);
    // Factors on the number of parts that an opponent has
    json.CheckRange("WinRatePartsCoef.x", WinRatePartsCoef.x, 0.f, 10.f);
    json.CheckRange("WinRatePartsCoef.y", WinRatePartsCoef.y, 0.f, 10.f);
}

}  // namespace Korvex

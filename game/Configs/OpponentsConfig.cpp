#include "game/Configs/OpponentsConfig.h"

#include "framework/Utils/JsonRecord.h"

namespace Korvex {

void OpponentsConfig::Members(JsonRecord& json) {
    json("StartCars", m_startCarsUID)("EasyWinsCap", EasyWinsCap)("WinRatePartsCoef", WinRatePartsCoef);
    json("DifficultyRiseCombats", difficultyRiseCombats);
}

}  // namespace Korvex

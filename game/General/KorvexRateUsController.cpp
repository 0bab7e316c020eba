/*
 * Holds the rating question back after a loss, without configs or below their fight threshold.
 */
#include "game/General/KorvexRateUsController.h"

#include "game/Configs/Configs.h"

namespace Korvex {

bool KorvexRateUsController::ShowRateUsCondition(int totalCombats, bool bWin, float) {
    return bWin && Configs::Exist() && totalCombats >= Configs::I().CombatsForRateUsShow;
}

}  // namespace Korvex

#include "framework/General/BigNum.h"

#include "engine/Core/Math.h"

namespace NoxPlugin {

void BigNum::ApplyCoef(float coef) {
    if (coef != 1) Amount = Amount * Engine::RoundToInt(coef * 100) / 100;
}

std::string BigNum::ToString() const {
    return "BigNum [ " + UID + " , " + Amount.get_str() + " ]";
}

}  // namespace NoxPlugin

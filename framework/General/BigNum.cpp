#include "framework/General/BigNum.h"

#include <cmath>

#include "framework/Prelude.h"

namespace NoxPlugin {

void BigNum::ApplyCoef(float coef) {
    if (coef == 1) return;
    const float percent = coef * 100;
    if (!std::isfinite(percent)) return Log::Error("Unable to apply the coefficient {} to {}!", coef, UID);
    // A whole number of hundredths of any size: an int would clip a large coefficient.
    const mpz_class k(std::nearbyint(double(percent)));
    Amount = Amount * k / 100;
}

std::string BigNum::ToString() const {
    return "BigNum [ " + UID + " , " + Amount.get_str() + " ]";
}

}  // namespace NoxPlugin

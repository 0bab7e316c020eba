#pragma once

#include <gmpxx.h>

#include <string>

namespace NoxPlugin {

/// A named amount of any size.
struct BigNum {
    std::string UID = "None";
    mpz_class Amount;

    /// Multiplies by the coefficient, taken to two decimal places; the fraction of the result is dropped.
    void ApplyCoef(float coef);
    std::string ToString() const;
};

}  // namespace NoxPlugin

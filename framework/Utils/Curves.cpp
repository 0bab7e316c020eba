/*
 * Solves a quadratic for x, and names the coefficients of both curves for JSON.
 */
#include "framework/Utils/Curves.h"

#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {

float QuadraticFunction::GetPositiveRootFor(float value) const {
    if (A == 0) return B == 0 ? value : (value - C) / B;
    const double spread = std::sqrt(double(B) * B - 4.0 * A * (double(C) - value));
    const double root = (spread - B) / (2 * A);
    // With A = -1, B = 0, C = 9 and value 0, the first root is -3, so the other, 3, is returned.
    return float(root < 0 ? (-B - spread) / (2 * A) : root);
}

void QuadraticFunction::Members(JsonRecord& json) {
    json("A", A)("B", B)("C", C);
}

void CubicFunction::Members(JsonRecord& json) {
    json("A", A)("B", B)("C", C)("D", D);
}

}  // namespace NoxPlugin

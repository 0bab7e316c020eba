#pragma once

namespace NoxPlugin {

class JsonRecord;

/// A·x² + B·x + C
struct QuadraticFunction {
    float A = 0, B = 0, C = 0;

    float Value(float x) const { return A * x * x + B * x + C; }
    /// The x at which it has that value; NaN when it never has. A flat function gives the value itself.
    float GetPositiveRootFor(float value) const;

    void Members(JsonRecord& json);
};

/// A·x³ + B·x² + C·x + D
struct CubicFunction {
    float A = 0, B = 0, C = 0, D = 0;

    float Value(float x) const { return A * x * x * x + B * x * x + C * x + D; }

    void Members(JsonRecord& json);
};

}  // namespace NoxPlugin

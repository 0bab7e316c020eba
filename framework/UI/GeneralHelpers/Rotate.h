#pragma once

#include "framework/Prelude.h"

namespace NoxPlugin {

/// Whose axes a turn is about. In a flat world they differ only for z, under a mirror.
enum class ESpace { World, Self };

/// Turns an object by degrees about the three axes; the turns about x and y add to its tilt.
void RotateBy(Object& Target, Vec3 Angles, ESpace Space);

/// Keeps its object turning.
class Rotate : public Component {
public:
    Vec3 RotateSpeed;  // degrees a second
    ESpace Space = ESpace::Self;
    bool ignoreTimescale = false;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace NoxPlugin

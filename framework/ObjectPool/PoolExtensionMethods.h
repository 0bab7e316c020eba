#pragma once

#include "framework/Prelude.h"

namespace NoxPlugin {

/// Operations on an object that may or may not belong to a pool.
inline namespace PoolExtensionMethods {

/// Gives a pool's copy back, and destroys any other object. None is an error line.
void PoolDestroy(Object* GO);
/// Destroys an object, if it still exists, also one that was made by address.
void ADestroy(Object* GO);
/// A pool's copy is switched only while it is in use. None is an error line.
void PoolSetActive(Object* GO, bool bActive);
Object* PoolInstantiate(std::string_view Tag, Vec2 Position, float Rotation);

}  // namespace PoolExtensionMethods

}  // namespace NoxPlugin

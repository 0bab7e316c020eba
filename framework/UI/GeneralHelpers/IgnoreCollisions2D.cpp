/*
 * Visits each pair once, as j starts past i: three colliders give 0-1, 0-2 and 1-2. Empty entries
 * are skipped.
 */
#include "framework/UI/GeneralHelpers/IgnoreCollisions2D.h"

namespace NoxPlugin {

void IgnoreCollisions2D::OnCreate() {
    for (std::size_t i = 0; i < IgnoreUs.size(); ++i) {
        for (std::size_t j = i + 1; j < IgnoreUs.size(); ++j) {
            if (IgnoreUs[i] && IgnoreUs[j]) Physics::IgnoreCollision(*IgnoreUs[i], *IgnoreUs[j]);
        }
    }
}

}  // namespace NoxPlugin

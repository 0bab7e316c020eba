/*
 * Keeps one process-wide callback and passes reports of picture work to it, once one is set.
 */
#include "platform/Desktop/Allocator.h"

#include <utility>

namespace Platform {
namespace {

std::function<void(PictureWork)>& Policy() {
    // Built on first use, whatever the initialization order.
    static std::function<void(PictureWork)> policy;
    return policy;
}

}  // namespace

void SetAllocatorPolicy(std::function<void(PictureWork)> policy) {
    Policy() = std::move(policy);
}

void TellAllocator(PictureWork work) {
    if (Policy()) Policy()(work);
}

}  // namespace Platform

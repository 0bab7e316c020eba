#pragma once

#include <functional>

namespace Platform {

/// What the pictures of a texture store are doing, as the allocator hears it. Decoding a picture makes and frees blocks
/// of megabytes; which of them the allocator keeps, and when it gives memory back, is a choice for the whole process.
enum class PictureWork {
    Decoding,  // pictures are being decoded, or wait their turn
    Resting,   // none are
    Settled    // none are, and pictures went to the driver since it last heard this: what they used is free
};

/// Given once, where the process starts (`App::TuneAllocator`). Without one, the allocator is left as it is.
void SetAllocatorPolicy(std::function<void(PictureWork)> policy);
/// The texture store's one call to the policy, once or more a frame.
void TellAllocator(PictureWork work);

}  // namespace Platform

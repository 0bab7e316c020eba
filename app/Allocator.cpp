#include "app/Allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <utility>

#include "platform/Desktop/Allocator.h"

namespace App {
namespace {

constexpr int TrimThreshold = 64 * 1024 * 1024;  // bytes: what may stay free at the top of the heap
constexpr int OwnPages = 512 * 1024;             // bytes: the least block with pages of its own, at rest
constexpr int OwnPagesWhileDecoding = 64 * 1024;

}  // namespace

// Decoding pictures makes and frees blocks of megabytes, and the allocator, left to itself, learns to keep freed blocks
// the size of a picture instead of giving them back. Blocks with pages of their own give them back at once, but cost
// the software renderer, whose buffers come and go every frame, half its speed: so only while pictures are being
// decoded. Nor may it give back the top of its heap whenever a picture that lay there is freed, for the same buffers
// would then come back page by page in every frame: what is free goes back once the pictures asked for are in. These
// settings hold for every allocation of the process, which is why the process sets them where it starts, and the
// texture store only says what its pictures are doing.
void TuneAllocator() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, TrimThreshold);
    mallopt(M_MMAP_THRESHOLD, OwnPages);
    Platform::SetAllocatorPolicy([decoding = false](Platform::PictureWork work) mutable {
        if (work == Platform::PictureWork::Settled) malloc_trim(0);
        const bool now = work == Platform::PictureWork::Decoding;
        if (std::exchange(decoding, now) != now) mallopt(M_MMAP_THRESHOLD, now ? OwnPagesWhileDecoding : OwnPages);
    });
#endif
}

}  // namespace App

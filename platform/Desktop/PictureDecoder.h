#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Desktop/Bitmap.h"

namespace Platform {

/// A PNG as a texture needs it: levels, each half the size of the one before, or the first alone. No levels if it
/// can't be decoded, or if its header says that it is too large for the device (`PngHeader`).
struct DecodedPicture {
    /// The smaller levels alone are for a picture whose first level the driver has already: that one is left empty.
    enum class Making { AllLevels, FirstLevel, SmallerLevels };

    std::vector<Bitmap> Levels;
    bool Opaque = false;

    static std::size_t LevelCount(int width, int height);
    static DecodedPicture From(std::string_view png, Making making = Making::AllLevels);
};

/// Decodes pictures on threads of its own, in the order given. They touch nothing else of the game.
class PictureDecoder {
public:
    PictureDecoder();

    /// Asking for the result before its turn has come decodes it at once, on the asking thread.
    std::shared_future<DecodedPicture> Decode(std::string png, DecodedPicture::Making making);

private:
    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::shared_future<DecodedPicture>> m_queue;
    std::vector<std::jthread> m_workers;  // last, so that they end first
};

}  // namespace Platform

#include "platform/Desktop/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/PngHeader.h"

namespace Platform {
namespace {

constexpr int SmallestLevel = 8;  // pixels along the shorter side
constexpr int Workers = 2;

}  // namespace

std::size_t DecodedPicture::LevelCount(int width, int height) {
    std::size_t count = 1;
    for (int side = std::min(width, height); side >= 2 * SmallestLevel; side /= 2) ++count;
    return count;
}

DecodedPicture DecodedPicture::From(std::string_view png, Making making) {
    // Whatever gave it, a picture too large for the device is refused before its pixels take any memory.
    if (!PngHeader::Read(png.substr(0, PngHeader::Bytes)).Fault.empty()) return {};
    std::optional<Bitmap> picture = Bitmap::FromPng(png);
    if (!picture) return {};

    DecodedPicture decoded{.Opaque = picture->Opaque()};
    auto& made = decoded.Levels;
    made.push_back(std::move(*picture));
    const std::size_t count = making == Making::FirstLevel ? 1 : LevelCount(made[0].Width, made[0].Height);
    while (made.size() < count) made.push_back(made.back().Halved());
    if (making == Making::SmallerLevels) made[0] = {};
    if (!decoded.Opaque) std::ranges::for_each(made, &Bitmap::BleedColors);
    return decoded;
}

PictureDecoder::PictureDecoder() {
    IMG_Init(IMG_INIT_PNG);  // or the first two loads would both do it
    for (int i = 0; i < Workers; ++i) m_workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

std::shared_future<DecodedPicture> PictureDecoder::Decode(std::string png, DecodedPicture::Making making) {
    // A deferred call runs once, on whichever thread waits for it first.
    auto result = std::async(std::launch::deferred, [png = std::move(png), making] {
                      return DecodedPicture::From(png, making);
                  }).share();
    const std::lock_guard lock(m_mutex);
    m_queue.push_back(result);
    m_wake.notify_one();
    return result;
}

void PictureDecoder::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(m_mutex);
        if (!m_wake.wait(lock, stop, [this] { return !m_queue.empty(); })) return;
        const std::shared_future<DecodedPicture> next = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        next.wait();
    }
}

}  // namespace Platform

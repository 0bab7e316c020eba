#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Desktop/Bitmap.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "standins/EditedContent.h"

namespace StandIns {

class LocalServices;

/// A device for tests and tools: the real preferences store, content and drawing, with no window, no loudspeaker,
/// a clock that moves only when told to, and input that the caller makes up.
class HeadlessDevice final : public Platform::Device {
public:
    struct Options {
        std::string DataFolder;
        std::uint64_t Seed = 1;
        double Now = 1'800'000'000;  // wall clock
        int UtcOffset = 0;           // seconds
        int Width = 1280, Height = 720;
        std::string Language = "en";
        bool LoadsPicturesAhead = false;   // as a window does, to time frames as a player sees them
        bool InWindow = false;             // draws into a real window, as the game does, to measure what it holds
        std::string ContentFolder;         // the game's own beside the program when empty
        EditedContent::Files EditedFiles;  // read in place of the files of the content folder at their paths
    };

    /// What the game asked of the device.
    std::vector<std::string> OpenedUrls;
    int ClipsPlayed = 0;

    /// While false, the network is unreachable. While true, requests to this machine go out, and others fail.
    bool LoopbackNetwork = false;

    /// Throws `std::runtime_error` when the content is missing or another game holds the data folder.
    explicit HeadlessDevice(const Options& options);
    ~HeadlessDevice() override;

    /// Lets time pass on both clocks.
    void Advance(double seconds);
    /// Moves the wall clock alone, either way.
    void SkipWallClock(double seconds);
    /// Queues an event for the next frame.
    void Push(Platform::InputEvent event);
    /// Queues a loss of focus and a pause, or their end.
    void SetInBackground(bool background);
    /// The frame that was drawn last, or none.
    std::optional<Platform::Bitmap> Screenshot();
    /// Writes that frame as a PNG; false when it can't.
    bool SaveScreenshot(const std::string& path);
    /// How many transactions the preferences have stored.
    int CommitCount() const;
    /// The stand-ins, to set how they behave and to see what they were told.
    LocalServices& Local();

    Platform::Clock& GetClock() override;
    Platform::Content& GetContent() override;
    Platform::Display& GetDisplay() override;
    Platform::Http& GetHttp() override;
    Platform::Input& GetInput() override;
    Platform::Preferences& GetPreferences() override;
    Platform::Services& GetServices() override;
    Platform::Sound& GetSound() override;
    Platform::System& GetSystem() override;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace StandIns

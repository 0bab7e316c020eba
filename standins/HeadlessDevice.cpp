/*
 * Assembles a device from real desktop parts for content, preferences, display and network, and
 * in-memory ones for clock, input, sound and system. They live in one `Parts` object, and the
 * getters hand out references into it that hold as long as the device does. The caller drives the
 * device from outside: `Advance` and `SkipWallClock` change the clock's two numbers, and `Push`
 * fills the queue that `Poll` empties. Sound and system report back through the device's public
 * fields.
 */
#include "standins/HeadlessDevice.h"

#include <deque>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Desktop/CurlHttp.h"
#include "platform/Desktop/DataFolder.h"
#include "platform/Desktop/FolderContent.h"
#include "platform/Desktop/SdlDisplay.h"
#include "platform/Desktop/SqlitePreferences.h"
#include "platform/Sound.h"
#include "standins/LocalServices.h"

using namespace Platform;

namespace StandIns {
namespace {

class VirtualClock final : public Clock {
public:
    double Elapsed = 0;
    double WallAtStart;  // kept apart, since adding a frame to so large a number would round every time

    explicit VirtualClock(const HeadlessDevice::Options& options)
        : WallAtStart(options.Now), m_utcOffset(options.UtcOffset) {}

    double Steady() const override { return Elapsed; }
    // With a start of 1'800'000'000 and 0.5 s elapsed this gives 1'800'000'000.5.
    // `SkipWallClock(-60)` then makes it 1'799'999'940.5, while `Steady` stays at 0.5.
    double Wall() const override { return WallAtStart + Elapsed; }
    // The same offset at every moment, so there is no change to summer time.
    int UtcOffset(double) const override { return m_utcOffset; }

private:
    int m_utcOffset;
};

class QueuedInput final : public Input {
public:
    std::deque<InputEvent> Events;

    std::optional<InputEvent> Poll() override {
        if (Events.empty()) return std::nullopt;
        InputEvent event = std::move(Events.front());
        Events.pop_front();
        return event;
    }
};

class CountingSound final : public Sound {
public:
    explicit CountingSound(int& played) : m_played(played) {}

    std::optional<ClipId> CreateClip(std::string_view wav) override {
        // Looks at the first four characters only. Ids count up from 0, and a refused clip uses
        // none up.
        return wav.starts_with("RIFF") ? std::optional(m_clips++) : std::nullopt;
    }
    void Play(int, ClipId, bool) override { ++m_played; }
    void StopLoop(int) override {}
    void SetVolume(int, float) override {}
    void SetPaused(bool) override {}

private:
    int& m_played;
    ClipId m_clips = 0;
};

class RecordingSystem final : public System {
public:
    RecordingSystem(const HeadlessDevice::Options& options, std::vector<std::string>& openedUrls, Journal& journal)
        : m_options(options), m_openedUrls(openedUrls), m_journal(journal) {}

    std::string Language() const override { return m_options.Language; }
    std::uint64_t RandomSeed() const override { return m_options.Seed; }
    void OpenUrl(std::string_view url) override {
        m_openedUrls.emplace_back(url);
        m_journal.Write("system", "open_url", {{"url", url}});
    }
    void KeepScreenAwake(bool) override {}

private:
    // A copy, so the caller's options may go once the device is made; the list of URLs and the
    // journal are shared by reference.
    HeadlessDevice::Options m_options;
    std::vector<std::string>& m_openedUrls;
    Journal& m_journal;
};

SdlDisplay::Target TargetOf(const HeadlessDevice::Options& options) {
    // `InWindow` wins when both flags are set.
    if (options.InWindow) return SdlDisplay::Target::Window;
    return options.LoadsPicturesAhead ? SdlDisplay::Target::MemoryLoadingAhead : SdlDisplay::Target::Memory;
}

}  // namespace

// Members are built in the order declared here, whatever the order of the initialisers, and later
// ones take earlier ones: `Files` takes `Shipped`, `Store` takes `Folder`, `Local` takes `Folder`
// and `Time`, and `Host` takes the journal in `Local`. Destruction runs the other way, so keep
// each part below those it uses.
struct HeadlessDevice::Parts {
    FolderContent Shipped;
    EditedContent Files;
    DataFolder Folder;
    SqlitePreferences Store{Folder};
    VirtualClock Time;
    SdlDisplay Screen;
    CurlHttp Web;
    QueuedInput Queue;
    LocalServices Local{Folder, Time};
    CountingSound Speaker;
    RecordingSystem Host;

    // `device` is still under construction here, but the public fields that are bound by reference
    // come before `m_parts` and so exist already. The network's lambda reads `LoopbackNetwork`
    // whenever it is called, so the flag can change during a run.
    Parts(HeadlessDevice& device, const Options& options)
        : Shipped(options.ContentFolder.empty() ? FolderContent::DefaultFolder() : options.ContentFolder),
          Files(Shipped, options.EditedFiles),
          Folder(options.DataFolder),
          Time(options),
          Screen(Files, TargetOf(options), options.Width, options.Height),
          Web([&device] { return device.LoopbackNetwork ? CurlHttp::Reach::ThisMachine : CurlHttp::Reach::Nowhere; }),
          Speaker(device.ClipsPlayed),
          Host(options, device.OpenedUrls, Local.Calls) {}
};

HeadlessDevice::HeadlessDevice(const Options& options) : m_parts(std::make_unique<Parts>(*this, options)) {}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it.
HeadlessDevice::~HeadlessDevice() = default;

void HeadlessDevice::Advance(double seconds) {
    m_parts->Time.Elapsed += seconds;
}

void HeadlessDevice::SkipWallClock(double seconds) {
    m_parts->Time.WallAtStart += seconds;
}

void HeadlessDevice::Push(InputEvent event) {
    m_parts->Queue.Events.push_back(std::move(event));
}

void HeadlessDevice::SetInBackground(bool background) {
    using Kind = InputEvent::Kind;
    // The two directions mirror each other: focus goes before the pause, and comes back after the
    // resume.
    Push({background ? Kind::FocusLost : Kind::Resumed});
    Push({background ? Kind::Paused : Kind::FocusGained});
}

std::optional<Bitmap> HeadlessDevice::Screenshot() {
    return m_parts->Screen.Screenshot();
}

bool HeadlessDevice::SaveScreenshot(const std::string& path) {
    const std::optional<Bitmap> frame = Screenshot();
    // Without a frame this is false and no file is touched.
    return frame && frame->SavePng(path);
}

int HeadlessDevice::CommitCount() const {
    return m_parts->Store.CommitCount();
}

LocalServices& HeadlessDevice::Local() {
    return m_parts->Local;
}

Clock& HeadlessDevice::GetClock() {
    return m_parts->Time;
}

Content& HeadlessDevice::GetContent() {
    return m_parts->Files;
}

Display& HeadlessDevice::GetDisplay() {
    return m_parts->Screen;
}

Http& HeadlessDevice::GetHttp() {
    return m_parts->Web;
}

Input& HeadlessDevice::GetInput() {
    return m_parts->Queue;
}

Preferences& HeadlessDevice::GetPreferences() {
    return m_parts->Store;
}

Services& HeadlessDevice::GetServices() {
    return m_parts->Local;
}

Sound& HeadlessDevice::GetSound() {
    return m_parts->Speaker;
}

System& HeadlessDevice::GetSystem() {
    return m_parts->Host;
}

}  // namespace StandIns

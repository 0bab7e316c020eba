#pragma once

#include "platform/Desktop/CurlHttp.h"
#include "platform/Desktop/DataFolder.h"
#include "platform/Desktop/DesktopSystem.h"
#include "platform/Desktop/FolderContent.h"
#include "platform/Desktop/MixerSound.h"
#include "platform/Desktop/SdlDisplay.h"
#include "platform/Desktop/SdlInput.h"
#include "platform/Desktop/SqlitePreferences.h"
#include "platform/Desktop/SystemClock.h"
#include "platform/Device.h"
#include "standins/LocalServices.h"

namespace App {

/// A Linux desktop, with stand-ins for what only a phone has.
/// Making one throws `std::runtime_error`, with a sentence for the player, when the game can't run here.
class DesktopDevice final : public Platform::Device {
public:
    Platform::Clock& GetClock() override { return m_clock; }
    Platform::Content& GetContent() override { return m_content; }
    Platform::Display& GetDisplay() override { return m_display; }
    Platform::Http& GetHttp() override { return m_http; }
    Platform::SdlInput& GetInput() override { return m_input; }
    Platform::Preferences& GetPreferences() override { return m_preferences; }
    Platform::Services& GetServices() override { return m_services; }
    Platform::Sound& GetSound() override { return m_sound; }
    Platform::System& GetSystem() override { return m_system; }

private:
    static constexpr int WindowWidth = 1280, WindowHeight = 720;

    // A second copy of the game stops at the folder, before it opens a window or touches a file.
    Platform::FolderContent m_content;
    Platform::DataFolder m_folder{Platform::DataFolder::DefaultPath()};
    Platform::SdlDisplay m_display{m_content, Platform::SdlDisplay::Target::Window, WindowWidth, WindowHeight};
    Platform::SdlInput m_input{m_display};
    Platform::SqlitePreferences m_preferences{m_folder};
    Platform::MixerSound m_sound;
    Platform::SystemClock m_clock;
    Platform::CurlHttp m_http;
    Platform::DesktopSystem m_system;
    StandIns::LocalServices m_services{m_folder, m_clock};
};

}  // namespace App

/*
 * Runs the game on a headless device and translates between it and a caller who thinks in
 * screenshot pixels. Input is pushed to the device as an event, and the frame run right after it
 * lets the game act on it. Queries read the live object tree between frames and run none
 * themselves. `Close` destroys the game while the device and the collected log live on.
 */
#include "tools/playtest/Driver.h"

#include <chrono>
#include <stdexcept>

#include "engine/Core/Application.h"
#include "engine/Core/Scenes.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Pointer.h"
#include "framework/General/Persistence.h"
#include "publisher/AnalyticsHelper/AFAttributionSetup.h"
#include "publisher/AnalyticsHelper/PlaytimeDataSaver.h"
#include "publisher/AnalyticsHelper/PublisherRecord.h"
#include "scenes/Catalogue.h"
#include "standins/LocalServices.h"
#include "tools/TimedDraw.h"

using namespace Engine;

namespace Tools {
namespace {

using Kind = Platform::InputEvent::Kind;

/// Between the engine's pixels, which count from the bottom, and a screenshot's; either way.
Vec2 Flipped(Vec2 point) {
    // Its own inverse: at a height of 720, a y of 100 becomes 620, and 620 becomes 100.
    return {point.x, Screen::Size().y - point.y};
}

}  // namespace

Driver::Driver(const Options& options) : m_device(options.Device) {
    // Set before the game is built, so that its start-up already meets the chosen behaviours.
    for (const auto& [key, value] : options.Services) {
        if (!m_device.Local().Behaviour.Set(key, value)) {
            throw std::runtime_error(fmt::format("No stand-in has {}={}.", key, value));
        }
    }
    m_game.emplace(m_device);
    Korvex::RegisterScenes({.AdminBuilder = options.Admin});
    Scenes::Load(options.Scene);
    Frame();
}

Driver::~Driver() {
    Close();
}

void Driver::Close() {
    if (!m_game) return;
    m_device.Push({Kind::Quit});
    // Runs past `Frame`, so the clock stands still and `AfterFrame` isn't called for the closing
    // frame.
    m_game->RunFrame();
    m_game.reset();
}

void Driver::Frame() {
    const auto start = std::chrono::steady_clock::now();
    // The virtual clock moves by 1/60 s however long the frame really takes; `LastFrameMs` is real
    // time and leaves `AfterFrame` out.
    m_device.Advance(1.0 / FramesPerSecond);
    m_game->RunFrame();
    if (DrawsEveryFrame) m_game->Draw();
    LastFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (AfterFrame) AfterFrame();
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.5 s runs 30, and 0.004 s runs none.
    for (int frames = RoundToInt(seconds * FramesPerSecond); frames > 0; --frames) Frame();
}

void Driver::Down(Vec2 at) {
    Point(Kind::PointerDown, at);
}

void Driver::Move(Vec2 to) {
    Point(Kind::PointerMove, to);
}

void Driver::Up() {
    // A release has no point of its own, so it happens where the pointer was last put.
    Point(Kind::PointerUp, m_pointer);
}

void Driver::Tap(Vec2 at) {
    Down(at);
    Up();
}

void Driver::Type(std::string text) {
    m_device.Push({.Type = Kind::Text, .Text = std::move(text)});
    Frame();
}

void Driver::SetInBackground(bool background) {
    m_device.SetInBackground(background);
    Frame();
}

std::optional<double> Driver::Shot(const std::string& path) {
    // Has to come before the save, as frames draw nothing unless `DrawsEveryFrame` is set.
    const double milliseconds = TimedDraw(*m_game);
    return m_device.SaveScreenshot(path) ? std::optional(milliseconds) : std::nullopt;
}

std::optional<std::string> Driver::Record(std::string_view key) const {
    using Velmora::AFAttributionSetup, Velmora::PlaytimeDataSaver;
    for (const std::string_view publisher :
         {PlaytimeDataSaver::AM_PLAYTIME_DATA, AFAttributionSetup::AF_ICD_DATA_SAVEKEY,
          AFAttributionSetup::AF_ROF_DATA_SAVEKEY}) {
        if (key == publisher) return Velmora::PublisherRecord::ReadText(key);
    }
    return NoxPlugin::Persistence::GetEncryptedJson(key);
}

std::vector<Object*> Driver::ActiveObjects() const {
    std::vector<Object*> objects;
    for (Object* root : {&Scenes::Root(), &Scenes::KeptRoot()}) {
        root->ForEach([&](Object& object) {
            if (&object != root && object.Active()) objects.push_back(&object);
        });
    }
    return objects;
}

std::optional<Rect> Driver::RectOf(const Object& object) const {
    const Canvas* canvas = object.GetInParents<Canvas>();
    if (!canvas || !object.HasRect()) return std::nullopt;

    Rect rect = object.WorldRect();
    if (!canvas->IsOverlay()) {
        const Camera* camera = Camera::Main();
        if (!camera) return std::nullopt;
        // Only an overlay canvas has its rectangles in screen pixels already.
        rect = {camera->WorldToScreen(rect.Min), camera->WorldToScreen(rect.Max)};
    }
    // Flipping turns top into bottom, so the y values change places: at a height of 720, 100 to
    // 200 becomes 520 to 620, with `Min` still the smaller.
    return Rect{Flipped({rect.Min.x, rect.Max.y}), Flipped({rect.Max.x, rect.Min.y})};
}

Object* Driver::HitAt(Vec2 point) const {
    return Rect{{}, Screen::Size()}.Contains(point) ? Pointer::HitAt(Flipped(point)) : nullptr;
}

bool Driver::Reachable(const Object& object) const {
    const std::optional<Rect> rect = RectOf(object);
    const Object* hit = rect ? HitAt(rect->Center()) : nullptr;
    return hit && (hit == &object || hit->IsInside(object));
}

void Driver::Point(Kind kind, Vec2 at) {
    m_pointer = at;
    m_device.Push({kind, at.x, at.y});
    Frame();
}

}  // namespace Tools

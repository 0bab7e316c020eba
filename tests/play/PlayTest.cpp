/*
 * Drives a game for the tests one frame at a time: it finds objects by the end of their path,
 * presses them only where a press would reach them, and waits for conditions within a limit of
 * game time. `Start` makes `Game`, so it has to come before the steps that look, press or wait.
 * Paths, objects and bare points come in as a `Spot`, which `PointOf` turns into a position. Error
 * lines outlive the game that wrote them in `m_earlierErrors`, until `Errors` hands them out. A
 * step that can't be done throws, with the scene and the time in the message.
 */
#include "tests/play/PlayTest.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/UI/Text.h"
#include "platform/Clock.h"

using namespace Engine;

namespace {

/// Thrown rather than asserted, since an assertion would only leave the helper, and the test would play on blindly.
template <class... Args>
[[noreturn]] void GiveUp(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format("{} (scene \"{}\", {:.2f} s after the start)",
                                         fmt::format(format, std::forward<Args>(args)...), Scenes::ActiveName(),
                                         GetDevice().GetClock().Steady()));
}

}  // namespace

PlayTest::~PlayTest() {
    // Stopping first brings in the lines that the game writes while it closes, so the check below
    // sees them too.
    Stop();
    EXPECT_EQ(Errors(), Lines{}) << "unexpected error lines";
}

void PlayTest::Start() {
    Stop();
    Game = std::make_unique<Tools::Driver>(Options);
}

void PlayTest::Restart(double secondsClosed) {
    // Read before `Start`, which destroys the running game and its clock. The other options stay,
    // so the new game opens the same data folder.
    Options.Device.Now = Game->Device().GetClock().Wall() + secondsClosed;
    Start();
}

void PlayTest::ReachLobby() {
    WaitUntil("the terms or the lobby", [&] { return Find("TermsPanel/Window/Accept") || Find("Play"); });
    if (!Find("Play")) TapWhenReady("TermsPanel/Window/Accept");
    WaitForScene("Lobby");
    WaitUntilGone("LoadingOverlay");

    // The game root starts the boxes' timer, and then the first lobby starts it again.
    m_earlierErrors = Errors();
    // `Errors` has emptied the store, so the rest is put back for the test to take.
    std::erase(m_earlierErrors, "The loot boxes' tick routine is already running.");
}

std::vector<Object*> PlayTest::FindAll(std::string_view path) const {
    // The slash on both sides lets only whole names match: "Left" finds "Bench/Left", but
    // "ench/Left" doesn't.
    const std::string ending = fmt::format("/{}", path);
    std::vector<Object*> found = Game->ActiveObjects();
    std::erase_if(found, [&](const Object* object) {
        return !ending.ends_with(object->Name) || !("/" + object->Path()).ends_with(ending);
    });
    return found;
}

Object* PlayTest::Find(std::string_view path) const {
    const std::vector<Object*> found = FindAll(path);
    for (Object* object : found) {
        if (Game->Reachable(*object)) return object;
    }
    // With none in reach, the first one still comes back, so that a press on it can say what it
    // would hit instead.
    return found.empty() ? nullptr : found.front();
}

Object& PlayTest::Get(std::string_view path) const {
    Object* object = Find(path);
    if (!object) GiveUp("No active object is called {}", path);
    return *object;
}

std::string PlayTest::TextOf(std::string_view path) const {
    for (const Text* text : Get(path).GetAllInChildren<Text>()) {
        if (text->Owner().Active()) return text->Value;
    }
    GiveUp("{} shows no text", path);
}

void PlayTest::Tap(const Spot& spot) {
    Game->Tap(PressPointOf(spot));
}

void PlayTest::TapWhenReady(std::string_view path, double limit) {
    // The object has to be in reach at two looks in a row, with its centre moved by less than 1:
    // from x 400 to 400.4 will do, to 412 won't. A look that finds it out of reach clears
    // `before`, and the count starts over.
    std::optional<Vec2> before;
    const auto ready = [&] {
        Object* object = Find(path);
        const auto now = object && Game->Reachable(*object) ? std::optional(PointOf(*object)) : std::nullopt;
        const auto last = std::exchange(before, now);
        return now && last && std::hypot(now->x - last->x, now->y - last->y) < 1;
    };
    WaitUntil(fmt::format("{} to be within reach", path), ready, limit);
    Tap(Get(path));
}

void PlayTest::Drag(const Spot& from, const Spot& to, int frames) {
    // Only the start has to be in reach; the end is a centre, whatever lies over it.
    const Vec2 start = PressPointOf(from), end = PointOf(to);
    Game->Down(start);
    // Counting from 1 makes the last move land on the end: 4 frames go to 1/4, 2/4, 3/4 and 4/4 of
    // the way.
    for (int frame = 1; frame <= frames; ++frame) Game->Move(Lerp(start, end, float(frame) / float(frames)));
    Game->Up();
}

void PlayTest::WaitUntil(std::string_view what, const std::function<bool()>& condition, double limit) {
    // The condition is looked at before each frame, so one that already holds runs none, and once
    // more after the last.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= limit * Tools::Driver::FramesPerSecond) GiveUp("Waited {} s in vain for {}", limit, what);
        Game->Frame();
    }
}

void PlayTest::WaitForScene(std::string_view name, double limit) {
    WaitUntil(
        fmt::format("the scene {}", name), [&] { return Scenes::ActiveName() == name; }, limit);
}

Object& PlayTest::WaitFor(std::string_view path, double limit) {
    WaitUntil(
        path, [&] { return !FindAll(path).empty(); }, limit);
    return Get(path);
}

// An object that was never there counts as gone.
void PlayTest::WaitUntilGone(std::string_view path, double limit) {
    WaitUntil(
        fmt::format("{} to go", path), [&] { return FindAll(path).empty(); }, limit);
}

PlayTest::Lines PlayTest::Errors() {
    Lines errors = std::exchange(m_earlierErrors, {});
    if (Game) std::ranges::move(Game->TakeErrors(), std::back_inserter(errors));
    return errors;
}

Json PlayTest::Record(std::string_view key) const {
    return Json::parse(Game->Record(key).value_or("null"));
}

void PlayTest::Screenshot(const std::string& path) {
    if (!Game->Shot(path)) GiveUp("Cannot write {}", path);
}

Object* PlayTest::ObjectOf(const Spot& spot) const {
    if (const auto* path = std::get_if<std::string>(&spot.Where)) return &Get(*path);
    const auto* object = std::get_if<Object*>(&spot.Where);
    return object ? *object : nullptr;
}

Vec2 PlayTest::PointOf(const Spot& spot) const {
    const Object* object = ObjectOf(spot);
    if (!object) return std::get<Vec2>(spot.Where);
    const std::optional<Rect> rect = Game->RectOf(*object);
    if (!rect) GiveUp("{} is not part of the UI", object->Path());
    return rect->Center();
}

Vec2 PlayTest::PressPointOf(const Spot& spot) const {
    const Vec2 point = PointOf(spot);
    if (const Object* object = ObjectOf(spot); object && !Game->Reachable(*object)) {
        const Object* hit = Game->HitAt(point);
        GiveUp("A press on {} would hit {}", object->Path(), hit ? hit->Path() : "nothing");
    }
    return point;
}

void PlayTest::Stop() {
    if (!Game) return;
    // Closing can still write errors, and they are taken through `Game`, so it is destroyed last.
    Game->Close();
    m_earlierErrors = Errors();
    Game.reset();
}

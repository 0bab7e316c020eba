/*
 * Plays the game through a `Driver` by naming objects instead of pixels. A path is looked up in
 * the live tree and turned into the centre of the object's rectangle, and a press there is sent
 * only if it would reach the object. Waiting runs frames until a condition holds or the limit of
 * game time is used up. Errors outlive each `Driver`, because `Stop` moves them into
 * `m_earlierErrors` before it lets the game go.
 */
#include "tools/playtest/Playthrough.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/UI/ScrollView.h"
#include "engine/UI/Text.h"
#include "framework/Utils/JsonRecord.h"
#include "game/Configs/Configs.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "platform/Clock.h"

using namespace Engine;

namespace Tools {
namespace {

// A veteran's car, of 30 parts.
constexpr char VeteransCar[] = R"({"UID": "Veteran", "Picture": [
    ".           .               ARMOR_3@90  ARMOR_4  WEAPON_2_1  .         .           .",
    ".           ARMOR_5@90      ARMOR_6     PILOT_1  ARMOR_10    ARMOR_6   WEAPON_1_6  .",
    "FORCE_2     FORCE_ENGINE_1  ARMOR_4     ARMOR_6  ARMOR_8     ARMOR_10  WEAPON_3_1  .",
    "ARMOR_5@90  ARMOR_6         ARMOR_6     ARMOR_4  ARMOR_6     ARMOR_8   WEAPON_5_2  .",
    ".           WHEEL_3         WHEEL_3     .        WHEEL_3     WHEEL_3   .           ."]})";

// The inner message is formatted first and then passed as an argument, so braces in a path or a
// text can't be taken for placeholders.
template <class... Args>
[[noreturn]] void GiveUp(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format("{} (scene \"{}\", {:.2f} s after the start)",
                                         fmt::format(format, std::forward<Args>(args)...), Scenes::ActiveName(),
                                         GetDevice().GetClock().Steady()));
}

}  // namespace

void Playthrough::Start() {
    // The old game has to be gone first: the assignment below would build the new `Driver` while
    // the old one still existed.
    Stop();
    Game = std::make_unique<Driver>(Options);
}

void Playthrough::Restart(double secondsClosed) {
    // Read before `Start` destroys the device that holds the clock. A game closed at 1000 for 60
    // seconds starts again at 1060. The time stays in `Options`, so a later plain `Start` begins
    // there too.
    Options.Device.Now = Game->Device().GetClock().Wall() + secondsClosed;
    Start();
}

void Playthrough::ReachLobby() {
    WaitUntil("the terms or the lobby", [&] { return Find("TermsPanel/Window/Accept") || Find("Play"); });
    if (!Find("Play")) TapWhenReady("TermsPanel/Window/Accept");
    WaitForScene("Lobby");
    // The scene can be active while the overlay still covers it and takes the presses.
    WaitUntilGone("LoadingOverlay");

    // The game root starts the boxes' timer, and then the first lobby starts it again.
    m_earlierErrors = Errors();
    // Only lines with exactly this text are dropped; the others come out of the next call of
    // `Errors`.
    std::erase(m_earlierErrors, "The loot boxes' tick routine is already running.");
}

void Playthrough::GiveVeteransParts() {
    using namespace Korvex;
    User& user = *CGame::I().MyUser;
    user.Data->UserCar = KorvexStatics::AsFCar(FromJsonOrLog<FCarShort>(VeteransCar, "VeteransCar"));
    user.Data->Inv->Clear();
    for (const auto& part : user.Data->UserCar->Parts) user.Data->Inv->Add(KorvexStatics::AsItem(part));
    for (const Item& part : Configs::I().AllSpares.GetAllPartsAsItems()) {
        // Pilots are skipped here, so one can only come from the car's own parts, added above.
        if (part.Type != "PILOT") user.Data->Inv->Add(Item{part.Type, part.UID, 2});
    }
}

std::vector<Object*> Playthrough::FindAll(std::string_view path) const {
    // The leading slash makes names match whole: "Play" finds "Lobby/Play" but not
    // "Lobby/AutoPlay".
    const std::string ending = fmt::format("/{}", path);
    std::vector<Object*> found = Game->ActiveObjects();
    std::erase_if(found, [&](const Object* object) {
        // The first test compares just the object's own name, which avoids building a path for
        // objects that can't match. The second one decides.
        return !ending.ends_with(object->Name) || !("/" + object->Path()).ends_with(ending);
    });
    return found;
}

Object* Playthrough::Find(std::string_view path) const {
    const std::vector<Object*> found = FindAll(path);
    // Several objects can share a path, with one of them covered. The fallback to the first lets a
    // caller tell a covered object from a missing one.
    for (Object* object : found) {
        if (Game->Reachable(*object)) return object;
    }
    return found.empty() ? nullptr : found.front();
}

Object& Playthrough::Get(std::string_view path) const {
    Object* object = Find(path);
    if (!object) GiveUp("No active object is called {}", path);
    return *object;
}

std::string Playthrough::TextOf(std::string_view path) const {
    // Texts on inactive objects are passed over. An active one with an empty value still counts,
    // and gives an empty string.
    for (const Text* text : Get(path).GetAllInChildren<Text>()) {
        if (text->Owner().Active()) return text->Value;
    }
    GiveUp("{} shows no text", path);
}

void Playthrough::Tap(const Spot& spot) {
    Game->Tap(PressPointOf(spot));
}

void Playthrough::TapWhenReady(std::string_view path, double limit) {
    std::optional<Vec2> before;
    const auto ready = [&] {
        Object* object = Find(path);
        const auto now = object && Game->Reachable(*object) ? std::optional(PointOf(*object)) : std::nullopt;
        // Keeps this check's point for the next one. An object out of reach stores none, so it has
        // to be within reach at two checks in a row, a frame apart.
        const auto last = std::exchange(before, now);
        // Less than a pixel of movement counts as standing still: 0.5 pixels since the last check
        // is ready, 3 pixels is not.
        return now && last && std::hypot(now->x - last->x, now->y - last->y) < 1;
    };
    WaitUntil(fmt::format("{} to be within reach", path), ready, limit);
    Tap(Get(path));
}

void Playthrough::Drag(const Spot& from, const Spot& to, int frames) {
    // Both points are fixed before the press, so the drag can't shift its own target. Only the
    // start has to be reachable; the end may be covered.
    const Vec2 start = PressPointOf(from), end = PointOf(to);
    Game->Down(start);
    // With 12 frames the first move covers a twelfth of the way, and the last one ends on the
    // target.
    for (int frame = 1; frame <= frames; ++frame) Game->Move(Lerp(start, end, float(frame) / float(frames)));
    Game->Up();
}

void Playthrough::ScrollTo(Object& object) {
    const ScrollView* list = object.GetInParents<ScrollView>();
    for (int drags = 0; !Game->Reachable(object); ++drags) {
        if (!list || drags == 50) GiveUp("Cannot scroll to {}", object.Path());
        const Rect view = *Game->RectOf(list->Owner());
        // The pull is held to 45% of the view each way, so that a drag from the centre stays
        // inside it. In a view 400 pixels high, an object 500 below the centre gives a `way.y` of
        // -500 and a pull of -180, and further drags do the rest.
        const Vec2 way = view.Center() - PointOf(object), most = view.Size() * 0.45f;
        const Vec2 pull = list->Direction == ScrollView::Axis::Vertical ? Vec2{0, std::clamp(way.y, -most.y, most.y)}
                                                                        : Vec2{std::clamp(way.x, -most.x, most.x), 0};
        Game->Down(view.Center());
        for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) Game->Move(view.Center() + pull * share);
        Wait(0.5);  // a list that is let go on the move glides on
        Game->Up();
        Wait(0.4);
    }
}

void Playthrough::WaitUntil(std::string_view what, const std::function<bool()>& condition, double limit) {
    // The condition is checked before the first frame, so one that already holds costs no game
    // time. A limit of 30 s allows 1800 frames and one last check after them.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= limit * Driver::FramesPerSecond) GiveUp("Waited {} s in vain for {}", limit, what);
        Game->Frame();
    }
}

void Playthrough::WaitForScene(std::string_view name, double limit) {
    WaitUntil(
        fmt::format("the scene {}", name), [&] { return Scenes::ActiveName() == name; }, limit);
}

Object& Playthrough::WaitFor(std::string_view path, double limit) {
    WaitUntil(
        path, [&] { return !FindAll(path).empty(); }, limit);
    // No frame has run since the condition held, so the object is still there. It need not be
    // reachable yet.
    return Get(path);
}

void Playthrough::WaitUntilGone(std::string_view path, double limit) {
    WaitUntil(
        fmt::format("{} to go", path), [&] { return FindAll(path).empty(); }, limit);
}

Playthrough::Lines Playthrough::Errors() {
    // Takes the kept lines out, so that none is reported twice, and puts them before those of the
    // running game.
    Lines errors = std::exchange(m_earlierErrors, {});
    if (Game) std::ranges::move(Game->TakeErrors(), std::back_inserter(errors));
    return errors;
}

Json Playthrough::Record(std::string_view key) const {
    // A missing record is parsed as "null"; text that isn't JSON makes this throw.
    return Json::parse(Game->Record(key).value_or("null"));
}

void Playthrough::Screenshot(const std::string& path) {
    if (!Game->Shot(path)) GiveUp("Cannot write {}", path);
}

Object* Playthrough::ObjectOf(const Spot& spot) const {
    // A path is looked up anew on each call, and a missing object gives up here. Null therefore
    // means a plain point, unless the spot holds a null pointer itself.
    if (const auto* path = std::get_if<std::string>(&spot.Where)) return &Get(*path);
    const auto* object = std::get_if<Object*>(&spot.Where);
    return object ? *object : nullptr;
}

Vec2 Playthrough::PointOf(const Spot& spot) const {
    const Object* object = ObjectOf(spot);
    if (!object) return std::get<Vec2>(spot.Where);
    const std::optional<Rect> rect = Game->RectOf(*object);
    if (!rect) GiveUp("{} is not part of the UI", object->Path());
    return rect->Center();
}

Vec2 Playthrough::PressPointOf(const Spot& spot) const {
    const Vec2 point = PointOf(spot);
    // A plain point is pressed unchecked, whatever lies there.
    if (const Object* object = ObjectOf(spot); object && !Game->Reachable(*object)) {
        const Object* hit = Game->HitAt(point);
        GiveUp("A press on {} would hit {}", object->Path(), hit ? hit->Path() : "nothing");
    }
    return point;
}

void Playthrough::Stop() {
    if (!Game) return;
    // Closing can log errors too, and the log belongs to the `Driver`, so the lines are collected
    // between closing and destroying it.
    Game->Close();
    m_earlierErrors = Errors();
    Game.reset();
}

}  // namespace Tools

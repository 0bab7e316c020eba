/*
 * Turns dice rolls into gestures and feeds them to the game as input events. Plan fills a queue in
 * which each entry holds the events of one frame, and Frame plays one entry per call, planning
 * again when the queue has run out. Aim chooses targets among the objects active at the time of
 * planning, favouring those seldom touched, so a target may have moved or gone when its events are
 * played. Clock jumps and changed service behaviour skip the queue and act at once. Gestures are
 * noted in a short diary as they are planned.
 */
#include "tests/play/Monkey.h"

#include <fmt/format.h>

#include "engine/Core/Application.h"
#include "engine/UI/Pointer.h"
#include "game/Combat/CombatGameMode.h"
#include "platform/Clock.h"
#include "standins/LocalServices.h"

using namespace Engine;
using Kind = Platform::InputEvent::Kind;

namespace {

constexpr int Second = Tools::Driver::FramesPerSecond;
constexpr std::size_t DiaryLength = 25;

// The existence check must come first, as the instance may be asked for only when there is one.
bool Fighting() {
    return Korvex::CombatGameMode::Exist() && Korvex::CombatGameMode::I().bRunning();
}

}  // namespace

void Monkey::Frame(Tools::Driver& game) {
    // A plan leaves at least one entry: in a fight it may idle for two seconds, and otherwise it
    // ends with an idle of one frame or more. So there is always a front to play, even after a
    // plan that queued no input.
    if (m_frames.empty()) Plan(game);
    for (const Input& input : m_frames.front()) game.Device().Push(input);
    m_frames.pop_front();
    game.Frame();
}

double Monkey::ClockJump() {
    // The factor runs from -350/650 to 649/650, so about 65 of 100 jumps go forwards. With the
    // largest span that is from some 135,000 s back to nearly 250,000 s ahead.
    return std::array{10, 300, 7200, 250'000}[Roll(4)] * (Roll(1000) - 350) / 650.0;
}

std::pair<std::string, std::string> Monkey::Mishap() {
    // Repeated values set the odds: "ok" fills three of five places for rewarded adverts, so three
    // in five picks of that key leave them working.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> behaviours{
        {"rewarded", {"ok", "ok", "ok", "no_fill", "display_error"}},
        {"interstitial", {"ok", "ok", "no_fill", "display_error"}},
        {"mediation", {"ok", "ok", "ok", "ok", "fail"}},
        {"consent", {"not_required", "required", "error"}},
        {"app_analytics", {"ok", "unavailable"}}};
    const auto& [key, values] = behaviours[Roll(int(behaviours.size()))];
    return {key, values[Roll(int(values.size()))]};
}

std::string Monkey::Diary() const {
    return fmt::format("{}", fmt::join(m_diary, "\n"));
}

void Monkey::Plan(Tools::Driver& game) {
    // Without some patience no fight would be played out, and no advert watched.
    if (Fighting() && Roll(5) > 0) return Idle(2 * Second);

    // The limits below are running totals of percentages: 50 for a single tap, 6 for a double one,
    // 6 for a blind one, 24 for a drag, and so on.
    const int choice = Roll(100);
    if (choice < 50) {
        PlanTap(Aim<TapListener>(game));
    } else if (choice < 56) {
        const Vec2 at = Aim<TapListener>(game);
        PlanTap(at);
        Idle(Roll(8));
        PlanTap(Roll(2) ? at : Aim<TapListener>(game));
    } else if (choice < 62) {
        PlanTap(Anywhere());
    } else if (choice < 86) {
        const Vec2 from = Roll(6) ? Aim<DragListener>(game) : Anywhere();
        PlanDrag(from, Roll(5) ? Aim<DropListener>(game) : Anywhere());
    } else if (choice < 90) {
        Add(Kind::Wheel, Aim<WheelListener>(game));
        // Changes the event that was just added, so Add has to come first. The range is -10 to 10.
        m_frames.back().back().Notches = float(Roll(21) - 10);
    } else if (choice < 92) {
        PlanAbsence(game);
    } else if (choice < 95) {
        const double seconds = ClockJump();
        Note(fmt::format("the clock jumps {:.0f} s", seconds));
        game.Device().SkipWallClock(seconds);
    } else if (choice < 98) {
        const auto [key, value] = Mishap();
        Note(fmt::format("{} = {}", key, value));
        game.Device().Local().Behaviour.Set(key, value);
    } else {
        Idle(6 * Second);
    }
    // Mostly less than an animation takes.
    Idle(1 + Roll(std::array{3, Second / 4, Second / 2, 2 * Second}[Roll(4)]));
}

void Monkey::PlanTap(Vec2 at) {
    Add(Kind::PointerDown, at);
    // One tap in five goes down and up within the same frame. The others are mostly held for up to
    // three empty frames, and now and then for almost a second.
    if (Roll(5) == 0) return m_frames.back().push_back({Kind::PointerUp, at.x, at.y});
    Idle(Roll(8) ? Roll(4) : Roll(Second));
    Add(Kind::PointerUp, at);
}

void Monkey::PlanDrag(Vec2 from, Vec2 to) {
    Add(Kind::PointerDown, from);
    if (Roll(4) > 0) Add(Kind::PointerMove, from + Vec2{20, 0});  // which pulls a part out of a list
    // Only rolls from 1 to steps interrupt the drag. With 4 steps the roll is 0 to 19 and 1 to 4
    // hit, which makes one drag in five whatever the number of steps.
    const int steps = 1 + Roll(10), interruptAt = Roll(5 * steps);
    for (int step = 1; step <= steps; ++step) {
        if (step == interruptAt) {
            Note("the focus goes in mid-drag");
            Add(Kind::FocusLost);
            Add(Kind::FocusGained);
        }
        Add(Kind::PointerMove, Lerp(from, to, float(step) / float(steps)));
    }
    if (Roll(8) == 0) Idle(Roll(2 * Second));
    Add(Kind::PointerUp, to);
}

void Monkey::PlanAbsence(Tools::Driver& game) {
    Note("to the background and back");
    // This press gets no release, so the pointer is still down when the focus goes.
    if (Roll(2)) Add(Kind::PointerDown, Aim<TapListener>(game));
    m_frames.push_back({{Kind::FocusLost}, {Kind::Paused}});
    Idle(Roll(3 * Second));
    m_frames.push_back({{Kind::Resumed}, {Kind::FocusGained}});
}

void Monkey::Add(Kind kind, Vec2 at) {
    m_frames.push_back({{kind, at.x, at.y}});
}

void Monkey::Idle(int frames) {
    // The added entries are empty, so each is a frame without input.
    m_frames.resize(m_frames.size() + frames);
}

void Monkey::Note(std::string gesture) {
    m_diary.push_back(fmt::format("{:8.2f} s  {}", GetDevice().GetClock().Steady(), gesture));
    if (m_diary.size() > DiaryLength) m_diary.pop_front();
}

// Each candidate is placed by a roll times 3 plus its touches, and the lowest place that can be
// used wins. At a roll of 500 an untouched object lands at 1500, and one touched 7 times at 5000.
template <class Listener>
Vec2 Monkey::Aim(const Tools::Driver& game) {
    // A race in which what was touched often starts further back.
    std::multimap<int, Object*> race;
    for (Object* object : game.ActiveObjects()) {
        if (object->Get<Listener>()) race.emplace(Roll(1000) * (3 + m_touches[object->Path()]), object);
    }
    for (const auto& [place, object] : race) {
        const std::optional<Rect> rect = game.RectOf(*object);
        // A slot takes a drop even though the part on it is what a press would hit.
        if (!rect || !(game.Reachable(*object) || (std::is_same_v<Listener, DropListener> && Roll(20) == 0))) continue;
        // Only the chosen object is counted, so one that is out of reach now keeps its good odds
        // for later.
        ++m_touches[object->Path()];
        Note(object->Path());
        return rect->Center();
    }
    return Anywhere();
}

/// Now and then a little outside the window.
Vec2 Monkey::Anywhere() {
    constexpr int Margin = 20;
    const Vec2 screen = Screen::Size();
    // On a window 1280 wide x runs from -20 to 1299.
    const Vec2 point{float(Roll(int(screen.x) + 2 * Margin) - Margin),
                     float(Roll(int(screen.y) + 2 * Margin) - Margin)};
    Note(fmt::format("({}, {})", point.x, point.y));
    return point;
}

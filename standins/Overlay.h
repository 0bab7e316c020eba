#pragma once

#include <functional>
#include <string>

#include "engine/Core/Object.h"

namespace StandIns {

/// A screen that a stand-in shows over the game. It is kept across scenes.
///
/// The game gives it its looks and its texts, by registering a template under the screen's name. The stand-in finds
/// the pieces that it works by their names, and does without those that the template leaves out.
class Overlay : public Engine::Component {
public:
    enum class Kind { Banner, Modal };

    /// Shows the template of that name on a new object; none, after an error line, when there is no such template.
    static Overlay* Open(const std::string& name, Kind kind);

    void OnClick(std::string_view button, std::function<void()> handler);
    void SetShown(std::string_view piece, bool shown) const;
    void SetText(std::string_view label, std::string text) const;

    /// Calls `tick` now with `seconds`, and with one less after each second on the screen, down to 0.
    void CountDown(int seconds, std::function<void(int left)> tick);
    /// From now on it is neither seen nor heard of.
    void Close() const;

private:
    Engine::Routine CountDownRoutine(int seconds, std::function<void(int)> tick);
};

}  // namespace StandIns

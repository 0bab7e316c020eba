#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "standins/Behaviours.h"
#include "standins/Journal.h"

namespace StandIns {

/// What all stand-ins share: how to behave, where to report, and a way to answer later.
class Backstage {
public:
    Behaviours Behaviour;
    Journal Calls;

    explicit Backstage(std::string journalPath) : Calls(std::move(journalPath)) {}

    /// Calls `answer` at the start of the next frame; answers come in the order they were queued.
    void Later(std::function<void()> answer) { m_answers.push_back(std::move(answer)); }

    /// What these answers queue in turn waits for another frame.
    void DeliverAnswers() {
        for (const auto& answer : std::exchange(m_answers, {})) answer();
    }

private:
    std::vector<std::function<void()>> m_answers;
};

}  // namespace StandIns

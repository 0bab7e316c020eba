#pragma once

#include "publisher/Prelude.h"

namespace Velmora {

/// A static value that starts afresh with each engine, since one process may run several in turn.
template <class T>
class PerRun {
public:
    T& operator*() {
        if (!m_run) {
            m_run = Scenes::KeptRoot();
            m_value = {};
        }
        return m_value;
    }

private:
    Ref<Object> m_run;
    T m_value{};
};

}  // namespace Velmora

#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "framework/Prelude.h"
#include "tests/support/EngineTest.h"

namespace NoxPlugin {

/// A running engine with a canvas to put things on.
class UIKitTest : public EngineTest {
protected:
    const Vec2 Middle = Screen::Size() / 2, Corner{5, 5};
    Ref<Object> Stage = Build([](Object& o) { o.Add<Canvas>().FitScreen(); });

    /// A square in the middle of the screen that catches the pointer, with a `T` that is set up before it is created.
    template <class T>
    T& Place(std::function<void(T&)> setUp = [](T&) {}) {
        const auto build = [&](Object& o) {
            o.Sized({200, 200}).Add<HitArea>();
            setUp(o.Add<T>());
        };
        return Build(build, Stage).template Require<T>();
    }
};

}  // namespace NoxPlugin

#pragma once

#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "tests/support/EngineTest.h"

/// A screen of the design size, so that a design pixel is a screen pixel, with one canvas on it.
class UITest : public EngineTest {
protected:
    Engine::Ref<Engine::Object> Root;

    UITest() { UseScreen(1920, 1080); }

    void UseScreen(int width, int height) {
        Options.Width = width;
        Options.Height = height;
        Restart();
        Root = NewCanvas();
    }

    static Engine::Object& NewCanvas(int sortingOrder = 0) {
        return Engine::Object::Create("Canvas")
            .Add<Engine::Canvas>(Engine::Canvas::Space::Overlay, sortingOrder)
            .Owner();
    }

    /// A rectangle that catches the pointer, around a screen point.
    static Engine::Object& Box(Engine::Object& parent, std::string name, Engine::Vec2 at,
                               Engine::Vec2 size = {100, 100}) {
        return parent.AddChild(std::move(name)).Sized(size).SetPosition(at).Add<Engine::HitArea>().Owner();
    }
};

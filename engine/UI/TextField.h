#pragma once

#include <string>

#include "engine/UI/Pointer.h"
#include "engine/UI/Text.h"

namespace Engine {

/// One line of typed text. A press on it takes the keyboard, and a press anywhere else gives it up.
class TextField : public Component, public PressListener {
public:
    std::string Value;
    int MaxCharacters = 32;
    Ref<Text> Label;          // shows the value, with a caret while it has the keyboard
    Ref<Object> Placeholder;  // active while there is nothing else to show

    void Type(std::string_view text);
    void Backspace();

    void OnPointerDown(const PointerEvent& event) override;

private:
    bool HasKeyboard() const;
    void OnDisable() override;
    void OnLateUpdate() override;
};

}  // namespace Engine

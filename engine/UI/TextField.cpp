/*
 * Edits a UTF-8 value a character at a time and mirrors it into Label on each late update. The
 * keyboard's holder is kept only in UISystem, so one field at most has it.
 */
#include "engine/UI/TextField.h"

#include "engine/UI/UISystem.h"
#include "engine/UI/Utf8.h"

namespace Engine {

void TextField::Type(std::string_view text) {
    std::u32string characters = Utf8::Decode(Value);
    for (const char32_t character : Utf8::Decode(text)) {
        const bool printable = character >= U' ' && character != U'\x7f' && character != Utf8::Invalid;
        // Characters past the limit are dropped: with 30 of 32 present, typing 5 adds 2.
        if (printable && std::ssize(characters) < MaxCharacters) characters += character;
    }
    Value = Utf8::Encode(characters);
}

void TextField::Backspace() {
    // Decoded first, so that a character of several bytes goes whole.
    std::u32string characters = Utf8::Decode(Value);
    if (!characters.empty()) characters.pop_back();
    Value = Utf8::Encode(characters);
}

void TextField::OnPointerDown(const PointerEvent&) {
    UISystem::Get().Keyboard = this;
}

bool TextField::HasKeyboard() const {
    return UISystem::Get().Keyboard.Get() == this;
}

void TextField::OnDisable() {
    // Another field may hold the keyboard by now and must keep it.
    if (HasKeyboard()) UISystem::Get().Keyboard = nullptr;
}

void TextField::OnLateUpdate() {
    if (Label) Label->Value = HasKeyboard() ? Value + "|" : Value;
    if (Placeholder) Placeholder->SetActive(Value.empty() && !HasKeyboard());
}

}  // namespace Engine

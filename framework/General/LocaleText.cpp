/*
 * Replaces a label's key with its translation, at the start and again at each change of language.
 * Text set by code takes precedence over the translation at the start, and every route ends in the
 * same display step.
 */
#include "framework/General/LocaleText.h"

#include "engine/UI/Text.h"
#include "framework/General/Locale.h"

namespace NoxPlugin {

void LocaleText::OnStart() {
    if (IsInitialised || !Locale::I()) return;
    Label = Owner().Get<Text>();
    if (!Label) return;
    // Read before the label is overwritten: afterwards it holds the translation, and the key could
    // not be recovered from it.
    Sid = Label->Value;
    Show(Locale::GetText(Sid));
}

void LocaleText::UpdateText(const Locale& locale) {
    Show(locale.Get(Sid));
}

void LocaleText::SetText(std::string newText, std::string sid) {
    Sid = std::move(sid);
    IsInitialised = true;
    Label = Owner().Get<Text>();  // this may come before the start, which then does nothing
    Show(std::move(newText));
}

void LocaleText::Show(std::string text) const {
    if (!Label) return;
    if (IsCheckForNewline) {
        constexpr std::string_view mark = "\\N";
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            // The two characters of the mark shrink to one line break, and the search goes on from
            // there.
            text.replace(at, mark.size(), 1, '\n');
        }
    }
    Label->Value = std::move(text);
}

}  // namespace NoxPlugin

#pragma once

#include "framework/Prelude.h"

namespace Engine {
class Text;
}

namespace NoxPlugin {

class Locale;

/// Takes what the label on its object says as a key, and shows the translation instead. It does so when it starts,
/// provided that the locale is ready by then.
class LocaleText : public Component {
public:
    std::string Sid;
    bool IsInitialised = false;      // the text was set by code
    bool IsCheckForNewline = false;  // "\N" in the text is a line break

    /// Translates `Sid` again.
    virtual void UpdateText(const Locale& locale);
    /// Shows the text as it is, and remembers the key for the next change of language.
    virtual void SetText(std::string newText, std::string sid);

protected:
    void OnStart() override;

private:
    void Show(std::string text) const;

    Ref<Text> Label;
};

}  // namespace NoxPlugin

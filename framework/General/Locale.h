#pragma once

#include <map>

#include "framework/General/Constants.h"
#include "framework/General/LocaleData.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

class LocaleText;

/// Turns keys, which begin "SID_", into texts of the player's language. The language follows the system's on the first
/// run, and is stored from then on.
class Locale : public Component {
public:
    /// Raised once, a frame or two after `Init`; true when a language was loaded.
    Event<bool> OnInitDone;
    Event<> OnLanguageChangedEvent;

    /// The ready instance; none until `OnInitDone`.
    static Locale* I() { return s_ready; }
    static Locale* Get() { return I(); }
    /// The key itself when it has no text, or nothing is loaded yet.
    static std::string GetText(std::string_view sid);

    /// Loads the stored language, or English when that fails.
    void Init();
    /// Loads and stores another language, and rewrites the labels on the main canvas. A failure changes nothing.
    void ChangeLanguage(Constants::Lang newLanguage);
    Constants::Lang CurrentLanguage() const { return m_language; }

    /// White space around the key is ignored.
    std::string Get(std::string_view sid) const;
    void UpdateTexts(const std::vector<LocaleText*>& texts) const;
    /// Gives the timer texts this language's unit postfixes.
    void SetTimePostfixes() const;

    /// From a code such as "ru"; English for a language that we don't have.
    static Constants::Lang SystemLanguageToStr(std::string_view systemLanguage);
    static std::optional<Constants::Lang> StrToLang(std::string_view code);

private:
    Routine InitializeRoutine();
    Routine ChangeLanguageRoutine(Constants::Lang newLanguage);
    /// Leaves `loaded` alone when it fails.
    static Routine LoadLanguageData(Constants::Lang language, LocaleData* loaded);
    /// False for data that was not loaded.
    bool TakeLanguage(const LocaleData& data);
    void InitLocaleDictionary(const LocaleData& data);

    static inline Ref<Locale> s_ready;

    std::map<std::string, std::string, std::less<>> CurrentLocaleDictionary;
    Constants::Lang m_language = Constants::Lang::en;
};

}  // namespace NoxPlugin

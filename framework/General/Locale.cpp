/*
 * Loads the texts of one language from a resource and looks them up by key. Both the first load
 * and a change of language run as routines: they wait for the file, take over its texts and
 * language, and only then tell the rest of the game. The static lookup works through the ready
 * instance, which is set at the end of the first load, even if that load failed.
 */
#include "framework/General/Locale.h"

#include "framework/General/LocaleText.h"
#include "framework/General/Persistence.h"
#include "framework/UI/Panels/UIManager.h"
#include "framework/Utils/OrderedMap.h"
#include "framework/Utils/SaveLoadData.h"
#include "framework/Utils/TextFormat.h"
#include "framework/Utils/TimerFormat.h"
#include "platform/System.h"

namespace NoxPlugin {
namespace {

using Constants::Lang;

// The stored number is checked before the cast, as it may not match a language that exists;
// English stands in for it then.
Lang StoredLanguage() {
    const int stored = Persistence::Lang();
    return stored >= 0 && stored < int(Lang::NUM) ? Lang(stored) : Lang::en;
}

}  // namespace

// Before the locale is ready the key comes back exactly as given; afterwards a missing key comes
// back trimmed.
std::string Locale::GetText(std::string_view sid) {
    return I() ? I()->Get(sid) : std::string(sid);
}

std::string Locale::Get(std::string_view sid) const {
    const std::string_view key = Trim(sid);
    const std::string* text = FindIn(CurrentLocaleDictionary, key);
    return text ? *text : std::string(key);
}

void Locale::Init() {
    Start(InitializeRoutine());
}

void Locale::ChangeLanguage(Lang newLanguage) {
    Start(ChangeLanguageRoutine(newLanguage));
}

void Locale::UpdateTexts(const std::vector<LocaleText*>& texts) const {
    for (LocaleText* text : texts) text->UpdateText(*this);
}

void Locale::SetTimePostfixes() const {
    TimerFormat::SetTimePostfixes(Split(Get("SID_TIME_FORMAT"), ','));
}

Lang Locale::SystemLanguageToStr(std::string_view systemLanguage) {
    return StrToLang(systemLanguage).value_or(Lang::en);
}

std::optional<Lang> Locale::StrToLang(std::string_view code) {
    return ParseEnum<Lang>(code);
}

Routine Locale::InitializeRoutine() {
    // The choice has to be stored first, because the language to load is read back from the same
    // place just below.
    if (!Persistence::IsHasSavedLang()) {
        Persistence::SetLang(int(SystemLanguageToStr(GetDevice().GetSystem().Language())));
    }
    m_language = StoredLanguage();

    LocaleData data;
    // The routine waits here, so the local `data` outlives the loading that writes to it.
    co_await LoadLanguageData(m_language, &data);
    // A failed load leaves `data` untouched, so an empty code is the sign of failure. English is
    // not tried a second time.
    if (data.LanguageCode.empty() && m_language != Lang::en) {
        Log::Error("Can't load locale {}. Try to load English", NameOf(m_language));
        co_await LoadLanguageData(Lang::en, &data);
    }
    // After a fallback the current language is English, but the stored choice stays, so the next
    // run tries that language again.
    const bool loaded = TakeLanguage(data);

    // Set before the event is raised, so that its subscribers can already ask for texts.
    s_ready = this;
    SetTimePostfixes();
    OnInitDone(loaded);
}

Routine Locale::ChangeLanguageRoutine(Lang newLanguage) {
    LocaleData data;
    co_await LoadLanguageData(newLanguage, &data);
    // Leaves before anything is stored or redrawn, so a failed change keeps the old language in
    // use.
    if (!TakeLanguage(data)) co_return;

    Persistence::SetLang(int(m_language));
    if (const Canvas* canvas = UIManager::I().MainCanvas()) UpdateTexts(canvas->Owner().GetAllInChildren<LocaleText>());
    SetTimePostfixes();
    OnLanguageChangedEvent();
}

Routine Locale::LoadLanguageData(Lang language, LocaleData* loaded) {
    co_await NextFrame();
    const std::string code = NameOf(language);
    std::optional<LocaleData> file = SaveLoadData::LoadObjectFromJSONRes<LocaleData>(LocaleData::FilePrefix + code);
    // A file counts as loaded only if the code inside it names a known language.
    if (file && StrToLang(file->LanguageCode)) {
        *loaded = std::move(*file);
    } else {
        Log::Error("[ERROR] Can't load Language Data with Lang = {}", code);
    }
}

bool Locale::TakeLanguage(const LocaleData& data) {
    const std::optional<Lang> language = StrToLang(data.LanguageCode);
    if (!language) return false;
    InitLocaleDictionary(data);
    // The language comes from the file's own code, not from the one that was asked for.
    m_language = *language;
    return true;
}

void Locale::InitLocaleDictionary(const LocaleData& data) {
    // A file without entries leaves the earlier texts in place.
    if (data.Data.empty()) return;
    CurrentLocaleDictionary.clear();
    for (const LocaleEntry& entry : data.Data) {
        // The first entry with a key wins, and entries without a key are skipped.
        if (!entry.SID.empty()) CurrentLocaleDictionary.try_emplace(entry.SID, entry.LString);
    }
}

}  // namespace NoxPlugin

/*
 * Checks which language a run picks, what happens when its file cannot be used, and when labels on
 * screen change their text. Each run starts with a restart, after which a new `Locale` loads its
 * file over a few frames and announces the result. The choice is kept in the saved preferences and
 * so outlasts the restarts.
 */
#include "framework/General/Locale.h"

#include "engine/Assets/AssetLibrary.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"
#include "framework/General/LocaleText.h"
#include "framework/General/Persistence.h"
#include "framework/Utils/TimerFormat.h"
#include "tests/support/EngineTest.h"

namespace NoxPlugin {
namespace {

using Constants::Lang;
using ::testing::IsSupersetOf;

class LocaleTest : public EngineTest {
protected:
    // The postfixes are static and loading a language replaces them, so they are put back here for
    // the tests that follow.
    ~LocaleTest() override { TimerFormat::SetTimePostfixes({"d", "h", "m", "s"}); }

    void RestartIn(std::string systemLanguage) {
        Options.Language = std::move(systemLanguage);
        Restart();
    }

    /// What `OnInitDone` says.
    std::optional<bool> Init() {
        std::optional<bool> result;
        auto& locale = Object::Create("Locale").Add<Locale>();
        // Subscribed before `Init`, so that the announcement cannot be missed. Without one the
        // result stays empty, which equals neither true nor false.
        locale.OnInitDone.Subscribe(this, [&](bool loaded) { result = loaded; });
        locale.Init();
        // Until the file is loaded, a key is given back as it is.
        EXPECT_EQ(Locale::GetText("SID_YES"), "SID_YES");
        Frame(3);
        return result;
    }

    // Points a resource at another file. It has to come after the restart and before `Init`, so
    // that the coming load reads the substitute.
    static void Substitute(const std::string& resource, std::string path) {
        AssetLibrary::Get().ResourcePaths[resource] = std::move(path);
    }
};

TEST_F(LocaleTest, TheFirstRunFixesTheLanguage) {
    // The second run meets a German system but stays Russian, because the first run saved its
    // choice.
    for (const char* systemLanguage : {"ru", "de"}) {
        RestartIn(systemLanguage);
        EXPECT_EQ(Init(), true);
        // Blanks around a key are trimmed, also when the key is unknown and comes back itself.
        EXPECT_EQ(Locale::GetText(" SID_YES\n"), "Да");
        EXPECT_EQ(Locale::GetText(" SID_UNKNOWN "), "SID_UNKNOWN");
        EXPECT_EQ(TimerFormat::OneDigitTime(60), "1м");
    }
    // A saved language wins over the system's: 2 gives English on a Russian system.
    Persistence::SetLang(2);
    RestartIn("ru");
    EXPECT_EQ(Init(), true);
    EXPECT_EQ(Locale::GetText("SID_YES"), "Yes");
}

TEST_F(LocaleTest, ABadFileFallsBackToEnglishAndThenToTheKeys) {
    for (const char* missingUnparsableOrNameless : {"none.json", "art/icons/star.png", "settings.json"}) {
        RestartIn("ru");
        Substitute("Locale_ru", missingUnparsableOrNameless);
        EXPECT_EQ(Init(), true);
        EXPECT_EQ(Locale::I()->CurrentLanguage(), Lang::en);
        // The fallback is not saved: 1 still stands for Russian, so a later run can try that file
        // again.
        EXPECT_EQ(Persistence::Lang(), 1);
        EXPECT_THAT(Errors(), IsSupersetOf({"[ERROR] Can't load Language Data with Lang = ru",
                                            "Can't load locale ru. Try to load English"}));
    }
    Restart();
    Substitute("Locale_ru", "none.json");
    Substitute("Locale_en", "none.json");
    EXPECT_EQ(Init(), false);
    EXPECT_EQ(Locale::GetText("SID_YES"), "SID_YES");
    EXPECT_EQ(Errors().size(), 3u);
}

TEST_F(LocaleTest, LabelsAreTranslatedAtTheirStartAndAtAChangeOfLanguage) {
    Init();
    Object& canvas = Object::Create("Canvas");
    canvas.Tag = "MainCanvas";
    canvas.Add<Canvas>();
    const auto label = [&](const char* sid) -> Text& {
        Object& object = canvas.AddChild(sid);
        object.Add<LocaleText>().IsCheckForNewline = true;
        return object.Add<Text>(sid);
    };
    Text &plain = label("SID_YES"), &setByCode = label("SID_OK"), &late = label("SID_NO");
    // Sets the text before the label has started. Its start must not overwrite this with `SID_OK`,
    // and the second argument is the key used at the next change of language.
    setByCode.Owner().Require<LocaleText>().SetText("a\\Nb", "SID_NO");
    // An inactive label does not start yet. It does so only after the language has changed, and
    // must then show the new one.
    late.Owner().SetActive(false);
    Frame();
    EXPECT_EQ((Lines{plain.Value, setByCode.Value}), (Lines{"Yes", "a\nb"}));

    // Hidden labels are translated too: this one is inactive during the change and never activated
    // again.
    plain.Owner().SetActive(false);
    Locale::I()->ChangeLanguage(Lang::ru);
    Frame(2);
    late.Owner().SetActive(true);
    Frame();
    EXPECT_EQ((Lines{plain.Value, setByCode.Value, late.Value}), (Lines{"Да", "Нет", "Нет"}));
    EXPECT_EQ(Persistence::Lang(), 1);
}

}  // namespace
}  // namespace NoxPlugin

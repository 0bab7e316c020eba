#pragma once

#include <string>
#include <vector>

namespace NoxPlugin {

class JsonRecord;

struct LocaleEntry {
    std::string SID;      // the key
    std::string LString;  // its translation

    void Members(JsonRecord& json);
};

/// One file of content/locale.
struct LocaleData {
    static constexpr char FilePrefix[] = "Locale_";  // and then the language code

    std::string LanguageCode;
    std::vector<LocaleEntry> Data;

    std::string GetFileName(bool json) const;
    void Members(JsonRecord& json);
};

}  // namespace NoxPlugin

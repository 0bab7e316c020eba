/*
 * Maps a language's texts to JSON and builds the name of its file, for example "Locale_ru.json" or
 * "Locale_ru.bytes" for the code "ru".
 */
#include "framework/General/LocaleData.h"

#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {

void LocaleEntry::Members(JsonRecord& json) {
    json("SID", SID)("LString", LString);
}

std::string LocaleData::GetFileName(bool json) const {
    return fmt::format("{}{}{}", FilePrefix, LanguageCode, json ? ".json" : ".bytes");
}

void LocaleData::Members(JsonRecord& json) {
    json("LanguageCode", LanguageCode)("Data", Data);
}

}  // namespace NoxPlugin

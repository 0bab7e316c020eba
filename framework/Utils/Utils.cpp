#include "framework/Utils/Utils.h"

#include "framework/Utils/TextFormat.h"
#include "platform/System.h"

namespace NoxPlugin::Utils {

float Remap(float value, float aOld, float bOld, float aNew, float bNew) {
    return aOld == bOld ? aNew : Lerp(aNew, bNew, (value - aOld) / (bOld - aOld));
}

float Remap(float value, Vec2 from, Vec2 to, bool bClamped) {
    const float result = Remap(value, from.x, from.y, to.x, to.y);
    if (!bClamped) return result;
    return result < to.x ? to.x : std::min(result, to.y);
}

std::optional<std::u16string> XorEncryption(std::u16string_view encryptMe, int key) {
    if (encryptMe.empty()) return std::nullopt;
    std::u16string text(encryptMe);
    for (char16_t& c : text) c ^= char16_t(key);
    return text;
}

void OpenURL(std::string_view url, std::string_view /*pageTitle*/) {
    GetDevice().GetSystem().OpenUrl(url);
}

void OpenTermsAndPrivacyUrl() {
    OpenURL(Assets::Setting("TERMS_AND_PRIVACY_URL"));
}

void OpenGameStoreUrl() {
    OpenURL(FormatText(Assets::Setting("STORE_PAGE_URL"), Assets::Setting("APP_IDENTIFIER")));
}

void OpenInstagramUrl() {
    OpenURL(Assets::Setting("STUDIO_PHOTOS_URL"));
}

void SleepAndLogDisable() {
    GetDevice().GetSystem().KeepScreenAwake(true);
    Log::SetEnabled(KORVEX_DEBUG_BUILD);
}

Routine LoadConfigTemplate(Ref<Object> parent) {
    const std::string address = Assets::Setting("CONFIG_TEMPLATE_ADDRESS");
    const Ref<Object> made = co_await Assets::Instantiate(address);
    if (made) {
        made->SetParent(parent);
    } else {
        Log::Error("Unable to load Confgis!");
    }
}

}  // namespace NoxPlugin::Utils

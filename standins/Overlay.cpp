#include "standins/Overlay.h"

#include "engine/Prelude.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Text.h"

using namespace Engine;

namespace StandIns {
namespace {

// A modal's order is the higher, so that it covers a banner that is up.
constexpr int BannerOrder = 1000, ModalOrder = 1100;  // above every canvas of the game

}  // namespace

Overlay* Overlay::Open(const std::string& name, Kind kind) {
    const Template* looks = Assets::GetTemplate(name);
    if (!looks) return nullptr;

    const auto build = [&](Object& screen) {
        screen.Add<Canvas>(Canvas::Space::Overlay, kind == Kind::Modal ? ModalOrder : BannerOrder);
        if (kind == Kind::Modal) screen.Add<HitArea>();
        screen.Add<Overlay>();
        looks->Build(screen);
    };
    return Object::Instantiate({name, build}, &Scenes::KeptRoot()).Get<Overlay>();
}

void Overlay::OnClick(std::string_view button, std::function<void()> handler) {
    if (Object* found = Owner().Find(button)) found->Require<Button>().Clicked.Subscribe(this, std::move(handler));
}

void Overlay::SetShown(std::string_view piece, bool shown) const {
    if (Object* found = Owner().Find(piece)) found->SetActive(shown);
}

void Overlay::SetText(std::string_view label, std::string text) const {
    if (Object* found = Owner().Find(label)) found->Require<Text>().Value = std::move(text);
}

void Overlay::CountDown(int seconds, std::function<void(int)> tick) {
    Start(CountDownRoutine(seconds, std::move(tick)));
}

// The first pass waits for nothing, so `tick` runs within the call: 3 seconds give 3, 2, 1, 0.
// `shown` is never reset, so what a frame runs over a second counts towards the next.
Routine Overlay::CountDownRoutine(int seconds, std::function<void(int)> tick) {
    float shown = 0;
    for (int passed = 0; passed <= seconds; ++passed) {
        while (shown < float(passed)) {
            co_await NextFrame();
            shown += std::min(Time::UnscaledDelta(), Time::LongestFrame);  // a stay in the background is not watching
        }
        tick(seconds - passed);
    }
}

void Overlay::Close() const {
    // Deactivating comes first because it ends the countdown routine at once, whenever the object
    // itself is destroyed.
    Owner().SetActive(false).Destroy();
}

}  // namespace StandIns

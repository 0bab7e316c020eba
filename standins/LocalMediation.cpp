/*
 * Plays the part of an advert network inside the game: its adverts are overlays, and what the game
 * asks for is written to the backstage's call log. An advert goes from `Load` to `Show` to
 * closing, and its answers go through `Later`, so that a callback does not run inside the call
 * that caused it. A showing reports to two places: the advert's own callbacks, and the mediation's
 * listeners through `ReportImpression`. Adverts hold references to the backstage and the
 * mediation, so both must outlive them.
 */
#include "standins/LocalMediation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Prelude.h"
#include "standins/Overlay.h"

using namespace Engine;
using namespace Platform;

namespace StandIns {
namespace {

constexpr std::string_view Service = "mediation";
// A rewarded advert ticks 3, 2, 1 and 0, and earns its reward at the 0.
constexpr int AdvertSeconds = 3;

const AdError StartError{1, "The mediation service is unreachable"};
const AdError NoFill{2, "No network has an advert to show"};
const AdError DisplayError{3, "The advert could not be displayed"};

/// What the kinds of advert share.
class HouseAd : public Tracked {
public:
    struct Order {
        Backstage& Stage;
        LocalMediation& Mediation;
        // `Format` is more than a label: a full-screen advert looks up its behaviour by it, and
        // only "rewarded" can earn.
        std::string Format, AdUnitId;
        double Revenue;  // US dollars an impression
        AdCallbacks Callbacks;
    };

    explicit HouseAd(Order order) : m_order(std::move(order)) {}

protected:
    // An advert that goes while it shows takes its overlay along, since the overlay's handlers
    // hold a bare `this`.
    ~HouseAd() {
        if (m_screen) m_screen->Close();
    }

    AdDetails Details() const { return {"house", m_order.AdUnitId, m_order.Format}; }

    void Record(std::string_view call) const { m_order.Stage.Calls.Write(Service, call, {{"format", m_order.Format}}); }

    /// On the next frame, unless this advert is gone by then.
    void Later(std::function<void()> answer) const {
        // `life` is asked when the answer comes due, which is why an answer may capture a bare
        // `this`, as those in `Load` do.
        m_order.Stage.Later([life = Life(), answer = std::move(answer)] {
            if (life.Alive()) answer();
        });
    }

    /// Calls a copy of the callback, since it may destroy this advert.
    template <class Callback, class... Args>
    void Notify(Callback AdCallbacks::*which, Args... args) const {
        if (const Callback& callback = m_order.Callbacks.*which) Later([callback, args...] { callback(args...); });
    }

    void CountImpression() const {
        // `Displayed` is dropped if the advert goes before the next frame. The impression is
        // queued by the mediation instead, so the listeners still hear of its revenue.
        Notify(&AdCallbacks::Displayed, Details());
        m_order.Mediation.ReportImpression(
            {Details().Network, m_order.AdUnitId, "House " + m_order.Format, m_order.Format, "ZZ", m_order.Revenue});
    }

    Order m_order;
    Ref<Overlay> m_screen;
};

/// The `Overlay` "StandInAdvert", whose button "Close" works from the start. It shows "Countdown" with the label
/// "Seconds"; a rewarded one also shows "RewardPending" until the time is up, and then "RewardEarned". Its poster,
/// the picture "screens/house_advert", is held from the first load: a network fetches an advert's pictures with it, and
/// showing one waits for none.
class HouseFullScreenAd final : public FullScreenAd, private HouseAd {
public:
    using HouseAd::HouseAd;

    void Load() override {
        if (Behaviour() == "no_fill") return Notify(&AdCallbacks::LoadFailed, NoFill);
        if (!m_poster) m_poster = Poster();
        // Queued ahead of `Loaded`, since that callback may call `Show` at once, which needs the
        // flag.
        Later([this] { m_loaded = true; });
        Notify(&AdCallbacks::Loaded, Details());
    }

    // A change of behaviour shows at once, not only at the next load.
    bool IsReady() const override { return m_loaded && Behaviour() != "no_fill"; }

    void Show() override {
        Record("show");
        // Read before the flag is cleared below. A behaviour other than "ok" and "no_fill" gives
        // an advert that loads and then fails to display.
        const bool displays = IsReady() && Behaviour() == "ok";
        // One load is good for one showing, even for one that fails to display.
        m_loaded = false;
        Overlay* screen = displays ? Overlay::Open("StandInAdvert", Overlay::Kind::Modal) : nullptr;
        if (!screen) return Notify(&AdCallbacks::DisplayFailed, Details(), DisplayError);

        // Set before `CountDown`, whose first tick comes within the call and reaches the overlay
        // through `m_screen`.
        m_screen = screen;
        screen->OnClick("Close", [this] { Close(); });
        screen->CountDown(AdvertSeconds, [this](int left) { ShowTimeLeft(left); });
        CountImpression();
    }

private:
    const std::string& Behaviour() const { return m_order.Stage.Behaviour.Get(m_order.Format); }
    bool Rewarded() const { return m_order.Format == "rewarded"; }

    // For a rewarded advert, 3 to 1 show "Countdown" and "RewardPending", and 0 swaps both for
    // "RewardEarned". The first tick, at 3, also clears an `m_earned` left from an earlier
    // showing.
    void ShowTimeLeft(int seconds) {
        m_earned = Rewarded() && seconds == 0;
        m_screen->SetText("Seconds", std::to_string(seconds));
        m_screen->SetShown("Countdown", seconds > 0);
        m_screen->SetShown("RewardPending", Rewarded() && !m_earned);
        m_screen->SetShown("RewardEarned", m_earned);
    }

    /// The reward waits for this, so that the game does not hand it out behind the advert.
    void Close() {
        Record("close");
        m_screen->Close();
        // Closed before the time is up, a rewarded advert answers with `Closed` alone.
        if (m_earned) Notify(&AdCallbacks::Rewarded, Details());
        Notify(&AdCallbacks::Closed, Details());
    }

    static const Sprite* Poster() {
        constexpr std::string_view Folder = "screens", Name = "house_advert";
        const std::vector<std::string> names = Assets::SpriteNames(Folder);
        const bool baked = std::ranges::find(names, Name) != names.end();
        return baked ? Assets::GetSprite(fmt::format("{}/{}", Folder, Name)) : nullptr;
    }

    bool m_loaded = false, m_earned = false;
    HeldSprite m_poster;
};

/// The `Overlay` "StandInBanner", whose "Strip" is put against the top or the bottom of the screen.
class HouseBanner final : public BannerAd, private HouseAd {
public:
    // `DisplayOnLoad` is only the first wish. `Show` and `Hide` change it, and the load reads it
    // when it completes, so a `Hide` in between keeps the banner away.
    HouseBanner(Order order, BannerConfig config)
        : HouseAd(std::move(order)), m_config(config), m_wanted(config.DisplayOnLoad) {}

    void Load() override {
        if (!m_order.Mediation.BannerFill) return Notify(&AdCallbacks::LoadFailed, NoFill);
        Later([this] {
            m_loaded = true;
            if (m_wanted) Show();
        });
        Notify(&AdCallbacks::Loaded, Details());
    }

    void Show() override {
        m_wanted = true;
        // Before the load completes only the wish is noted, and the load's answer calls `Show`
        // again. A banner that is already up is not counted twice.
        if (!m_loaded || m_screen) return;
        m_screen = Overlay::Open("StandInBanner", Overlay::Kind::Banner);
        if (!m_screen) return;
        if (Object* strip = m_screen->Owner().Find("Strip")) Place(*strip);
        Record("show");
        CountImpression();
    }

    void Hide() override {
        m_wanted = false;
        if (!m_screen) return;
        Record("hide");
        // Emptied here and not when the overlay's object goes, so that a `Show` in the same frame
        // can open a new one.
        std::exchange(m_screen, nullptr)->Close();
    }

private:
    // Anchors the strip to the edge as a share of the screen's height, and lets it reach inwards.
    // On a screen 1000 high with a safe area from 50 to 960, a strip of 80 covers 880 to 960 at
    // the top, or 50 to 130 at the bottom.
    void Place(Object& strip) const {
        const Rect area = m_config.RespectSafeArea ? Screen::SafeArea() : Rect{{}, Screen::Size()};
        const float edge = (m_config.AtTop ? area.Max.y : area.Min.y) / Screen::Size().y;
        const float height = strip.Size().y;
        strip.Span({0, edge}, {1, edge}, m_config.AtTop ? Margins{.Bottom = -height} : Margins{.Top = -height});
    }

    BannerConfig m_config;
    bool m_wanted, m_loaded = false;
};

}  // namespace

void LocalMediation::Subscribe(Listener& listener) {
    // Keeps each listener in the list once; subscribing again moves it to the end.
    Unsubscribe(listener);
    m_listeners.push_back(&listener);
}

void LocalMediation::Unsubscribe(Listener& listener) {
    // The list holds bare pointers, so a listener must unsubscribe before it is destroyed.
    std::erase(m_listeners, &listener);
}

void LocalMediation::Tell(const std::function<void(Listener&)>& call) const {
    // Goes through a copy, as a listener may subscribe or unsubscribe during its call. The look
    // into the live list skips one that an earlier listener removed, whose pointer may be dead by
    // now.
    for (Listener* listener : std::vector(m_listeners)) {
        if (std::ranges::count(m_listeners, listener) > 0) call(*listener);
    }
}

void LocalMediation::Start(const std::string&) {
    m_backstage.Calls.Write(Service, "start");
    m_backstage.Later([this] {
        // Read when the answer is due, so a behaviour set after `Start` but before the answer
        // still counts.
        if (m_backstage.Behaviour.Get("mediation") == "ok") return Tell(&Listener::SdkInitializationCompletedEvent);
        Tell([](Listener& listener) { listener.SdkInitializationFailedEvent(StartError); });
    });
}

void LocalMediation::SetConsent(bool consent) {
    m_backstage.Calls.Write(Service, "consent", {{"consent", consent}});
}

std::unique_ptr<FullScreenAd> LocalMediation::CreateRewarded(std::string adUnitId, AdCallbacks callbacks) {
    // At 0.012 dollars an impression, a thousand showings report 12 dollars; interstitials would
    // report 7 and banners 1.
    return std::make_unique<HouseFullScreenAd>(
        HouseAd::Order{m_backstage, *this, "rewarded", std::move(adUnitId), 0.012, std::move(callbacks)});
}

std::unique_ptr<FullScreenAd> LocalMediation::CreateInterstitial(std::string adUnitId, AdCallbacks callbacks) {
    return std::make_unique<HouseFullScreenAd>(
        HouseAd::Order{m_backstage, *this, "interstitial", std::move(adUnitId), 0.007, std::move(callbacks)});
}

std::unique_ptr<BannerAd> LocalMediation::CreateBanner(std::string adUnitId, BannerConfig config,
                                                       AdCallbacks callbacks) {
    return std::make_unique<HouseBanner>(
        HouseAd::Order{m_backstage, *this, "banner", std::move(adUnitId), 0.001, std::move(callbacks)}, config);
}

void LocalMediation::SetMetadata(const std::string& key, const std::string& value) {
    m_backstage.Calls.Write(Service, "metadata", {{"name", key}, {"value", value}});
}

void LocalMediation::SetAdaptersDebug(bool on) {
    m_backstage.Calls.Write(Service, "adapters_debug", {{"enabled", on}});
}

void LocalMediation::ValidateIntegration() {
    m_backstage.Calls.Write(Service, "validate_integration");
}

void LocalMediation::OpenTestSuite() {
    m_backstage.Calls.Write(Service, "open_test_suite");
}

void LocalMediation::ReportImpression(Impression impression) {
    m_backstage.Later([this, impression = std::move(impression)] {
        Tell([&](Listener& listener) { listener.OnImpression(impression); });
    });
}

}  // namespace StandIns

#pragma once

#include "publisher/AdsHelper/AdsManager.h"
#include "standins/LocalServices.h"
#include "tests/support/EngineTest.h"

/// The publisher's objects on the stand-ins, with bare screens. The terms count as accepted unless a test says not.
class PublisherTest : public EngineTest {
protected:
    using Settings = std::vector<std::pair<std::string, std::string>>;

    Velmora::ICDData Pacing;  // of a first run
    bool TermsAccepted = true;
    Engine::Ref<Engine::Object> Caller;
    std::vector<bool> Results;  // what `Callback` has heard

    /// Builds the objects, with the stand-ins set like this, and runs no frame.
    void Create(const Settings& behaviours = {});
    /// The same, and then runs until the services have had their say.
    void Launch(const Settings& behaviours = {});
    /// Leaves the game as a player does, and launches it again that much later.
    void Relaunch(const Settings& behaviours = {}, double secondsClosed = 0);

    StandIns::LocalServices& Local() { return Device->Local(); }
    void Behave(const std::string& key, const std::string& value);
    Velmora::AdsManager::Callback Callback();

    /// The active object at a path such as "StandInAdvert/Close", or none.
    static Engine::Object* Shown(std::string_view screen, std::string_view piece = {});
    /// Taps it, and lets the answers arrive.
    void Click(std::string_view screen, std::string_view button);
    void CloseAdvert() { Click("StandInAdvert", "Close"); }

    /// The journal's lines of one call, without the service and the call.
    Lines Calls(std::string_view service, std::string_view call);
    /// A service's events whose names begin like this, as `name {parameters}`.
    Lines Events(std::string_view prefix, std::string_view service = "metrics");

    template <class T>
    static T& The() {
        return *Engine::Scenes::Find<T>();
    }
};

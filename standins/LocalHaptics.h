/*
 * Keeps a running count of light impacts and also writes each to the journal, so a test can look
 * at either.
 */
#pragma once

#include "platform/Services.h"
#include "standins/Backstage.h"

namespace StandIns {

/// Counts what a phone would feel.
class LocalHaptics final : public Platform::Haptics {
public:
    int Impacts = 0;

    explicit LocalHaptics(Backstage& backstage) : m_backstage(backstage) {}

    void LightImpact() override {
        ++Impacts;
        m_backstage.Calls.Write("haptics", "light_impact");
    }

private:
    Backstage& m_backstage;
};

}  // namespace StandIns

#pragma once

#include "platform/Services.h"
#include "standins/Backstage.h"

namespace StandIns {

/// A store whose rating prompt closes as soon as it opens.
class LocalStoreReview final : public Platform::StoreReview {
public:
    /// What each step answers with; empty for success.
    std::string RequestError, LaunchError;

    explicit LocalStoreReview(Backstage& backstage) : m_backstage(backstage) {}

    void Request(std::function<void(std::string error, std::string reviewInfo)> done) override;
    void Launch(const std::string& reviewInfo, std::function<void(std::string error)> done) override;

private:
    Backstage& m_backstage;
};

}  // namespace StandIns

#pragma once

#include <memory>

#include "platform/Http.h"

namespace Platform {

/// HTTP and HTTPS on libcurl, with certificates checked. Requests still running at its end are dropped unanswered.
class CurlHttp final : public Http {
public:
    /// Where requests may go; the others end as connection errors.
    enum class Reach { Nowhere, ThisMachine, Anywhere };

    explicit CurlHttp(std::function<Reach()> reach = [] { return Reach::Anywhere; });
    ~CurlHttp() override;

    bool NetworkReachable() const override;
    void Send(const HttpRequest& request, std::function<void(HttpResponse)> done) override;
    void Poll() override;

private:
    struct Transfer;
    struct Session;

    std::function<Reach()> m_reach;
    std::unique_ptr<Session> m_session;  // from the first request that goes out
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace Platform

#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Interface.h"

namespace Platform {

struct HttpRequest {
    enum class Verb { Get, Head, Post };

    Verb Method = Verb::Get;
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    double TimeoutSeconds = 30;
};

struct HttpResponse {
    /// A connection error is a request without an answer: refused, timed out, or an untrusted certificate.
    /// A protocol error is an answer with a status of 400 or more.
    enum class Outcome { Success, ConnectionError, ProtocolError };

    Outcome Result = Outcome::ConnectionError;
    long Status = 0;
    std::string Body;
    std::string Error;
};

/// Web requests that never block.
class Http : public Interface {
public:
    virtual bool NetworkReachable() const = 0;
    /// `done` is called once, from a later `Poll`.
    virtual void Send(const HttpRequest& request, std::function<void(HttpResponse)> done) = 0;
    /// The engine calls it every frame.
    virtual void Poll() = 0;
};

}  // namespace Platform

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SelfSignedTls;
struct ssl_st;

/// A small HTTP server on this machine. It has no thread: it works only inside `ServeUntil`.
/// A `HeadlessDevice` reaches it once its `LoopbackNetwork` is on.
class LoopbackServer {
public:
    enum class Security { None, SelfSignedTls };

    struct Request {
        std::string Method, Path, Body;
        std::map<std::string, std::string> Headers;  // by names in lower case
    };
    struct Response {
        int Status = 200;
        std::string Body;
    };

    /// All that it has received.
    std::vector<Request> Requests;
    /// Answers a request; none leaves the client waiting.
    std::function<std::optional<Response>(const Request&)> Respond = [](const Request&) { return Response{}; };

    explicit LoopbackServer(Security security = Security::None);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path = "/") const;

    /// Serves in turn with the client's `step`, such as a frame, until `done`. False if that never comes.
    [[nodiscard]] bool ServeUntil(const std::function<void()>& step, const std::function<bool()>& done);

private:
    struct Connection {
        int Socket = -1;
        std::string Received, ToSend;
        bool Understood = false;
        std::shared_ptr<ssl_st> Tls;

        /// False once the client has hung up.
        bool Receive();
        void Send();
    };

    /// False once the client has hung up.
    bool Serve(Connection& connection);

    int m_listener = -1, m_port = 0;
    std::unique_ptr<SelfSignedTls> m_tls;
    std::vector<Connection> m_connections;
};

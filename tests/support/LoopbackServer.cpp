/*
 * Plays an HTTP server in the same thread as its client, with sockets that do not block. Each
 * round of `ServeUntil` runs the client's step, accepts at most one connection and serves the open
 * ones. `Serve` collects bytes until `Parse` finds a complete request, records it, asks `Respond`
 * for an answer and sends as much as the socket takes. The connection stays until the client hangs
 * up.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/err.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <utility>

#include "tests/support/SelfSignedTls.h"

namespace {

constexpr int MaxRounds = 20'000;  // of a millisecond or more: only a failing test gets near it

/// None until all of it has arrived.
std::optional<LoopbackServer::Request> Parse(const std::string& received) {
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == received.npos) return std::nullopt;

    LoopbackServer::Request request;
    std::istringstream head(received.substr(0, headEnd));
    std::string version;
    head >> request.Method >> request.Path >> version;
    for (std::string name, value;
         std::getline(head >> std::ws, name, ':') && std::getline(head >> std::ws, value, '\r');) {
        for (char& letter : name) letter = char(std::tolower(letter));
        request.Headers[name] = value;
    }
    request.Body = received.substr(headEnd + 4);
    const auto length = request.Headers.find("content-length");
    // With a Content-Length of 5 and only "abc" here, the request is not complete yet, and a later
    // round tries again.
    if (length != request.Headers.end() && request.Body.size() < std::stoul(length->second)) return std::nullopt;
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(Security security)
    : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port is 0, so the system picks a free one, and `getsockname` then writes it into
    // `address`.
    if (bind(m_listener, generic, size) || listen(m_listener, SOMAXCONN) || getsockname(m_listener, generic, &size)) {
        throw std::runtime_error("Cannot listen on the loopback interface.");
    }
    m_port = ntohs(address.sin_port);
    if (security == Security::SelfSignedTls) m_tls = std::make_unique<SelfSignedTls>();
}

LoopbackServer::~LoopbackServer() {
    for (const Connection& connection : m_connections) close(connection.Socket);
    close(m_listener);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", m_tls ? "https" : "http", m_port, path);
}

bool LoopbackServer::ServeUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    for (int round = 0; round < MaxRounds && !done(); ++round) {
        step();
        pollfd arrival{m_listener, POLLIN};
        // Waits up to a millisecond for a client, which also keeps an idle loop from spinning.
        if (poll(&arrival, 1, 1) > 0) {
            const int accepted = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            m_connections.push_back({.Socket = accepted, .Tls = m_tls ? m_tls->Accept(accepted) : nullptr});
        }
        for (Connection& connection : m_connections) {
            // Marked with -1 here and erased after the loop, as erasing now would upset the
            // iteration.
            if (!Serve(connection)) close(std::exchange(connection.Socket, -1));
        }
        std::erase_if(m_connections, [](const Connection& connection) { return connection.Socket < 0; });
    }
    return done();
}

bool LoopbackServer::Serve(Connection& connection) {
    if (!connection.Receive()) return false;

    // One request per connection: without `Understood`, the same bytes would be recorded again in
    // each round.
    if (const auto request = connection.Understood ? std::nullopt : Parse(connection.Received)) {
        connection.Understood = true;
        Requests.push_back(*request);
        if (const auto response = Respond(*request)) {
            connection.ToSend =
                fmt::format("HTTP/1.1 {} \r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", response->Status,
                            response->Body.size(), request->Method == "HEAD" ? "" : response->Body);
        }
    }
    connection.Send();
    return true;
}

bool LoopbackServer::Connection::Receive() {
    char buffer[4096];
    const auto read = [&] {
        return Tls ? SSL_read(Tls.get(), buffer, sizeof buffer) : int(recv(Socket, buffer, sizeof buffer, 0));
    };
    int count = 0;
    while ((count = read()) > 0) Received.append(buffer, count);
    // 0 means that the client has closed; -1 is the usual result when nothing has arrived yet.
    if (!Tls) return count != 0;

    // Must come straight after the read, before the error queue is cleared. Wanting more to read
    // or write, as in an unfinished handshake, is no hang-up.
    const int state = SSL_get_error(Tls.get(), count);
    ERR_clear_error();  // the client shares this thread's queue of errors
    return state == SSL_ERROR_WANT_READ || state == SSL_ERROR_WANT_WRITE;
}

void LoopbackServer::Connection::Send() {
    if (ToSend.empty()) return;
    const ssize_t count = Tls ? SSL_write(Tls.get(), ToSend.data(), int(ToSend.size()))
                              : send(Socket, ToSend.data(), ToSend.size(), MSG_NOSIGNAL);
    // What the socket did not take stays for the next round: of 10000 bytes with 4000 taken, 6000
    // remain.
    if (count > 0) ToSend.erase(0, count);
}

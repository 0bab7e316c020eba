#pragma once

#include <openssl/ssl.h>

#include <memory>

/// The server's side of TLS for 127.0.0.1, with a fresh certificate that is in order but that nobody vouches for.
class SelfSignedTls {
public:
    SelfSignedTls();

    /// A session over an accepted socket; the handshake goes on inside its reads and writes.
    std::shared_ptr<SSL> Accept(int socket) const;

private:
    std::shared_ptr<SSL_CTX> m_context;
};

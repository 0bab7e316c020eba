/*
 * Generates a P-256 key and a certificate in memory for each object, loads both into one server
 * context, and gives out TLS sessions that share that context. The constructor throws if any step
 * of making the certificate fails.
 */
#include "tests/support/SelfSignedTls.h"

#include <openssl/x509v3.h>

#include <csignal>
#include <stdexcept>

SelfSignedTls::SelfSignedTls() : m_context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
    std::signal(SIGPIPE, SIG_IGN);  // a client that refuses the certificate hangs up in mid-handshake

    constexpr long day = 86'400;
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> owned(X509_new(), X509_free);
    const std::shared_ptr<X509_EXTENSION> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    // Both are borrowed: the certificate stays with `owned`, and the name is a part of the
    // certificate, so neither is freed here.
    X509* certificate = owned.get();
    X509_NAME* name = X509_get_subject_name(certificate);

    // The chain stops at the first step that fails. Signing comes after all the fields, because
    // the signature covers them. The certificate is valid from a day ago until a day from now, and
    // its issuer is its own subject.
    const bool made =
        X509_set_version(certificate, X509_VERSION_3) && X509_gmtime_adj(X509_getm_notBefore(certificate), -day) &&
        X509_gmtime_adj(X509_getm_notAfter(certificate), day) &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1,
                                   0) &&
        X509_set_issuer_name(certificate, name) && X509_add_ext(certificate, address.get(), -1) &&
        X509_set_pubkey(certificate, key.get()) && X509_sign(certificate, key.get(), EVP_sha256()) &&
        SSL_CTX_use_certificate(m_context.get(), certificate) && SSL_CTX_use_PrivateKey(m_context.get(), key.get());
    if (!made) throw std::runtime_error("Cannot make a certificate.");
}

// The session holds its own reference to the context, so it may outlive this object. It does not
// own the socket, which the caller still has to close.
std::shared_ptr<SSL> SelfSignedTls::Accept(int socket) const {
    std::shared_ptr<SSL> session(SSL_new(m_context.get()), SSL_free);
    SSL_set_fd(session.get(), socket);
    SSL_set_accept_state(session.get());
    return session;
}

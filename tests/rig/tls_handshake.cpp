#include "rig/tls_handshake.h"

#include <stdexcept>

#include <openssl/ssl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "rig/sockets.h"

namespace rig {
namespace {

SSL_CTX* ClientContext() {
    static SSL_CTX* const context = [] {
        SSL_CTX* made = SSL_CTX_new(TLS_client_method());
        SSL_CTX_set_min_proto_version(made, TLS1_2_VERSION);
        SSL_CTX_set_verify(made, SSL_VERIFY_NONE, nullptr);
        return made;
    }();
    return context;
}

}  // namespace

// The bytes go through memory, so that the client decides when they go out.
TlsHandshake::TlsHandshake(const std::string& serverUrl, const std::string& from)
    : descriptor_(ConnectFrom(serverUrl, from)), ssl_(SSL_new(ClientContext())) {
    SSL_set_bio(ssl_, BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    SSL_set_connect_state(ssl_);
}

TlsHandshake::~TlsHandshake() {
    SSL_free(ssl_);
    close(descriptor_);
}

TlsHandshake::State TlsHandshake::Prepare() {
    if (state_ != State::Going) return state_;
    char chunk[4096];
    ssize_t count;
    while ((count = recv(descriptor_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0)
        BIO_write(SSL_get_rbio(ssl_), chunk, count);
    const bool ended = count == 0 || errno != EAGAIN;

    const int result = SSL_do_handshake(ssl_);
    if (result == 1) {
        state_ = State::Done;
    } else if (SSL_get_error(ssl_, result) != SSL_ERROR_WANT_READ || ended) {
        state_ = State::Failed;
    }
    BIO* const made = SSL_get_wbio(ssl_);
    while ((count = BIO_read(made, chunk, sizeof chunk)) > 0) unsent_.append(chunk, count);
    return state_;
}

void TlsHandshake::Send() {
    if (unsent_.empty()) return;
    const ssize_t count = send(descriptor_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (count > 0) unsent_.erase(0, count);
}

bool TlsHandshake::Answered() const {
    int count = 0;
    return ioctl(descriptor_, FIONREAD, &count) == 0 && count > 0;
}

bool TlsHandshake::HungUp() {
    char chunk[4096];
    for (;;) {
        const ssize_t count = recv(descriptor_, chunk, sizeof chunk, MSG_DONTWAIT);
        if (count > 0) continue;
        return count == 0 || errno != EAGAIN;
    }
}

}  // namespace rig

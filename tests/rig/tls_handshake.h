#pragma once

#include <string>

struct ssl_st;

namespace rig {

/// The client's side of a TLS handshake over a connection from a chosen loopback address, taken a step at a time and
/// never waiting, so that one thread can keep hundreds going. It trusts any certificate: it is there to make a server
/// work.
class TlsHandshake {
public:
    enum class State { Going, Done, Failed };

    TlsHandshake(const std::string& serverUrl, const std::string& from);
    ~TlsHandshake();
    TlsHandshake(const TlsHandshake&) = delete;
    TlsHandshake& operator=(const TlsHandshake&) = delete;

    /// Takes what has arrived and makes what is due, the first time the client's hello, without sending it yet.
    State Prepare();

    /// Sends what has been made, as far as the socket takes it.
    void Send();

    State Step() {
        const State state = Prepare();
        Send();
        return state;
    }

    /// Whether the server has sent something that no step has taken yet.
    bool Answered() const;

    /// Whether the server has ended the connection. What it sent before is thrown away.
    bool HungUp();

    /// For waiting on several at once.
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
    ssl_st* ssl_;
    State state_ = State::Going;
    std::string unsent_;
};

}  // namespace rig

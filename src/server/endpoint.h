#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace server {

using Clock = std::chrono::steady_clock;

/// The bytes of one message. Shared, so that a message for many peers is encoded and stored once.
using SharedMessage = std::shared_ptr<const std::string>;

/// One client's connection, as an endpoint sees it. It is valid from OnOpen until OnClose returns.
class Peer {
public:
    /// Queues a binary message. A peer whose queue passes the endpoint's limit is dropped; one that is closing gets
    /// nothing more. It never calls back into the endpoint, so it is safe in a loop over peers.
    virtual void Send(SharedMessage message) = 0;

    /// Ends the connection after what has been queued. No further OnMessage comes; OnClose comes later, never inside
    /// this call.
    virtual void Close(std::string_view reason) = 0;

    /// The client's IP address, without the port.
    virtual const std::string& address() const = 0;

    /// Whether nobody on the way can read the traffic: it travels over TLS or loopback.
    virtual bool confidential() const = 0;

protected:
    ~Peer() = default;
};

/// What one connection may cost. Passing any of these closes that connection and no other.
struct EndpointLimits {
    std::size_t messageBytes = 16 * 1024;
    double messagesPerSecond = 100;
    double messageBurst = 200;
    std::size_t sendQueueBytes = 256 * 1024;
    std::chrono::seconds silence{60};  ///< The longest time without a message from the client.
};

/// A service behind one WebSocket path. Every call comes on the server's network thread, one at a time, and must not
/// block. An exception out of OnOpen or OnMessage closes that peer.
class Endpoint {
public:
    virtual ~Endpoint() = default;

    virtual EndpointLimits limits() const = 0;

    virtual void OnOpen(Peer& peer) = 0;

    /// The bytes live until the call returns.
    virtual void OnMessage(Peer& peer, std::string_view message) = 0;

    /// Comes exactly once for every OnOpen, whoever ended the connection, also when the server stops.
    virtual void OnClose(Peer& peer) = 0;

    /// Comes about every kTickInterval.
    virtual void OnTick(Clock::time_point /*now*/) {}

    static constexpr std::chrono::milliseconds kTickInterval{250};
};

}  // namespace server

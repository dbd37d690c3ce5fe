#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SocketEvent {
    enum class Kind { Opened, Message, Closed };

    Kind kind;
    std::string data;  ///< The bytes of a message, or why the socket closed.
};

/// One WebSocket connection that carries binary messages. No call blocks. Destroying it closes it, after what has
/// already been sent.
class Socket {
public:
    virtual ~Socket() = default;

    /// Messages sent before the socket has opened wait for it; those sent after it has closed are dropped.
    virtual void Send(std::string_view message) = 0;

    /// The next thing that happened, if any. Closed comes once and last, also when the socket never opened.
    virtual std::optional<SocketEvent> Poll() = 0;
};

/// The host's way to other machines. It outlives its sockets.
class Network {
public:
    virtual ~Network() = default;

    /// Starts connecting to a ws:// or wss:// address. A failure arrives as the socket's Closed event.
    virtual std::unique_ptr<Socket> Connect(const std::string& url) = 0;

    /// Whether the device believes that it has a network at all.
    virtual bool reachable() const = 0;
};

}  // namespace engine

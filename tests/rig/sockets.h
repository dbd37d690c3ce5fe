#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/network.h"

namespace rig {

/// Asks again and again until the answer is yes. False when that has not happened within a generous time.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// Waits for the socket's next event other than Opened. Throws when none comes.
engine::SocketEvent NextEvent(engine::Socket& socket);

/// A blocking TCP socket connected to the port of a server's address, from the loopback address `from`. Throws when it
/// cannot connect.
int ConnectFrom(const std::string& serverUrl, const std::string& from);

/// A blocking TCP connection to a server's ws:// address, for what no well-behaved client would do. It comes from the
/// loopback address `from`, if one is given.
class RawConnection {
public:
    /// From one of the many loopback addresses, so that a test can play several clients that the server tells apart.
    explicit RawConnection(const std::string& serverUrl, const std::string& from = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// False once the server has ended the connection.
    bool Write(std::string_view bytes);

    /// Everything up to the end of the connection, or up to and including `last` if that is given.
    std::string Read(std::string_view last = {});

    /// The bytes that have arrived and have not been read yet.
    std::size_t Unread() const;

    /// Makes the WebSocket handshake; false when the server refuses it.
    bool Upgrade(std::string_view path);

    /// One binary WebSocket message of less than 64 KiB.
    bool SendMessage(std::string_view message);

    /// The WebSocket close frame, with which a client leaves politely.
    bool SendClose();

    /// Waits until what was written has reached the server, and makes the end of the connection a reset, so that the
    /// server learns no more than that the client is gone.
    void ResetOnClose();

    /// The next whole message from the server, without its frames; empty once the server has ended the connection.
    std::string ReadMessage();

    /// Throws away what has arrived, without waiting for more, and says how many bytes that was.
    std::size_t Discard();

    /// Tells the server that the client has nothing more to send, and goes on reading.
    void EndWriting();

    /// Whether the server has ended the connection, without waiting. What it sent before is thrown away.
    bool HungUp();

private:
    int descriptor_;
};

/// What RawConnection::Upgrade writes, for a client that writes more with it. Each extra header ends in "\r\n".
std::string UpgradeRequest(std::string_view path, std::string_view host = "localhost", std::string_view headers = {});

/// What RawConnection::SendMessage writes.
std::string Frame(std::string_view message);

struct HttpReply {
    int status = 0;
    std::string head;
    std::string body;
};

/// One request on a connection of its own: a POST when it has a body. Each extra header ends in "\r\n".
HttpReply Fetch(const std::string& serverUrl, std::string_view target, std::string_view headers = {},
                std::string_view body = {});

}  // namespace rig

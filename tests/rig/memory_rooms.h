#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/network.h"
#include "server/rooms/rooms_service.h"

namespace rig {

/// The real rooms service behind a network without sockets or threads, on a clock that the test moves.
class MemoryRooms final : public engine::Network {
public:
    double seconds = 0;
    double delaySeconds = 0;  ///< Each way.
    bool accepting = true;
    bool answering = true;  ///< While false the server reads nothing.
    int connectAttempts = 0;
    std::size_t bytesToClients = 0;
    int clockReads = 0;                 ///< How often the service has asked the time.
    std::string address = "127.0.0.1";  ///< Where the connections made from now on come from.

    MemoryRooms();
    ~MemoryRooms() override;

    /// Lets the server take what has reached it, connection by connection, oldest first.
    void Serve();

    /// Ends every connection, as the server's death would.
    void DropEveryone();

    std::unique_ptr<engine::Socket> Connect(const std::string& url) override;
    bool reachable() const override { return true; }

private:
    class Connection;
    class ClientEnd;

    std::vector<std::function<void()>> timers_;  ///< Due at the next Serve.
    server::RoomsService service_;
    std::vector<std::shared_ptr<Connection>> connections_;
};

}  // namespace rig

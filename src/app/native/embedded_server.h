#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/server.h"

namespace app {

/// The server that a game uses when it has been given none: on loopback, inside the game's own process, with its
/// database in the data folder. Make it before the NativeNetwork that talks to it, so that it is destroyed after.
class EmbeddedServer {
public:
    /// With this port a second copy of the game on the same machine uses the first one's server.
    static constexpr std::uint16_t kSharedPort = server::kDefaultPort;
    static constexpr std::uint16_t kAnyFreePort = 0;

    /// Runs nothing when another program listens on the port. It never throws: a server that cannot start is logged,
    /// and the game finds it unreachable.
    EmbeddedServer(const std::string& dataFolder, std::uint16_t port);

    const std::string& url() const { return url_; }

private:
    std::unique_ptr<server::Server> server_;
    std::string url_;
};

}  // namespace app

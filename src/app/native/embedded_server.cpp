/*
 * Starts a server on loopback inside the game's process and keeps the address to reach it, whether
 * or not the start succeeds.
 */
#include "app/native/embedded_server.h"

#include <filesystem>

#include "engine/core/log.h"

namespace app {

EmbeddedServer::EmbeddedServer(const std::string& dataFolder, std::uint16_t port) {
    const protocol::HostPort address{"127.0.0.1", port};
    // Set before the attempt, so that the game has an address even if the start fails. When the
    // port is taken, this is where the other server listens.
    url_ = "ws://" + address.ToString();
    try {
        std::filesystem::create_directories(dataFolder);
        server_ = std::make_unique<server::Server>(
            server::ServerOptions{.listen = {.address = address},
                                  .database = std::filesystem::path(dataFolder) / "server.db",
                                  .log = [](std::string_view line) { engine::Log("server: {}", line); }});
        // With port 0 the system picks the port, so the real address is known only now.
        url_ = server_->url();
    } catch (const server::AddressInUse&) {
        engine::Log("Using the server that already listens on {}", url_);
    } catch (const std::exception& error) {
        engine::LogError("The built-in server cannot start: {}", error.what());
    }
}

}  // namespace app

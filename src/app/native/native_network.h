#pragma once

#include <memory>
#include <string>

#include "engine/host/network.h"

namespace app {

/// WebSockets on one background thread. A wss:// server must show a certificate for its name that the system trusts,
/// or the file that the environment variable SSL_CERT_FILE names.
class NativeNetwork final : public engine::Network {
public:
    /// Connects from the given local IP address, or from the one that the system picks.
    explicit NativeNetwork(const std::string& from = {});

    /// Waits a moment for what its sockets still had to send.
    ~NativeNetwork() override;

    std::unique_ptr<engine::Socket> Connect(const std::string& url) override;

    /// Always: a server on this machine is within reach even with every cable pulled.
    bool reachable() const override { return true; }

private:
    struct Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace app

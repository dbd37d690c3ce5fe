#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/net/fair_line.h"

namespace server {

/// Threads for the steps of TLS handshakes, whose public-key work takes milliseconds that the network thread cannot
/// spare. The steps wait in the lines of their address groups, and the blocks and groups are served in turn (see
/// FairQueue): an address that opens connections by the hundred makes only its own handshakes wait, and another
/// address's waits for at most one step of each block at a time.
class HandshakeWorkers {
public:
    /// A handshake whose completion handler is bound to one makes every step after its first on the workers.
    using Executor = FairLine::Executor;

    explicit HandshakeWorkers(std::size_t threads);

    /// Stops them.
    ~HandshakeWorkers();

    /// Where the handshakes of a connection from that address are to be made.
    Executor For(const std::string& address) const { return FairLine::For(line_, address); }

    /// Waits for the steps that are running and drops those that wait, now and from now on. A dropped step lets go of
    /// what it holds on the thread that calls this.
    void Stop();

private:
    void Work();

    const std::shared_ptr<FairLine> line_ = std::make_shared<FairLine>();
    std::vector<std::jthread> threads_;
};

}  // namespace server

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/server_url.h"
#include "server/endpoint.h"
#include "server/log.h"
#include "server/token_bucket.h"
#include "server/web/http.h"

namespace server {

struct ListenerOptions {
    protocol::HostPort address{"127.0.0.1", 0};  ///< Port 0 takes a free one.
    std::string tlsCertificate;                  ///< A PEM chain; with it every connection is TLS.
    std::string tlsKey;
    std::size_t connections = 10'000;
    /// These count an address group as one address: see AddressGroup.
    std::size_t connectionsPerAddress = 128;
    /// Web pages besides the server's own that may open a WebSocket, such as https://race.example.org.
    std::vector<std::string> origins;
    TokenBucket::Rate newConnectionsPerAddress{.perSecond = 20, .burst = 128};
    /// HTTP requests other than those for a WebSocket. A page of the phone build takes some dozens of files, and the
    /// burst lets a household load it a few times at once; the rate is a page every few seconds.
    TokenBucket::Rate requestsPerAddress{.perSecond = 20, .burst = 120};
    std::size_t queuedBytesPerAddress = 8 * 1024 * 1024;  ///< What its connections have yet to send, all together.
    /// What all connections have yet to send together. It keeps a server on a machine of a gigabyte or two alive when
    /// many clients stop reading, and is far more than players who read ever leave unsent.
    std::size_t queuedBytes = 256 * 1024 * 1024;
};

/// Another program listens on the address already.
struct AddressInUse : std::runtime_error {
    using runtime_error::runtime_error;
};

/// For a program that is a server and nothing else: buffers of a TLS record's size and more get pages of their own,
/// which go back to the system as soon as they are freed. It sets the allocator of the whole process, so a program that
/// runs a server among other work leaves the allocator to its own needs.
void GiveLargeBuffersPagesOfTheirOwn();

/// The network side of the server: one port, one thread, HTTP and WebSocket with or without TLS.
class Listener {
public:
    /// Takes the port at once; clients wait until Start. Throws when the address or the certificate is unusable.
    Listener(const ListenerOptions& options, Log log);
    ~Listener();

    /// Only before Start. The endpoint must live until Stop has returned.
    void Mount(std::string path, Endpoint& endpoint);

    /// Starts the network thread. The handler gets every request that is not for a WebSocket.
    void Start(HttpHandler pages);

    /// Closes every connection and ends the network thread.
    void Stop();

    /// Runs the task on the network thread, later. Any thread may call it; after Stop the task is dropped.
    void Post(std::function<void()> task);

    /// Runs the task on the network thread once that much time has passed. Stop waits for it, so keep the time short.
    void After(Clock::duration delay, std::function<void()> task);

    std::uint16_t port() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace server

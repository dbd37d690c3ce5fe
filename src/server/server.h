#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/log.h"
#include "server/net/listener.h"

namespace server {

/// Where a server listens, and where a game looks for one on its own machine, unless told otherwise.
inline constexpr std::uint16_t kDefaultPort = 47615;

struct ServerOptions {
    ListenerOptions listen;
    std::string database = ":memory:";
    std::string webFolder;  ///< The phone build, if it is to be served.
    std::string sendmail;   ///< The command that takes a mail on its standard input. Without it no mail is sent.
    std::string publicUrl;  ///< What links in mails start with; by default the address listened on. See PublicSite.
    std::optional<std::size_t>
        roomsPerAddress;  ///< By default the rooms' own share; a load test from one address lifts it.
    Log log = [](std::string_view) {};
};

/// The address of the web pages of a server that is reached at `publicUrl`: a ws:// or wss:// address gives its
/// http:// or https:// twin, and an http:// or https:// one is kept. None without one of those schemes and a host.
std::optional<std::string> PublicSite(std::string_view publicUrl);

/// The whole server, on threads of its own, from construction to destruction.
class Server {
public:
    /// Returns when clients can connect. Throws AddressInUse, std::invalid_argument at a public URL that PublicSite
    /// does not take, or another exception that says what is wrong.
    explicit Server(const ServerOptions& options);
    ~Server();

    /// The ws:// or wss:// address that clients are given.
    const std::string& url() const { return url_; }

private:
    struct Services;

    Listener listener_;
    std::string url_;
    std::unique_ptr<Services> services_;
};

}  // namespace server

#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/ip/tcp.hpp>

namespace server {

/// The web pages whose scripts may open a WebSocket here: the server's own and those that the operator allows. Any
/// page that a player opens could otherwise use the server on the player's machine as if it were the player.
///
/// A page's own name proves nothing, since its owner can make that name lead to this machine. What the server knows
/// for itself is the address that a connection arrived at, so its own pages are those of that address and port, and
/// of `localhost` when the address is loopback. Under TLS they are also those of the name and port that the browser
/// asked for: it has checked this server's certificate against that name, which a name made to lead here fails.
class Origins {
public:
    /// An origin such as `https://race.example.org:8443` in one form for comparing: scheme and name in lower case,
    /// with the port even where it is the scheme's default. None when it is no http or https origin. What follows
    /// the port, such as the path of a URL, is left out.
    static std::optional<std::string> Canonical(std::string_view origin);

    Origins() = default;
    /// Throws std::invalid_argument at an origin that Canonical does not take.
    explicit Origins(const std::vector<std::string>& allowed);

    /// Whether a page from that origin may use a connection that arrived at `local` and names `host` in its request.
    bool Admits(std::string_view origin, const boost::asio::ip::tcp::endpoint& local, bool tls,
                std::string_view host) const;

private:
    std::set<std::string, std::less<>> allowed_;
};

}  // namespace server

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

/// A name or IP address with a port, written HOST:PORT, or [HOST]:PORT for IPv6.
struct HostPort {
    std::string host;
    std::uint16_t port = 0;

    /// None when the text is malformed, or names no port and there is no default.
    static std::optional<HostPort> Parse(std::string_view text, std::optional<std::uint16_t> defaultPort = {});

    std::string ToString() const;
};

/// A ws:// or wss:// address.
struct ServerUrl {
    bool secure = false;
    HostPort address;
    std::string path;

    static std::optional<ServerUrl> Parse(std::string_view text);

    /// Whether nobody on the way can read the traffic: it travels over TLS or stays on this machine.
    bool confidential() const;
};

/// The address of one of a server's services, whether or not the server's address ends in a slash.
std::string ServiceUrl(std::string_view serverUrl, std::string_view path);

}  // namespace protocol

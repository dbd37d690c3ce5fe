#include "protocol/server_url.h"

#include <algorithm>
#include <charconv>

namespace protocol {
namespace {

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool IsPlain(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > ' ' && c < 0x7F && c != '@'; });
}

}  // namespace

std::optional<HostPort> HostPort::Parse(std::string_view text, std::optional<std::uint16_t> defaultPort) {
    const bool bracketed = Skip(text, "[");
    const std::string host(text.substr(0, text.find(bracketed ? ']' : ':')));
    text.remove_prefix(host.size());
    if (host.empty() || !IsPlain(host) || (bracketed && !Skip(text, "]"))) return std::nullopt;
    if (text.empty() && defaultPort) return HostPort{host, *defaultPort};
    if (!Skip(text, ":")) return std::nullopt;

    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return HostPort{host, port};
}

std::string HostPort::ToString() const {
    return (host.find(':') == std::string::npos ? host : "[" + host + "]") + ":" + std::to_string(port);
}

std::optional<ServerUrl> ServerUrl::Parse(std::string_view text) {
    const bool secure = Skip(text, "wss://");
    if ((!secure && !Skip(text, "ws://")) || !IsPlain(text)) return std::nullopt;
    const std::size_t pathStart = std::min(text.find('/'), text.size());
    const auto address = HostPort::Parse(text.substr(0, pathStart), secure ? 443 : 80);
    if (!address) return std::nullopt;
    return ServerUrl{secure, *address, pathStart < text.size() ? std::string(text.substr(pathStart)) : "/"};
}

bool ServerUrl::confidential() const {
    const std::string& host = address.host;
    const bool loopbackV4 = host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos;
    return secure || loopbackV4 || host == "::1" || host == "localhost";
}

std::string ServiceUrl(std::string_view serverUrl, std::string_view path) {
    if (serverUrl.ends_with('/')) serverUrl.remove_suffix(1);
    return std::string(serverUrl).append(path);
}

}  // namespace protocol

/*
 * Reduces web origins to one canonical text, so that deciding whether a page may connect is a
 * comparison of strings. The constructor stores the allowed origins in that form and Admits puts
 * the page's origin through the same Canonical, so case and a left-out default port make no
 * difference. Whatever is not on the list must match an origin built from the connection itself.
 */
#include "server/net/origins.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "protocol/server_url.h"

namespace server {
namespace {

constexpr std::uint16_t kHttpPort = 80;
constexpr std::uint16_t kHttpsPort = 443;

// Changes the text only on a match, so Canonical can try the second scheme after the first has
// failed.
bool Skip(std::string& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.erase(0, prefix.size());
    return true;
}

std::string Written(bool secure, const protocol::HostPort& address) {
    return (secure ? "https://" : "http://") + address.ToString();
}

/// A socket that takes both families shows IPv4 addresses in IPv6 form, and browsers write them as IPv4.
boost::asio::ip::address Unmapped(const boost::asio::ip::address& address) {
    if (!address.is_v6() || !address.to_v6().is_v4_mapped()) return address;
    return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

std::optional<std::string> Origins::Canonical(std::string_view origin) {
    std::string text = Lower(origin);
    const bool secure = Skip(text, "https://");
    if (!secure && !Skip(text, "http://")) return std::nullopt;
    text.erase(std::min(text.find('/'), text.size()));
    const auto address = protocol::HostPort::Parse(text, secure ? kHttpsPort : kHttpPort);
    if (!address) return std::nullopt;
    return Written(secure, *address);
}

Origins::Origins(const std::vector<std::string>& allowed) {
    for (const std::string& origin : allowed) {
        const auto canonical = Canonical(origin);
        if (!canonical) throw std::invalid_argument("not an http or https origin: " + origin);
        allowed_.insert(*canonical);
    }
}

bool Origins::Admits(std::string_view origin, const boost::asio::ip::tcp::endpoint& local, bool tls,
                     std::string_view host) const {
    const auto canonical = Canonical(origin);
    if (!canonical) return false;
    if (allowed_.contains(*canonical)) return true;
    const auto reached = protocol::HostPort::Parse(Lower(host), kHttpsPort);
    if (tls && reached && *canonical == Written(true, *reached)) return true;
    const boost::asio::ip::address address = Unmapped(local.address());
    if (*canonical == Written(tls, {address.to_string(), local.port()})) return true;
    return address.is_loopback() && *canonical == Written(tls, {"localhost", local.port()});
}

}  // namespace server

#pragma once

#include <string>

namespace server {

/// The addresses that limits count as one client: an IPv4 address alone, or the whole /64 network of an IPv6 one,
/// since with IPv6 every household has such a network to pick addresses from. Text that is no address is its own group.
std::string AddressGroup(const std::string& address);

}  // namespace server

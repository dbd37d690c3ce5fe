#include "server/address_group.h"

#include <arpa/inet.h>

namespace server {
namespace {

/// The leading bytes of an IPv6 address that name its network, or the address itself when it is none.
std::string Network(const std::string& address, std::size_t networkBytes) {
    char bytes[sizeof(in6_addr)];
    return inet_pton(AF_INET6, address.c_str(), bytes) == 1 ? "/" + std::string(bytes, networkBytes) : address;
}

}  // namespace

std::string AddressGroup(const std::string& address) {
    constexpr std::size_t kGroupNetworkBytes = 8;
    return Network(address, kGroupNetworkBytes);
}

std::string AddressBlock(const std::string& address) {
    constexpr std::size_t kBlockNetworkBytes = 7;
    return Network(address, kBlockNetworkBytes);
}

}  // namespace server

#include "server/address_group.h"

#include <arpa/inet.h>

namespace server {

std::string AddressGroup(const std::string& address) {
    constexpr std::size_t kNetworkBytes = 8;
    char bytes[sizeof(in6_addr)];
    return inet_pton(AF_INET6, address.c_str(), bytes) == 1 ? "/" + std::string(bytes, kNetworkBytes) : address;
}

}  // namespace server

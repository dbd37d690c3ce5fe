#pragma once

#include <cstddef>
#include <string>

namespace server {

/// The addresses that limits count as one client: an IPv4 address alone, or the whole /64 network of an IPv6 one,
/// since with IPv6 every household has such a network to pick addresses from. Text that is no address is its own group.
std::string AddressGroup(const std::string& address);

/// The groups that one home or small site is commonly given together: the /56 network of an IPv6 address, which holds
/// 256 of its /64 groups. An IPv4 address, or text that is no address, is a block of one group. Blocks and groups are
/// counted apart, so a block's name may equal its only group's.
std::string AddressBlock(const std::string& address);

/// A block may hold this many times a group's share of a shared bound, so that the groups of one home cannot fill the
/// server between them while the phones of one carrier, which may sit in one block, still get in. A bound that is
/// small may hold a block to less.
constexpr std::size_t kBlockShareInGroups = 4;

}  // namespace server

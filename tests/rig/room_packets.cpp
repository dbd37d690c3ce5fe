/*
 * Requests are encoded one by one into a single packet, and a room is built with its name and
 * listed properties stretched to the protocol's limits.
 */
#include "rig/room_packets.h"

#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "protocol/rooms/codec.h"

namespace rig {

using namespace protocol::rooms;

std::string PacketOf(const std::vector<Request>& requests) {
    Packet packet;
    for (const Request& request : requests) packet.Add(Encode(request));
    return packet.Take();
}

// Zeros pad the number on the left, so 7 would become 0007 at a width of 4, and different numbers
// give different names.
CreateRoom LongRoom(int number) {
    CreateRoom create{
        .name = fmt::format("{:0>{}}", number, kMaxTextBytes), .lobby = "a", .options = {.maxPlayers = 5}};
    for (std::size_t key = 0; key < kMaxListedProperties; ++key) {
        const std::string name = fmt::format("{:0>{}}", key, kMaxKeyBytes);
        create.options.properties.Set(name, std::numeric_limits<std::int32_t>::max());
        create.options.listedProperties.push_back(name);
    }
    return create;
}

}  // namespace rig

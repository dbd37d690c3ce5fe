#pragma once

#include <string>
#include <vector>

#include "protocol/rooms/messages.h"

namespace rig {

/// The requests as one packet, as a client sends them.
std::string PacketOf(const std::vector<protocol::rooms::Request>& requests);

/// A room whose listing is as long as a room's can be.
protocol::rooms::CreateRoom LongRoom(int number);

}  // namespace rig

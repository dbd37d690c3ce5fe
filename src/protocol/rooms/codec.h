#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/rooms/messages.h"

namespace protocol::rooms {

std::string Encode(const Request& request);
std::string Encode(const Notice& notice);

/// Encoded messages that travel as one WebSocket message, and so take effect together. A notice for a whole room is
/// encoded once and added to the packet of each member.
class Packet {
public:
    void Add(std::string_view encoded);

    std::size_t messages() const { return messages_; }
    std::size_t bytes() const { return bytes_.size(); }

    /// The bytes to send. The packet is empty afterwards.
    std::string Take();

private:
    std::string bytes_;
    std::size_t messages_ = 0;
};

/// The messages of a packet that anybody may have written; none if any of them is malformed or passes a bound.
std::optional<std::vector<Request>> DecodeRequests(std::string_view packet);
std::optional<std::vector<Notice>> DecodeNotices(std::string_view packet);

}  // namespace protocol::rooms

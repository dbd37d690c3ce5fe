#pragma once

#include <memory>
#include <string_view>

#include "protocol/rooms/codec.h"
#include "server/endpoint.h"

namespace server::rooms {

/// Gathers the notices for one client, so that all that one request packet caused reaches it as one packet.
class Mailbox {
public:
    explicit Mailbox(Peer& peer) : peer_(peer) {}

    void Post(const protocol::rooms::Notice& notice) { PostEncoded(protocol::rooms::Encode(notice)); }
    void PostEncoded(std::string_view notice) { packet_.Add(notice); }

    void Flush() {
        if (packet_.messages() > 0) peer_.Send(std::make_shared<const std::string>(packet_.Take()));
    }

private:
    Peer& peer_;
    protocol::rooms::Packet packet_;
};

}  // namespace server::rooms

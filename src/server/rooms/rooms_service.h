#pragma once

#include <unordered_map>

#include "protocol/rooms/messages.h"
#include "server/endpoint.h"
#include "server/rooms/directory.h"
#include "server/rooms/mailbox.h"
#include "server/token_bucket.h"

namespace server {

/// The endpoint of online play: it puts players into rooms and relays what they share. It knows nothing of racing.
class RoomsService final : public Endpoint {
public:
    explicit RoomsService(rooms::Timekeeper time);

    EndpointLimits limits() const override;
    void OnOpen(Peer& peer) override;
    void OnMessage(Peer& peer, std::string_view message) override;
    void OnClose(Peer& peer) override;

private:
    struct Session {
        Session(Peer& peer, rooms::Postman& postman, TokenBucket bucket) : mailbox(peer, postman), allowance(bucket) {}

        rooms::Mailbox mailbox;
        TokenBucket allowance;
        bool greeted = false;
        rooms::Room* room = nullptr;
    };

    /// Why the connection must end; empty when it may go on.
    using Offence = std::string_view;

    Offence TakePacket(Session& session, std::string_view packet);
    Offence Take(Session& session, protocol::rooms::Hello hello);
    Offence Take(Session& session, protocol::rooms::Ping);
    Offence Take(Session& session, protocol::rooms::ListRooms request);
    Offence Take(Session& session, protocol::rooms::Enter request);
    Offence Take(Session& session, protocol::rooms::Leave);
    template <class RoomRequest>
    Offence Take(Session& session, RoomRequest request);

    void LeaveRoom(Session& session);

    rooms::Timekeeper time_;
    rooms::Postman postman_{time_};
    rooms::Directory directory_;
    std::unordered_map<const Peer*, Session> sessions_;
};

}  // namespace server

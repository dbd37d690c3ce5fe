#pragma once

#include <deque>
#include <memory>
#include <optional>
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
    /// By default an address group may hold the directory's share of the rooms.
    explicit RoomsService(rooms::Timekeeper time, std::optional<std::size_t> roomsPerGroup = std::nullopt);

    EndpointLimits limits() const override;
    void OnOpen(Peer& peer) override;
    void OnMessage(Peer& peer, std::string_view message) override;
    void OnClose(Peer& peer) override;
    void OnTick(Clock::time_point now) override;

private:
    /// The connections of one address group, which share what lists may cost.
    struct Group {
        TokenBucket listBytes;
        std::size_t sessions = 0;
    };

    struct Session {
        Session(Peer& peer, rooms::Postman& postman, TokenBucket bucket, std::string inGroup, Group& listsOfGroup)
            : mailbox(peer, postman),
              allowance(bucket),
              group(std::move(inGroup)),
              holder(rooms::Holder::Of(peer.address())),
              lists(listsOfGroup) {}

        rooms::Mailbox mailbox;
        TokenBucket allowance;
        const std::string group;
        const rooms::Holder holder;
        Group& lists;  ///< The entry of its group, which lasts at least as long as the session.
        bool greeted = false;
        rooms::Room* room = nullptr;
        std::deque<protocol::rooms::ListRooms> listsWanted;  ///< Oldest first.
        std::weak_ptr<const std::string> listOnItsWay;       ///< Expires once the connection has written it.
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

    /// Sends the lists that are wanted, one to each connection in turn, as far as their groups can pay for them; the
    /// rest wait for a later round.
    void ServeLists();
    bool SendList(Session& session);

    rooms::Timekeeper time_;
    rooms::Postman postman_{time_};
    rooms::Directory directory_;
    std::unordered_map<const Peer*, Session> sessions_;
    std::unordered_map<std::string, Group> groups_;
    std::deque<Session*> listWaiters_;  ///< Each session that wants a list, once.
    bool listRoundSet_ = false;
};

}  // namespace server

#pragma once

#include <deque>
#include <list>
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
    struct Session;

    /// The connections of one address group, which share what lists may cost.
    struct Group {
        TokenBucket listBytes;
        std::size_t sessions = 0;
        std::list<Session*> listsDue;  ///< Those that want a list and have none on its way, each once, oldest first.
        std::optional<std::list<Group*>::iterator> turn;  ///< Its place among the groups with lists due, if it has.
    };

    struct Session {
        Session(Peer& peer, rooms::Postman& postman, TokenBucket bucket, std::string inGroup, Group& listsOfGroup)
            : mailbox(peer, postman),
              allowance(bucket),
              group(std::move(inGroup)),
              holder(rooms::Holder::Of(peer.address())),
              lists(listsOfGroup),
              addressee(std::make_shared<Session*>(this)) {}

        rooms::Mailbox mailbox;
        TokenBucket allowance;
        const std::string group;
        const rooms::Holder holder;
        Group& lists;  ///< The entry of its group, which lasts at least as long as the session.
        bool greeted = false;
        rooms::Room* room = nullptr;
        std::deque<protocol::rooms::ListRooms> listsWanted;  ///< Oldest first.
        bool listOnItsWay = false;                           ///< Until the connection has written it.
        std::optional<std::list<Session*>::iterator> due;    ///< Its place among its group's lists due.
        /// What a list on its way knows of the session, which may end before the connection has written the list.
        std::shared_ptr<Session*> addressee;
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

    /// Puts the session in its group's line for lists, if it wants one and may have it now.
    void MarkDue(Session& session);
    void UnmarkDue(Session& session);
    /// Sends the next list that the group's connections are due, if the group can pay for it. One must be due.
    bool TakeTurn(Group& group, Clock::time_point now);
    void SendList(Session& session, Clock::time_point now);
    void ListWritten(Session& session);
    /// The groups that can pay take turns, a list each, until every group that is left owes for what it has had.
    void ServeListRound();
    void SetListRound();

    rooms::Timekeeper time_;
    rooms::Postman postman_{time_};
    rooms::Directory directory_;
    std::unordered_map<const Peer*, Session> sessions_;
    std::unordered_map<std::string, Group> groups_;
    std::list<Group*> groupsDue_;  ///< The groups with lists due, in turn.
    bool listRoundSet_ = false;
};

}  // namespace server

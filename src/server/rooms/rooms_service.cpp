#include "server/rooms/rooms_service.h"

#include <utility>

#include "protocol/rooms/codec.h"

namespace server {
namespace {

using namespace protocol::rooms;

/// What a connection may ask for, in the points below. A racing client spends about 50 a second, and the burst lets
/// through what piles up behind a network that stalls for as long as a client may be silent.
constexpr TokenBucket::Rate kAllowance{.perSecond = 400, .burst = 2000};

/// Bytes count too, since every member of the room has to read them.
constexpr std::size_t kBytesPerPoint = 128;

double Points(const Request& request) {
    if (std::holds_alternative<ListRooms>(request)) return 200;
    if (std::holds_alternative<Enter>(request)) return 50;
    return 1;
}

}  // namespace

RoomsService::RoomsService(rooms::Timekeeper time) : time_(std::move(time)) {}

EndpointLimits RoomsService::limits() const {
    return {.messageBytes = kMaxRequestPacketBytes,
            .messagesPerSecond = 100,
            .messageBurst = 500,
            .sendQueueBytes = 1024 * 1024,
            // A client pings from its frames. The others wait without a time-out for one whose frames have stopped.
            .silence = std::chrono::seconds(15)};
}

void RoomsService::OnOpen(Peer& peer) {
    sessions_.try_emplace(&peer, peer, postman_, TokenBucket(kAllowance, time_.now()));
}

void RoomsService::OnMessage(Peer& peer, std::string_view message) {
    Session& session = sessions_.at(&peer);
    if (const Offence offence = TakePacket(session, message); !offence.empty()) {
        LeaveRoom(session);
        session.mailbox.Flush();
        peer.Close(offence);
    }
    postman_.Deliver();
}

void RoomsService::OnClose(Peer& peer) {
    LeaveRoom(sessions_.at(&peer));
    sessions_.erase(&peer);
    postman_.Deliver();
}

template <class RoomRequest>
RoomsService::Offence RoomsService::Take(Session& session, RoomRequest request) {
    if (!session.room) return "not in a room";
    return session.room->Take(session.mailbox, std::move(request)) ? "" : "not allowed in this room";
}

RoomsService::Offence RoomsService::TakePacket(Session& session, std::string_view packet) {
    auto requests = DecodeRequests(packet);
    if (!requests) return "malformed message";

    double points = static_cast<double>(packet.size()) / kBytesPerPoint;
    for (const Request& request : *requests) points += Points(request);
    if (!session.allowance.Take(time_.now(), points)) return "too many requests";

    for (Request& request : *requests) {
        if (session.greeted == std::holds_alternative<Hello>(request)) return "the greeting comes first, and once";
        const Offence offence = std::visit([&](auto& held) { return Take(session, std::move(held)); }, request);
        if (!offence.empty()) return offence;
    }
    return {};
}

RoomsService::Offence RoomsService::Take(Session& session, Hello hello) {
    if (hello.version != kVersion) {
        session.mailbox.Post(Refused{Refusal::BadRequest});
        return "another version of the game";
    }
    session.greeted = true;
    session.mailbox.Post(Welcome{});
    return {};
}

RoomsService::Offence RoomsService::Take(Session& session, Ping) {
    const auto time = std::chrono::duration_cast<std::chrono::milliseconds>(time_.now().time_since_epoch());
    session.mailbox.Post(Pong{static_cast<ServerTime>(time.count())});
    return {};
}

RoomsService::Offence RoomsService::Take(Session& session, ListRooms request) {
    session.mailbox.Post(directory_.List(request));
    return {};
}

RoomsService::Offence RoomsService::Take(Session& session, Enter request) {
    if (session.room) return "already in a room";
    const auto outcome = std::visit([&](const auto& way) { return directory_.Find(way); }, request.way);
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
        session.mailbox.Post(Refused{*refusal});
        return {};
    }
    session.room = std::get<rooms::Room*>(outcome);
    session.room->Join(session.mailbox, std::move(request.profile));
    return {};
}

RoomsService::Offence RoomsService::Take(Session& session, Leave) {
    LeaveRoom(session);
    session.mailbox.Post(Left{});
    return {};
}

void RoomsService::LeaveRoom(Session& session) {
    rooms::Room* room = std::exchange(session.room, nullptr);
    if (!room) return;
    room->Leave(session.mailbox);
    directory_.RemoveIfAbandoned(*room);
}

}  // namespace server

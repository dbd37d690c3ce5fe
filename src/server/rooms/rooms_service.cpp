#include "server/rooms/rooms_service.h"

#include <utility>

#include "protocol/rooms/codec.h"
#include "server/address_group.h"

namespace server {
namespace {

using namespace protocol::rooms;

/// What a connection may ask for, in the points below. A racing client spends about 50 a second, and the burst lets
/// through what piles up behind a network that stalls for as long as a client may be silent.
constexpr TokenBucket::Rate kAllowance{.perSecond = 400, .burst = 2000};

/// Bytes count too, since every member of the room has to read them.
constexpr std::size_t kBytesPerPoint = 128;

/// What the lists for one address group may send, in bytes. The burst is a few lists of every room there can be, and
/// the rate a small part of what the server writes, so lists from many connections of one address delay nobody else.
constexpr TokenBucket::Rate kListBytes{.perSecond = 1024 * 1024, .burst = 2 * 1024 * 1024};

/// A client waits for its lists; one that asks for more than this meanwhile is not waiting.
constexpr std::size_t kMaxListsWanted = 16;

/// How soon lists that had to wait are tried again.
constexpr std::chrono::milliseconds kListRound{10};

double Points(const Request& request) {
    if (std::holds_alternative<ListRooms>(request)) return 200;
    if (std::holds_alternative<Enter>(request)) return 50;
    return 1;
}

}  // namespace

RoomsService::RoomsService(rooms::Timekeeper time, std::optional<std::size_t> roomsPerGroup)
    : time_(std::move(time)), directory_(roomsPerGroup.value_or(rooms::Directory::kRoomsPerGroup)) {}

EndpointLimits RoomsService::limits() const {
    return {.messageBytes = kMaxRequestPacketBytes,
            .messagesPerSecond = 100,
            .messageBurst = 500,
            .sendQueueBytes = 1024 * 1024,
            // A client pings from its frames. The others wait without a time-out for one whose frames have stopped.
            .silence = std::chrono::seconds(15)};
}

void RoomsService::OnOpen(Peer& peer) {
    const std::string group = AddressGroup(peer.address());
    Group& lists = groups_.try_emplace(group, Group{TokenBucket(kListBytes, time_.now())}).first->second;
    ++lists.sessions;
    sessions_.try_emplace(&peer, peer, postman_, TokenBucket(kAllowance, time_.now()), group, lists);
}

void RoomsService::OnMessage(Peer& peer, std::string_view message) {
    Session& session = sessions_.at(&peer);
    if (const Offence offence = TakePacket(session, message); !offence.empty()) {
        LeaveRoom(session);
        session.listsWanted.clear();
        UnmarkDue(session);
        session.mailbox.Flush();
        peer.Close(offence);
    }
    // Only now, since sending a list empties the mailbox, and what one packet causes for others goes out together. A
    // message earns its group one turn and no more, so that it costs the same however many connections wait.
    if (session.due) TakeTurn(session.lists, time_.now());
    postman_.Deliver();
}

void RoomsService::OnClose(Peer& peer) {
    Session& session = sessions_.at(&peer);
    LeaveRoom(session);
    UnmarkDue(session);
    // The group's allowance outlives its connections until it is whole again, so a new connection gets no fresh one.
    const auto group = groups_.find(session.group);
    if (--group->second.sessions == 0 && group->second.listBytes.IsFull(time_.now())) groups_.erase(group);
    sessions_.erase(&peer);
    postman_.Deliver();
}

void RoomsService::OnTick(Clock::time_point) {
    const Clock::time_point now = time_.now();
    std::erase_if(groups_,
                  [&](const auto& entry) { return entry.second.sessions == 0 && entry.second.listBytes.IsFull(now); });
}

template <class RoomRequest>
RoomsService::Offence RoomsService::Take(Session& session, RoomRequest request) {
    if (!session.room) return "not in a room";
    if constexpr (std::is_same_v<RoomRequest, RoomChange>) directory_.Changed();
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
    if (session.listsWanted.size() == kMaxListsWanted) return "too many lists wanted";
    session.listsWanted.push_back(std::move(request));
    MarkDue(session);
    return {};
}

void RoomsService::MarkDue(Session& session) {
    if (session.listsWanted.empty() || session.listOnItsWay || session.due) return;
    Group& group = session.lists;
    session.due = group.listsDue.insert(group.listsDue.end(), &session);
    if (!group.turn) group.turn = groupsDue_.insert(groupsDue_.end(), &group);
    SetListRound();
}

void RoomsService::UnmarkDue(Session& session) {
    if (!session.due) return;
    Group& group = session.lists;
    group.listsDue.erase(*std::exchange(session.due, std::nullopt));
    if (group.listsDue.empty()) groupsDue_.erase(*std::exchange(group.turn, std::nullopt));
}

bool RoomsService::TakeTurn(Group& group, Clock::time_point now) {
    if (group.listBytes.Owes(now)) return false;
    Session& session = *group.listsDue.front();
    UnmarkDue(session);
    if (group.turn) groupsDue_.splice(groupsDue_.end(), groupsDue_, *group.turn);
    SendList(session, now);
    return true;
}

void RoomsService::SendList(Session& session, Clock::time_point now) {
    SharedMessage listing = directory_.ListPacket(session.listsWanted.front());
    session.listsWanted.pop_front();
    session.lists.listBytes.Charge(now, static_cast<double>(listing->size()));
    session.listOnItsWay = true;
    // A pointer of this connection's own to the shared bytes, which tells the session when the connection lets go of
    // them, written or dropped with the connection. Nothing else refers to this pointer, so its deleter, and with it
    // the share of the list, goes at that moment too.
    const std::string* bytes = listing.get();
    SharedMessage sent(
        bytes, [this, listing = std::move(listing), addressee = std::weak_ptr(session.addressee)](const std::string*) {
            if (const std::shared_ptr<Session*> session = addressee.lock()) ListWritten(**session);
        });
    session.mailbox.PostPacket(std::move(sent));
}

void RoomsService::ListWritten(Session& session) {
    session.listOnItsWay = false;
    MarkDue(session);
}

void RoomsService::ServeListRound() {
    const Clock::time_point now = time_.now();
    for (std::size_t owing = 0; owing < groupsDue_.size();) {
        if (TakeTurn(*groupsDue_.front(), now)) {
            owing = 0;
        } else {
            // It keeps its place in the next round; skipping it costs no more than this.
            groupsDue_.splice(groupsDue_.end(), groupsDue_, groupsDue_.begin());
            ++owing;
        }
    }
}

void RoomsService::SetListRound() {
    if (std::exchange(listRoundSet_, true)) return;
    time_.after(kListRound, [this] {
        listRoundSet_ = false;
        ServeListRound();
        if (!groupsDue_.empty()) SetListRound();
        postman_.Deliver();
    });
}

RoomsService::Offence RoomsService::Take(Session& session, Enter request) {
    if (session.room) return "already in a room";
    const auto outcome = std::visit([&](const auto& way) { return directory_.Find(way, session.holder); }, request.way);
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
        session.mailbox.Post(Refused{*refusal});
        return {};
    }
    session.room = std::get<rooms::Room*>(outcome);
    session.room->Join(session.mailbox, std::move(request.profile), session.holder);
    directory_.Changed();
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
    directory_.Changed();
    directory_.RemoveIfAbandoned(*room);
}

}  // namespace server

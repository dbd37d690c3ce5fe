// How MultiplayerClient follows what the server says. A notice that does not fit the client's state is dropped.

#include <algorithm>

#include "services/multiplayer/link.h"
#include "services/multiplayer/notify.h"

namespace services {
namespace {

namespace rooms = protocol::rooms;

/// A send time further off than this comes from a wrong clock, not from the network.
constexpr float kMaxLagSeconds = 5;

// A value without a case falls through to the general text at the end.
std::string_view Explain(Refusal reason) {
    switch (reason) {
        case Refusal::BlankName: return "a room's name must show at least one character and hide none";
        case Refusal::NotAllowed: return "not connected, or already in a room";
        case Refusal::BadRequest: return "the request is not valid";
        case Refusal::NoSuchRoom: return "no room has that name";
        case Refusal::NoMatch: return "no room matches";
        case Refusal::ServerFull: return "the server holds no more rooms";
        case Refusal::RoomClosed: return "the room is closed";
        case Refusal::RoomFull: return "the room is full";
        case Refusal::NameTaken: return "a room of that name exists";
    }
    return "refused";
}

}  // namespace

void MultiplayerClient::Take(const rooms::Welcome&) {
    // After a Disconnect the state is Closing, so a welcome still in the inbox cannot bring the
    // client back to Idle.
    if (state_ != State::Connecting) return;
    state_ = State::Idle;
    Notify(&MultiplayerListener::OnConnectedToMaster);
}

// Has no state check, because the empty list that ListRooms queues while not connected comes
// through here too.
void MultiplayerClient::Take(const rooms::RoomList& list) {
    Notify(&MultiplayerListener::OnRoomListUpdate, list.rooms);
}

void MultiplayerClient::Take(const rooms::Entered& entered) {
    if (state_ != State::Entering || unansweredLeaves_ > 0) return;
    // The last member is read with back() below, which needs a list that is not empty.
    if (entered.members.empty() || entered.members.size() > rooms::kMaxPlayersPerRoom) return Disconnect();

    state_ = State::InRoom;
    room_.info_ = entered.room;
    room_.isOpen_ = true;
    // The last member is the local player, the others stand in join order. With members 4, 7 and
    // 9, 4 and 7 are added here, 4 becomes master client as the first in, and the local player
    // takes 9. Alone in a new room, the loop does nothing and the local player is master client.
    for (std::size_t index = 0; index + 1 < entered.members.size(); ++index) AddPlayer(entered.members[index]);
    localPlayer_->actorNumber_ = entered.members.back().actor;
    room_.Add(localPlayer_);

    const auto joined = [this] {
        // A listener may have left or disconnected during OnCreatedRoom, and then OnJoinedRoom
        // must not follow.
        if (inRoom()) Notify(&MultiplayerListener::OnJoinedRoom);
    };
    if (!std::holds_alternative<rooms::CreateRoom>(pendingWay_)) return joined();
    Notify(&MultiplayerListener::OnCreatedRoom);
    // If OnCreatedRoom held the dispatch, this step waits at the front, ahead of room notices that
    // are already queued.
    if (dispatchHeld_) return inbox_.push_front(joined);
    joined();
}

void MultiplayerClient::Take(const rooms::Refused& refused) {
    // Before the welcome, a refusal concerns the connection itself. The state stays as it is.
    if (state_ == State::Connecting) return Notify(&MultiplayerListener::OnCustomAuthenticationFailed);
    if (state_ != State::Entering || unansweredLeaves_ > 0) return;
    // Idle before the callback, so that a listener can try another room from inside it.
    state_ = State::Idle;
    ReportRefusal(pendingWay_, refused.reason);
}

// The way in is read only to pick the callback. It may refer to pendingWay_, which a new request
// made in that callback overwrites.
void MultiplayerClient::ReportRefusal(const rooms::WayIn& way, Refusal reason) {
    const auto callback = std::holds_alternative<rooms::CreateRoom>(way) ? &MultiplayerListener::OnCreateRoomFailed
                          : std::holds_alternative<rooms::JoinRoom>(way) ? &MultiplayerListener::OnJoinRoomFailed
                                                                         : &MultiplayerListener::OnJoinRandomFailed;
    Notify(callback, reason, Explain(reason));
}

void MultiplayerClient::Take(const rooms::Left&) {
    if (unansweredLeaves_ > 0) --unansweredLeaves_;
}

PlayerRef MultiplayerClient::AddPlayer(const From<rooms::Profile>& member) {
    auto player = std::make_shared<Player>();
    player->actorNumber_ = member.actor;
    player->profile_ = member.what;
    room_.Add(player);
    return player;
}

// A join has its own overload, preferred to the template below, because its actor is not yet in
// the player list. A number already present is ignored, so nobody is listed twice.
void MultiplayerClient::Take(const From<rooms::Profile>& join) {
    if (!inRoom() || room_.FindPlayer(join.actor) || room_.players().size() >= rooms::kMaxPlayersPerRoom) return;
    Notify(&MultiplayerListener::OnPlayerEnteredRoom, AddPlayer(join));
}

template <class What>
void MultiplayerClient::Take(const From<What>& notice) {
    // Copying the PlayerRef keeps the player alive through its callback even after Remove has
    // taken it off the list.
    if (const PlayerRef player = room_.FindPlayer(notice.actor); player && inRoom()) TakeFrom(player, notice.what);
}

void MultiplayerClient::TakeFrom(const PlayerRef& player, const rooms::Leave&) {
    if (player->isLocal()) return;
    // Walks a copy, because each destroy erases from the room's own list. The objects go first, so
    // OnObjectDestroyed comes while their owner is still listed.
    for (const NetworkObject& object : std::vector(room_.objects())) {
        if (object.id.owner == player->actorNumber()) TakeFrom(player, rooms::DestroyObject{object.id.serial});
    }
    room_.Remove(player);
    Notify(&MultiplayerListener::OnPlayerLeftRoom, player);
}

void MultiplayerClient::TakeFrom(const PlayerRef& player, const rooms::SetPlayerProperties& write) {
    PropertyTable& properties = player->profile_.properties;
    // The local player's writes already show, and merging their echo could roll back a newer one.
    // The size is tested before the merge, so a table already over the limit takes no more writes.
    if (player->isLocal() || properties.size() > rooms::kMaxTableEntries) return;
    properties.Merge(write.properties);
    Notify(&MultiplayerListener::OnPlayerChanged, player);
}

void MultiplayerClient::TakeFrom(const PlayerRef& player, const rooms::RoomChange& change) {
    if (room_.properties().size() > rooms::kMaxTableEntries) return;
    // The local player's own changes must come through here as well: their return tells Room that
    // the server has ordered them. Only the callback is left out for them.
    room_.Receive(change, player->isLocal());
    if (!player->isLocal()) Notify(&MultiplayerListener::OnRoomChanged);
}

void MultiplayerClient::TakeFrom(const PlayerRef& player, const rooms::Event& event) {
    // The local player is not filtered out, so an event of its own that the server sends back
    // reaches the listeners too.
    Notify(&MultiplayerListener::OnEvent, RoomEvent{event.code, event.payload, player->actorNumber()});
}

void MultiplayerClient::TakeFrom(const PlayerRef& player, const rooms::Object& object) {
    // The owner is the notice's sender, so a member can announce objects only under its own
    // number.
    const ObjectId id{player->actorNumber(), object.serial};
    if (player->isLocal() || room_.HasObject(id) || room_.CountObjects(id.owner) >= rooms::kMaxObjectsPerPlayer) return;
    const rooms::Vector position = rooms::As<rooms::Vector>(object.position).value_or(rooms::Vector{});
    // Listeners get this copy, not the list's element, which would move if a callback created
    // another object.
    const NetworkObject created{id, object.templateName, position};
    room_.objects_.push_back(created);
    Notify(&MultiplayerListener::OnObjectCreated, created);
}

void MultiplayerClient::TakeFrom(const PlayerRef& player, const rooms::ObjectState& state) {
    const ObjectId id{player->actorNumber(), state.serial};
    if (!link_ || player->isLocal() || !room_.HasObject(id)) return;
    // The time now is read when the step runs, so waiting in the inbox counts as lag. Now 10250
    // and sent 10130 give 120, or 0.12 s. A sender 30 ahead gives -30, which counts as 0.03 s.
    const auto milliseconds = static_cast<std::int32_t>(link_->serverTime(now_) - state.sentTime);
    const float lagSeconds = std::min(std::abs(static_cast<float>(milliseconds)) / 1000, kMaxLagSeconds);
    Notify(&MultiplayerListener::OnObjectState, id, state.values, lagSeconds);
}

void MultiplayerClient::TakeFrom(const PlayerRef& player, const rooms::DestroyObject& destroy) {
    const ObjectId id{player->actorNumber(), destroy.serial};
    // RemoveObject returns false for an unknown id, so a repeated destroy gives no second
    // callback.
    if (!player->isLocal() && room_.RemoveObject(id)) Notify(&MultiplayerListener::OnObjectDestroyed, id);
}

void MultiplayerClient::Handle(const rooms::Notice& notice) {
    // The type held picks the Take overload; one that arrives in a From goes on through the sender
    // lookup to TakeFrom, joins excepted.
    std::visit([this](const auto& held) { Take(held); }, notice);
}

}  // namespace services

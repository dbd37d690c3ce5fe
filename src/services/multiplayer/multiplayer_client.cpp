/*
 * Runs the connection and the room state from Pump: dial if due, send, receive, then run the steps
 * waiting in inbox_. Server notices and local answers share that queue, so listeners hear both in
 * one order. When a connection ends by itself, link_ goes at once but state_ changes only when the
 * queued closing steps run, so code that sends tests link_ too. Property writes are queued ahead
 * of events, new objects and leaves, which therefore never overtake them.
 */
#include "services/multiplayer/multiplayer_client.h"

#include <algorithm>
#include <utility>

#include "protocol/server_url.h"
#include "protocol/wire.h"
#include "services/multiplayer/link.h"
#include "services/multiplayer/notify.h"

namespace services {
namespace {

namespace rooms = protocol::rooms;

constexpr double kSendIntervalSeconds = 1.0 / MultiplayerClient::kSendRate;
constexpr double kDialIntervalSeconds = 1;
constexpr std::string_view kUnnamedRegion = "auto";

/// Room names are typed by players, and the server would close a connection that sent one of these.
bool NamesUnsendableRoom(const rooms::WayIn& way) {
    // A random join carries no room name, so it passes. The length limit counts bytes, not
    // characters.
    const auto* create = std::get_if<rooms::CreateRoom>(&way);
    const auto* join = std::get_if<rooms::JoinRoom>(&way);
    if (!create && !join) return false;
    const std::string& name = create ? create->name : join->name;
    return name.size() > rooms::kMaxTextBytes || !protocol::IsUtf8(name);
}

}  // namespace

MultiplayerClient::MultiplayerClient(engine::Network& network)
    : network_(network), localPlayer_(std::make_shared<Player>()) {
    localPlayer_->isLocal_ = true;
}

// Defined here because the header only declares Link, and unique_ptr needs the whole type to
// delete it.
MultiplayerClient::~MultiplayerClient() = default;

void MultiplayerClient::AddListener(MultiplayerListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void MultiplayerClient::RemoveListener(MultiplayerListener& listener) {
    // The slot is nulled, not erased, because Notify may be walking the list by index. Pump erases
    // the nulls before its own callbacks start.
    std::replace(listeners_.begin(), listeners_.end(), &listener, static_cast<MultiplayerListener*>(nullptr));
}

void MultiplayerClient::Pump(double now) {
    now_ = now;
    std::erase(listeners_, nullptr);
    // A failed dial leaves the state at Connecting until its closing steps have run; closeQueued_
    // stops a second dial before OnDisconnected is out.
    if (state_ == State::Connecting && !link_ && !closeQueued_ && now_ >= nextDialAt_) Dial();

    // Sending comes before the callbacks, so that a packet holds whole frames.
    if (link_ && now_ >= nextSendAt_) Send();
    if (link_) Receive();
    Dispatch();
}

void MultiplayerClient::Dial() {
    nextDialAt_ = now_ + kDialIntervalSeconds;
    region_ = settings_.fixedRegion.empty() ? kUnnamedRegion : settings_.fixedRegion;
    link_ = std::make_unique<Link>(network_, protocol::ServiceUrl(settings_.nameServer, rooms::kPath), settings_.appId);
}

// With a beat of 0.05 s, a send due at 10.00 and made at 10.01 sets the next to 10.05. Made at
// 10.50 after a stall, it sets 10.525, so missed sends are not repeated.
void MultiplayerClient::Send() {
    // The beat is kept through uneven frames, but a stall is not made up for.
    nextSendAt_ = std::max(nextSendAt_ + kSendIntervalSeconds, now_ + kSendIntervalSeconds / 2);
    if (inRoom()) {
        QueueWrites();
        Notify(&MultiplayerListener::OnSendTick);
    }
    // Tested again because an OnSendTick callback may have called Disconnect, which destroys the
    // link.
    if (link_) link_->Flush(now_);
}

void MultiplayerClient::Receive() {
    for (rooms::Notice& notice : link_->Receive(now_)) {
        inbox_.push_back([this, notice = std::move(notice)] { Handle(notice); });
    }
    // Notices that came before the end are already in the inbox, so listeners get them ahead of
    // the closing steps.
    if (!link_->ended()) return;
    engine::Log("Multiplayer connection ended: {}", *link_->ended());
    CloseLink();
}

void MultiplayerClient::Dispatch() {
    // Answers to requests made in these callbacks wait for the next frame, so a retry loop cannot hang this one.
    for (std::size_t due = inbox_.size(); due > 0 && !dispatchHeld_; --due) {
        // Taken off the queue before it runs, because a step may itself put another at the front.
        const std::function<void()> step = std::move(inbox_.front());
        inbox_.pop_front();
        step();
    }
}

void MultiplayerClient::Connect() {
    if (state_ == State::Offline) state_ = State::Connecting;
    if (state_ == State::Closing) connectAfterClosing_ = true;
}

void MultiplayerClient::Disconnect() {
    connectAfterClosing_ = false;
    // Relies on the order of State: only Offline and Closing compare this low.
    if (state_ <= State::Closing) return;
    if (link_) {
        if (inRoom()) QueueWrites();
        link_->Flush(now_);
    }
    // If the link ended by itself, its closing steps are already queued, and a second pair would
    // give OnDisconnected twice.
    if (!closeQueued_) CloseLink();
    state_ = State::Closing;
}

void MultiplayerClient::CloseLink() {
    link_.reset();
    closeQueued_ = true;
    inbox_.push_back([this] {
        state_ = State::Closing;
        // The player list, not the state, tells whether OnLeftRoom is still owed. After LeaveRoom
        // and then Disconnect, the leave step finds Closing and does nothing, so the callback
        // comes once, from here.
        if (room_.players().empty()) return;
        ClearRoom();
        Notify(&MultiplayerListener::OnLeftRoom);
    });
    inbox_.push_back([this] {
        closeQueued_ = false;
        unansweredLeaves_ = 0;
        // Set before the callback, so that a Connect made inside OnDisconnected finds Offline and
        // takes effect.
        state_ = std::exchange(connectAfterClosing_, false) ? State::Connecting : State::Offline;
        Notify(&MultiplayerListener::OnDisconnected);
    });
}

int MultiplayerClient::ping() const {
    return link_ && isConnected() ? link_->pingMilliseconds() : 0;
}

void MultiplayerClient::JoinLobby() {
    inbox_.push_back([this] { Notify(&MultiplayerListener::OnJoinedLobby); });
}

void MultiplayerClient::ListRooms(const std::string& lobby, const std::string& filter) {
    if (link_ && isConnected()) return link_->Queue(rooms::ListRooms{lobby, filter});
    inbox_.push_back([this] { Take(rooms::RoomList{}); });
}

void MultiplayerClient::CreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby) {
    Enter(rooms::CreateRoom{name, lobby, options});
}

void MultiplayerClient::JoinRoom(const std::string& name) {
    Enter(rooms::JoinRoom{name});
}

void MultiplayerClient::JoinRandomRoom(const std::string& lobby, const std::string& filter, int maxPlayers) {
    Enter(rooms::JoinRandomRoom{lobby, filter, maxPlayers});
}

// The answer to a request that cannot be sent is queued with its own copy of the way in, since
// pendingWay_ may belong to another request that is still running.
void MultiplayerClient::Enter(rooms::WayIn way) {
    if (state_ == State::Entering && way == pendingWay_) return;
    const bool allowed = link_ && state_ == State::Idle;
    if (!allowed || NamesUnsendableRoom(way)) {
        const Refusal reason = allowed ? Refusal::BadRequest : Refusal::NotAllowed;
        inbox_.push_back([this, way, reason] { ReportRefusal(way, reason); });
        return;
    }
    state_ = State::Entering;
    pendingWay_ = std::move(way);
    // The whole profile goes with the request, so writes gathered earlier need not be sent again.
    localPlayer_->unsent_ = {};
    link_->Queue(rooms::Enter{pendingWay_, localPlayer_->profile_});
}

// The state is Idle at once, so a new join may follow directly. For join A, abandon, join B, the
// count is 1 when A's answer is handled, which drops it; Left brings it to 0, and B's answer is
// taken.
void MultiplayerClient::AbandonJoin() {
    if (state_ != State::Entering) return;
    QueueLeave();
    state_ = State::Idle;
}

void MultiplayerClient::LeaveRoom() {
    if (!inRoom()) return;
    QueueWrites();
    QueueLeave();
    // The room stays filled until the queued step, but inRoom() is now false, so room notices
    // still in the inbox are dropped.
    state_ = State::Leaving;
    inbox_.push_back([this] {
        if (state_ != State::Leaving) return;
        state_ = State::Idle;
        ClearRoom();
        Notify(&MultiplayerListener::OnLeftRoom);
    });
    inbox_.push_back([this] {
        if (isConnected()) Notify(&MultiplayerListener::OnConnectedToMaster);
    });
}

void MultiplayerClient::QueueLeave() {
    ++unansweredLeaves_;
    Queue(rooms::Leave{});
}

void MultiplayerClient::QueueWrites() {
    if (!localPlayer_->unsent_.empty()) Queue(rooms::SetPlayerProperties{std::exchange(localPlayer_->unsent_, {})});
    if (const auto change = room_.TakeUnsent()) Queue(*change);
}

void MultiplayerClient::Queue(const rooms::Request& request) {
    if (link_) link_->Queue(request);
}

void MultiplayerClient::ClearRoom() {
    // Also discards unsent and unconfirmed writes. The local Player object survives with its
    // profile, ready for the next join.
    room_ = {};
    localPlayer_->actorNumber_ = 0;
    localPlayer_->isMasterClient_ = false;
}

void MultiplayerClient::RaiseEvent(std::uint8_t code, const PropertyTable& payload, Receivers receivers, bool cached) {
    if (!inRoom()) return;
    QueueWrites();
    Queue(rooms::RaiseEvent{{code, payload}, receivers, cached});
}

std::optional<ObjectId> MultiplayerClient::CreateObject(const std::string& templateName,
                                                        const rooms::Vector& position) {
    const Actor owner = localPlayer_->actorNumber();
    if (!inRoom() || room_.CountObjects(owner) >= rooms::kMaxObjectsPerPlayer) return std::nullopt;
    // The serial is not reset between rooms. Actor 3's first object becomes {3, 1}, and only the 1
    // is sent: receivers add the sender's number themselves.
    const ObjectId id{owner, ++lastObjectSerial_};
    room_.objects_.push_back({id, templateName, position});
    QueueWrites();
    Queue(rooms::Object{id.serial, templateName, position});
    return id;
}

void MultiplayerClient::DestroyObject(ObjectId id) {
    if (!Owns(id)) return;
    room_.RemoveObject(id);
    Queue(rooms::DestroyObject{id.serial});
}

void MultiplayerClient::SendObjectState(ObjectId id, std::vector<PropertyValue> values) {
    if (link_ && Owns(id)) Queue(rooms::ObjectState{id.serial, link_->serverTime(now_), std::move(values)});
}

bool MultiplayerClient::Owns(ObjectId id) const {
    return inRoom() && id.owner == localPlayer_->actorNumber() && room_.HasObject(id);
}

}  // namespace services

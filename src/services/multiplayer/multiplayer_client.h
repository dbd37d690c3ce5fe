#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/multiplayer/listener.h"
#include "services/multiplayer/room.h"

namespace engine {
class Network;
}

namespace services {

class Link;

struct MultiplayerSettings {
    std::string appId;
    std::string nameServer;   ///< The server's base address, ws:// or wss://.
    std::string fixedRegion;  ///< May be empty.
};

/// The game's side of the rooms service. It is used from one thread, and nothing happens between calls of Pump.
/// A request that makes no sense in the present state is dropped, unless its comment names an answer.
class MultiplayerClient {
public:
    /// Sends a second: the rate of object states, and at which writes and requests are gathered.
    static constexpr int kSendRate = 20;

    /// The network must outlive the client.
    explicit MultiplayerClient(engine::Network& network);
    ~MultiplayerClient();

    /// Sends what is due and runs the callbacks. Call it once a frame with the real time in seconds.
    void Pump(double now);

    /// A listener added during a callback misses that one and gets the next. Remove it before destroying it.
    void AddListener(MultiplayerListener& listener);
    void RemoveListener(MultiplayerListener& listener);

    /// While set, all that arrives waits unseen, in order, from the end of the current callback on. Sending goes on.
    void setDispatchHeld(bool held) { dispatchHeld_ = held; }

    /// Used by the next connect.
    MultiplayerSettings& settings() { return settings_; }

    /// Gives OnConnectedToMaster or OnDisconnected. An attempt soon after the last one waits its turn.
    void Connect();
    void Disconnect();
    bool isConnected() const { return state_ >= State::Idle; }

    /// Connected, and not on the way into or out of a room.
    bool isConnectedAndReady() const { return state_ == State::Idle || state_ == State::InRoom; }
    bool inRoom() const { return state_ == State::InRoom; }

    /// The round trip to the server in milliseconds; 0 while not connected.
    int ping() const;
    const std::string& region() const { return region_; }

    /// The default lobby holds no rooms, so this always gives OnJoinedLobby.
    void JoinLobby();

    /// Gives one OnRoomListUpdate, which is empty while not connected.
    void ListRooms(const std::string& lobby, const std::string& filter);

    /// Each gives OnJoinedRoom or its own failure callback, except the duplicate of a pending request.
    void CreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby);
    void JoinRoom(const std::string& name);
    void JoinRandomRoom(const std::string& lobby, const std::string& filter, int maxPlayers);

    /// Gives up the pending create or join: it has no callback, and if it succeeds the room is left again.
    void AbandonJoin();

    /// Gives OnLeftRoom, then OnConnectedToMaster. Nothing more is heard from the room.
    void LeaveRoom();

    /// Exists also while not connected; its nick name and properties travel with every join.
    Player& localPlayer() { return *localPlayer_; }
    Room& room() { return room_; }
    bool isMasterClient() const { return localPlayer_->isMasterClient(); }

    /// Never overtakes the property writes made before it.
    void RaiseEvent(std::uint8_t code, const PropertyTable& payload, Receivers receivers, bool cached);

    /// Announces an object to the others, late joiners included, until it is destroyed or the local player leaves.
    /// None outside a room, and when the player has as many objects as it may.
    std::optional<ObjectId> CreateObject(const std::string& templateName, const PropertyVector& position);
    void DestroyObject(ObjectId id);
    void SendObjectState(ObjectId id, std::vector<PropertyValue> values);

private:
    /// Closing and Leaving last until their callbacks, so that the state never runs ahead of the listeners.
    enum class State { Offline, Closing, Connecting, Idle, Entering, InRoom, Leaving };

    template <class What>
    using From = protocol::rooms::From<What>;

    void Dial();
    void Send();
    void Receive();
    void Dispatch();
    void Enter(protocol::rooms::WayIn way);
    void Queue(const protocol::rooms::Request& request);
    void QueueWrites();
    void QueueLeave();
    void CloseLink();
    void ClearRoom();
    PlayerRef AddPlayer(const From<protocol::rooms::Profile>& member);
    void ReportRefusal(const protocol::rooms::WayIn& way, Refusal reason);
    bool Owns(ObjectId id) const;

    template <class... Parameters, class... Arguments>
    void Notify(void (MultiplayerListener::*callback)(Parameters...), const Arguments&... arguments);

    // What the server said, in multiplayer_notices.cpp.
    void Handle(const protocol::rooms::Notice& notice);
    void Take(const protocol::rooms::Welcome&);
    void Take(const protocol::rooms::Pong&) {}
    void Take(const protocol::rooms::RoomList& list);
    void Take(const protocol::rooms::Entered& entered);
    void Take(const protocol::rooms::Refused& refused);
    void Take(const protocol::rooms::Left&);
    template <class What>
    void Take(const From<What>& notice);
    void Take(const From<protocol::rooms::Profile>& join);
    void TakeFrom(const PlayerRef& player, const protocol::rooms::Leave&);
    void TakeFrom(const PlayerRef& player, const protocol::rooms::SetPlayerProperties& write);
    void TakeFrom(const PlayerRef& player, const protocol::rooms::RoomChange& change);
    void TakeFrom(const PlayerRef& player, const protocol::rooms::Event& event);
    void TakeFrom(const PlayerRef& player, const protocol::rooms::Object& object);
    void TakeFrom(const PlayerRef& player, const protocol::rooms::ObjectState& state);
    void TakeFrom(const PlayerRef& player, const protocol::rooms::DestroyObject& destroy);

    engine::Network& network_;
    MultiplayerSettings settings_;
    std::string region_;
    std::unique_ptr<Link> link_;
    State state_ = State::Offline;
    bool closeQueued_ = false;  ///< The link is gone, and the callbacks that say so are still in the inbox.
    bool connectAfterClosing_ = false;

    double now_ = 0;
    double nextSendAt_ = 0;
    double nextDialAt_ = 0;

    std::vector<MultiplayerListener*> listeners_;  ///< Null where one was removed, until the next Pump.
    std::deque<std::function<void()>> inbox_;      ///< Notices and local answers, in the one order of the callbacks.
    bool dispatchHeld_ = false;

    PlayerRef localPlayer_;
    Room room_;
    protocol::rooms::WayIn pendingWay_;
    int unansweredLeaves_ = 0;  ///< While above 0, what arrives is about a room that has been given up.
    std::int32_t lastObjectSerial_ = 0;
};

}  // namespace services

#pragma once

#include <string_view>
#include <vector>

#include "services/multiplayer/room.h"

namespace services {

struct RoomEvent {
    std::uint8_t code = 0;
    PropertyTable payload;  ///< Whatever its sender chose to write.
    Actor sender = 0;       ///< As the server knows it.
};

/// The callbacks of MultiplayerClient. They come from its Pump, never from inside the call that asked, and may make
/// requests of their own.
class MultiplayerListener {
public:
    /// While false, callbacks pass this listener by.
    virtual bool listening() const { return true; }

    /// The client is connected and in no room: after a connect, and again after every leave.
    virtual void OnConnectedToMaster() {}

    /// A connect failed or the connection ended. Inside a room OnLeftRoom comes first.
    virtual void OnDisconnected() {}

    /// The server does not accept this version of the game. OnDisconnected follows.
    virtual void OnCustomAuthenticationFailed() {}

    virtual void OnJoinedLobby() {}
    virtual void OnRoomListUpdate(const std::vector<RoomInfo>& /*roomList*/) {}

    /// OnJoinedRoom follows.
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnCreateRoomFailed(Refusal /*code*/, std::string_view /*message*/) {}
    virtual void OnJoinRoomFailed(Refusal /*code*/, std::string_view /*message*/) {}
    virtual void OnJoinRandomFailed(Refusal /*code*/, std::string_view /*message*/) {}

    /// The player list and the master client have already changed.
    virtual void OnPlayerEnteredRoom(const PlayerRef& /*player*/) {}
    virtual void OnPlayerLeftRoom(const PlayerRef& /*player*/) {}

    /// Another member wrote its own properties.
    virtual void OnPlayerChanged(const PlayerRef& /*player*/) {}

    /// Another member wrote the room's properties or its open flag.
    virtual void OnRoomChanged() {}
    virtual void OnEvent(const RoomEvent& /*event*/) {}

    /// Only for the objects of others. Those made before a listener came are in Room::objects.
    virtual void OnObjectCreated(const NetworkObject& /*object*/) {}
    virtual void OnObjectDestroyed(ObjectId /*id*/) {}
    virtual void OnObjectState(ObjectId /*id*/, const std::vector<PropertyValue>& /*values*/, float /*lagSeconds*/) {}

    /// Comes in a room just before every send, also while dispatch is held: the moment for SendObjectState.
    virtual void OnSendTick() {}

protected:
    ~MultiplayerListener() = default;
};

}  // namespace services

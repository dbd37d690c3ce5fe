#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/rooms/messages.h"

namespace services {

using protocol::rooms::Actor;
using protocol::rooms::Receivers;
using protocol::rooms::Refusal;
using protocol::rooms::RoomInfo;
using protocol::rooms::RoomOptions;
using PropertyTable = protocol::rooms::Table;
using PropertyValue = protocol::rooms::Value;
using PropertyVector = protocol::rooms::Vector;

/// One player of a room, or the local player outside one. Its properties stay readable after it has left.
class Player {
public:
    /// 0 for the local player outside a room.
    Actor actorNumber() const { return actorNumber_; }
    bool isLocal() const { return isLocal_; }
    bool isMasterClient() const { return isMasterClient_; }
    const std::string& nickName() const { return profile_.nickName; }
    const PropertyTable& properties() const { return profile_.properties; }

    /// The others see the name from the next join on. One too long for the wire is cut.
    void setNickName(std::string_view nickName);

    /// Shows here at once. Only the local player's writes reach the others.
    void SetProperty(std::string_view key, const PropertyValue& value);

private:
    friend class MultiplayerClient;
    friend class Room;

    Actor actorNumber_ = 0;
    bool isLocal_ = false;
    bool isMasterClient_ = false;
    protocol::rooms::Profile profile_;
    PropertyTable unsent_;
};

using PlayerRef = std::shared_ptr<Player>;

/// The number and the nick name, for logs.
std::string ToString(const Player& player);

struct ObjectId {
    Actor owner = 0;
    std::int32_t serial = 0;

    bool operator==(const ObjectId&) const = default;
};

/// An object that one player owns and streams, and of which the others show copies.
struct NetworkObject {
    ObjectId id;
    std::string templateName;  ///< Chosen by its owner: check it before loading anything.
    PropertyVector position{};
};

/// The client's view of its room. Outside a room it has no name, players or properties, and writes are dropped.
class Room {
public:
    const std::string& name() const { return info_.name; }
    int maxPlayers() const { return info_.maxPlayers; }
    const PropertyTable& properties() const { return info_.properties; }
    bool isOpen() const { return isOpen_; }

    /// In the order of their joins, which is the same on every client. The first is the master client.
    const std::vector<PlayerRef>& players() const { return players_; }
    PlayerRef FindPlayer(Actor actor) const;

    /// Everybody's, the local player's included.
    const std::vector<NetworkObject>& objects() const { return objects_; }

    /// These show here at once and reach the others with the next send.
    void SetProperty(std::string_view key, const PropertyValue& value);
    void setIsOpen(bool isOpen);

private:
    friend class MultiplayerClient;
    using Change = protocol::rooms::RoomChange;

    void Add(PlayerRef player);
    void Remove(const PlayerRef& player);
    std::size_t CountObjects(Actor owner) const;
    bool HasObject(ObjectId id) const;
    bool RemoveObject(ObjectId id);

    /// The writes made since the last call, if there were any. They count as on their way from then on.
    std::optional<Change> TakeUnsent();

    /// Takes a change in the server's order. Local writes that the server has yet to order stay on top of it, so that
    /// nothing rolls them back and all members still end with the same values.
    void Receive(const Change& change, bool isOwn);
    void Show(const Change& change);

    RoomInfo info_;
    bool isOpen_ = false;
    std::vector<PlayerRef> players_;
    std::vector<NetworkObject> objects_;
    Change unsent_;
    std::deque<Change> onTheirWay_;
};

}  // namespace services

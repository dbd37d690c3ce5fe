#pragma once

#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "protocol/rooms/messages.h"
#include "server/endpoint.h"
#include "server/rooms/filter.h"
#include "server/rooms/room.h"

namespace server::rooms {

/// Owns the rooms, and finds or makes the one that a player asks for. Players are known by their address groups and
/// blocks, since every room is shared by all, and neither may hold more than its share.
class Directory {
public:
    /// Few enough that a list of them all fits a connection's send queue.
    static constexpr std::size_t kMaxRooms = 1000;

    /// The rooms that one address group may have made and not yet left empty. Twenty groups are needed to take them
    /// all, and a household or a shared address rarely keeps more than a handful open. A block of groups may hold
    /// kBlockShareInGroups times as many.
    static constexpr std::size_t kRoomsPerGroup = kMaxRooms / 20;

    /// A room that has a place for one more, or why there is none.
    using Outcome = std::variant<Room*, protocol::rooms::Refusal>;

    explicit Directory(std::size_t roomsPerGroup = kRoomsPerGroup);

    Outcome Find(const protocol::rooms::CreateRoom& request, const Holder& holder);
    Outcome Find(const protocol::rooms::JoinRoom& request, const Holder& holder);

    /// The oldest room that fits, so that rooms fill one after the other.
    Outcome Find(const protocol::rooms::JoinRandomRoom& request, const Holder& holder);

    /// The lobby's open rooms with a free place, oldest first, as a packet of its own. Everybody who asks the same
    /// before the rooms change gets the same bytes.
    SharedMessage ListPacket(const protocol::rooms::ListRooms& request);

    /// Call it after anything that may change a list: a join, a leave or a write to a room.
    void Changed() { listings_.clear(); }

    /// Call it after every leave. The room may be gone afterwards.
    void RemoveIfAbandoned(Room& room);

private:
    struct Entry {
        Room room;
        std::optional<std::string> lobby;
        Holder holder;  ///< Who made it, which it counts against for as long as it exists.

        bool IsOffered(const std::string& inLobby, const Filter& filter) const;
    };

    Room& Add(Room room, std::optional<std::string> lobby, Holder holder);
    std::string UnusedName();
    protocol::rooms::RoomList List(const protocol::rooms::ListRooms& request) const;

    std::list<Entry> entries_;
    std::unordered_map<std::string, std::list<Entry>::iterator> byName_;
    std::unordered_map<std::string, std::size_t> roomsHeld_;  ///< By address group; a group that holds none is absent.
    std::unordered_map<std::string, std::size_t> roomsHeldByBlock_;  ///< The same by block.
    std::unordered_map<std::string, SharedMessage> listings_;        ///< By lobby and filter.
    std::size_t roomsPerGroup_;
    std::size_t roomsPerBlock_;
    unsigned lastNameNumber_ = 100;
};

}  // namespace server::rooms

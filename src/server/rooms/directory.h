#pragma once

#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "protocol/rooms/messages.h"
#include "server/rooms/filter.h"
#include "server/rooms/room.h"

namespace server::rooms {

/// Owns the rooms, and finds or makes the one that a player asks for.
class Directory {
public:
    /// Few enough that a list of them all fits a connection's send queue.
    static constexpr std::size_t kMaxRooms = 1000;

    /// A room that has a place for one more, or why there is none.
    using Outcome = std::variant<Room*, protocol::rooms::Refusal>;

    Directory();

    Outcome Find(const protocol::rooms::CreateRoom& request);
    Outcome Find(const protocol::rooms::JoinRoom& request);

    /// The oldest room that fits, so that rooms fill one after the other.
    Outcome Find(const protocol::rooms::JoinRandomRoom& request);

    /// The lobby's open rooms with a free place, oldest first.
    protocol::rooms::RoomList List(const protocol::rooms::ListRooms& request) const;

    /// Call it after every leave. The room may be gone afterwards.
    void RemoveIfAbandoned(Room& room);

private:
    struct Entry {
        Room room;
        std::optional<std::string> lobby;

        bool IsOffered(const std::string& inLobby, const Filter& filter) const;
    };

    Room& Add(Room room, std::optional<std::string> lobby);
    std::string UnusedName();

    std::list<Entry> entries_;
    std::unordered_map<std::string, std::list<Entry>::iterator> byName_;
    unsigned lastNameNumber_ = 100;
};

}  // namespace server::rooms

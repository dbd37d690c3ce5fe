#include "server/rooms/directory.h"

namespace server::rooms {

using namespace protocol::rooms;

constexpr std::int32_t kWorldPlayers = 5;

Directory::Directory() {
    Add(Room(std::string(kWorldRoom), {.maxPlayers = kWorldPlayers}, /*permanent=*/true), std::nullopt);
}

Room& Directory::Add(Room room, std::optional<std::string> lobby) {
    const auto entry = entries_.insert(entries_.end(), {std::move(room), std::move(lobby)});
    byName_.emplace(entry->room.name(), entry);
    return entry->room;
}

std::string Directory::UnusedName() {
    std::string name;
    do {
        name = "#" + std::to_string(++lastNameNumber_);
    } while (byName_.contains(name));
    return name;
}

Directory::Outcome Directory::Find(const CreateRoom& request) {
    const RoomOptions& options = request.options;
    if (options.maxPlayers < 0 || options.maxPlayers > kMaxPlayersPerRoom ||
        options.listedProperties.size() > kMaxListedProperties) {
        return Refusal::BadRequest;
    }
    if (byName_.contains(request.name)) return Refusal::NameTaken;
    if (entries_.size() >= kMaxRooms) return Refusal::ServerFull;
    return &Add(Room(request.name.empty() ? UnusedName() : request.name, options, /*permanent=*/false), request.lobby);
}

Directory::Outcome Directory::Find(const JoinRoom& request) {
    const auto found = byName_.find(request.name);
    if (found == byName_.end()) return Refusal::NoSuchRoom;
    Room& room = found->second->room;
    if (const auto refusal = room.WhyNotJoinable()) return *refusal;
    return &room;
}

Directory::Outcome Directory::Find(const JoinRandomRoom& request) {
    const std::optional<Filter> filter = Filter::Parse(request.filter);
    if (!filter) return Refusal::BadRequest;
    for (Entry& entry : entries_) {
        const bool limitFits = request.maxPlayers == 0 || request.maxPlayers == entry.room.listing().maxPlayers;
        if (limitFits && entry.IsOffered(request.lobby, *filter)) return &entry.room;
    }
    return Refusal::NoMatch;
}

RoomList Directory::List(const ListRooms& request) const {
    RoomList list;
    const std::optional<Filter> filter = Filter::Parse(request.filter);
    if (!filter) return list;
    for (const Entry& entry : entries_) {
        if (entry.IsOffered(request.lobby, *filter)) list.rooms.push_back(entry.room.listing());
    }
    return list;
}

bool Directory::Entry::IsOffered(const std::string& inLobby, const Filter& filter) const {
    return lobby == inLobby && !room.WhyNotJoinable() && filter.Matches(room.listing().properties);
}

void Directory::RemoveIfAbandoned(Room& room) {
    if (!room.empty() || room.permanent()) return;
    const auto found = byName_.find(room.name());
    entries_.erase(found->second);
    byName_.erase(found);
}

}  // namespace server::rooms

/*
 * Keeps the rooms in a list ordered by age, with an index by name and counts of the rooms that
 * each group and block holds. Add and RemoveIfAbandoned change these together and drop the cached
 * listings. The Find overloads return a pointer into the list or a refusal, and they seat nobody:
 * a room just made stays empty until its maker joins. ListPacket encodes a list once and hands out
 * the same bytes until Changed clears them.
 */
#include "server/rooms/directory.h"

#include <algorithm>

#include "protocol/names.h"
#include "protocol/rooms/codec.h"

namespace server::rooms {

using namespace protocol::rooms;

constexpr std::int32_t kWorldPlayers = 5;

/// Each listing is at most a list of every room, and the filters that anybody may send are many.
constexpr std::size_t kMaxListings = 16;

// The minimum is taken before the multiplication, so a huge roomsPerGroup cannot overflow the
// product. The world room belongs to no lobby and counts against no holder, but it does take one
// of the kMaxRooms entries.
Directory::Directory(std::size_t roomsPerGroup)
    : roomsPerGroup_(roomsPerGroup), roomsPerBlock_(std::min(roomsPerGroup, kMaxRooms) * kBlockShareInGroups) {
    Add(Room(std::string(kWorldRoom), {.maxPlayers = kWorldPlayers}, /*permanent=*/true), std::nullopt, {});
}

// The index can keep list iterators because adding or erasing other entries leaves them valid. The
// name is read from the stored entry, since the parameter has been moved from by then.
Room& Directory::Add(Room room, std::optional<std::string> lobby, Holder holder) {
    if (!room.permanent()) {
        ++roomsHeld_[holder.group];
        ++roomsHeldByBlock_[holder.block];
    }
    const auto entry = entries_.insert(entries_.end(), {std::move(room), std::move(lobby), std::move(holder)});
    byName_.emplace(entry->room.name(), entry);
    Changed();
    return entry->room;
}

// The first name tried is "#101". If a player has already taken that one, the loop goes on to
// "#102".
std::string Directory::UnusedName() {
    std::string name;
    do {
        name = "#" + std::to_string(++lastNameNumber_);
    } while (byName_.contains(name));
    return name;
}

Directory::Outcome Directory::Find(const CreateRoom& request, const Holder& holder) {
    const RoomOptions& options = request.options;
    if (options.maxPlayers < 0 || options.maxPlayers > kMaxPlayersPerRoom ||
        options.listedProperties.size() > kMaxListedProperties) {
        return Refusal::BadRequest;
    }
    // A room whose name shows nothing, or hides a character that draws nothing, could not be told from another in any
    // list. The name is refused as it comes, since the game has taken such characters off its ends.
    if (!request.name.empty() && protocol::HoldsInvisibleCharacter(request.name)) return Refusal::BlankName;
    if (byName_.contains(request.name)) return Refusal::NameTaken;
    // Looked up with find, since operator[] would leave a zero count behind for a holder who is
    // then refused.
    const auto held = roomsHeld_.find(holder.group);
    const auto heldByBlock = roomsHeldByBlock_.find(holder.block);
    if (entries_.size() >= kMaxRooms || (held != roomsHeld_.end() && held->second >= roomsPerGroup_) ||
        (heldByBlock != roomsHeldByBlock_.end() && heldByBlock->second >= roomsPerBlock_)) {
        return Refusal::ServerFull;
    }
    return &Add(Room(request.name.empty() ? UnusedName() : request.name, options, /*permanent=*/false), request.lobby,
                holder);
}

// The lobby plays no part here, so a room that no list offers can still be joined by its name.
Directory::Outcome Directory::Find(const JoinRoom& request, const Holder& holder) {
    const auto found = byName_.find(request.name);
    if (found == byName_.end()) return Refusal::NoSuchRoom;
    Room& room = found->second->room;
    if (const auto refusal = room.WhyNotJoinableFrom(holder)) return *refusal;
    return &room;
}

Directory::Outcome Directory::Find(const JoinRandomRoom& request, const Holder& holder) {
    const std::optional<Filter> filter = Filter::Parse(request.filter);
    if (!filter) return Refusal::BadRequest;
    for (Entry& entry : entries_) {
        // A request for 0 players accepts any limit, while one for 4 accepts only rooms whose
        // limit is exactly 4.
        const bool limitFits = request.maxPlayers == 0 || request.maxPlayers == entry.room.listing().maxPlayers;
        if (limitFits && entry.IsOffered(request.lobby, *filter) && !entry.room.WhyNotJoinableFrom(holder)) {
            return &entry.room;
        }
    }
    return Refusal::NoMatch;
}

SharedMessage Directory::ListPacket(const ListRooms& request) {
    // The separator keeps lobby "a" with filter "bc" apart from lobby "ab" with filter "c".
    std::string key = request.lobby + '\0' + request.filter;
    if (const auto made = listings_.find(key); made != listings_.end()) return made->second;
    if (listings_.size() == kMaxListings) listings_.clear();
    Packet packet;
    packet.Add(Encode(Notice(List(request))));
    return listings_[std::move(key)] = std::make_shared<const std::string>(packet.Take());
}

RoomList Directory::List(const ListRooms& request) const {
    RoomList list;
    const std::optional<Filter> filter = Filter::Parse(request.filter);
    // A filter that does not parse gives an empty list here, where a random join is refused with
    // BadRequest.
    if (!filter) return list;
    for (const Entry& entry : entries_) {
        if (entry.IsOffered(request.lobby, *filter)) list.rooms.push_back(entry.room.listing());
    }
    return list;
}

// A room without a lobby equals no lobby name, not even an empty one, so it is never offered. The
// check takes no holder, which lets one cached list serve everybody.
bool Directory::Entry::IsOffered(const std::string& inLobby, const Filter& filter) const {
    return lobby == inLobby && !room.WhyNotJoinable() && filter.Matches(room.listing().properties);
}

void Directory::RemoveIfAbandoned(Room& room) {
    if (!room.empty() || room.permanent()) return;
    const auto found = byName_.find(room.name());
    // This refers into the entry, so both counts must be lowered before the entry is erased. After
    // that the room parameter dangles too, which is why the index is erased by iterator and not by
    // name.
    const Holder& holder = found->second->holder;
    if (const auto held = roomsHeld_.find(holder.group); --held->second == 0) roomsHeld_.erase(held);
    if (const auto held = roomsHeldByBlock_.find(holder.block); --held->second == 0) roomsHeldByBlock_.erase(held);
    entries_.erase(found->second);
    byName_.erase(found);
    Changed();
}

}  // namespace server::rooms

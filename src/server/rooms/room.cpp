/*
 * Keeps what the members of one room share and turns their requests into notices for one another.
 * Join checks nothing itself, so WhyNotJoinableFrom has to be asked first. After that, the Take
 * overloads check a request, change the shared state where there is any to change, and hand the
 * result to Tell, which posts it to the receivers' mailboxes. Room properties, objects and cached
 * events are kept so that Join can bring a newcomer up to date.
 */
#include "server/rooms/room.h"

#include <algorithm>
#include <limits>

namespace server::rooms {

using namespace protocol::rooms;

namespace {

/// The groups of one block may hold more of a permanent room between them than one group, but leave a group's share
/// to the others where they can, so that a household from elsewhere still gets in together: three of the world's five.
std::size_t PermanentPlacesPerBlock(std::size_t places) {
    // Capped at the places there are, since the subtraction below is unsigned and would wrap for a
    // room of one place.
    const std::size_t leftForOthers = std::min(places, Room::kPermanentPlacesPerGroup);
    // The outer max gives a block at least what one group may have: of 3 places, 3 - 2 leaves 1,
    // and the result is still 2.
    return std::max(Room::kPermanentPlacesPerGroup,
                    std::min(kBlockShareInGroups * Room::kPermanentPlacesPerGroup, places - leftForOthers));
}

}  // namespace

Room::Room(std::string name, RoomOptions options, bool permanent)
    : name_(std::move(name)), options_(std::move(options)), permanent_(permanent) {
    RefreshListing();
}

// Serials are compared within one member's objects, so two members may use the same serial.
bool Room::Member::Owns(std::int32_t serial) const {
    return std::any_of(objects.begin(), objects.end(), [&](const Object& object) { return object.serial == serial; });
}

// The mailbox must belong to a member, as the search has no answer for a stranger. The reference
// holds until members_ next grows or shrinks.
Room::Member& Room::MemberOf(const Mailbox& mailbox) {
    return *std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.mailbox == &mailbox; });
}

// The notice is encoded once, and all receivers get the same bytes. The sender is recognised by
// its address, so it must be the element of members_ itself and not a copy. MasterClient means the
// front member, even when that is the sender.
template <class What>
void Room::Tell(Receivers receivers, const Member& sender, What what) {
    const std::string notice = Encode(Notice(From<What>{sender.actor, std::move(what)}));
    if (receivers == Receivers::MasterClient) return members_.front().mailbox->PostEncoded(notice);
    for (const Member& member : members_) {
        if (receivers == Receivers::All || &member != &sender) member.mailbox->PostEncoded(notice);
    }
}

std::optional<Refusal> Room::WhyNotJoinable() const {
    // A maxPlayers of 0 sets no limit of the room's own, so the general one applies.
    const std::size_t places = options_.maxPlayers > 0 ? options_.maxPlayers : kMaxPlayersPerRoom;
    if (!isOpen_) return Refusal::RoomClosed;
    if (members_.size() >= places) return Refusal::RoomFull;
    return std::nullopt;
}

std::optional<Refusal> Room::WhyNotJoinableFrom(const Holder& holder) const {
    if (const auto refusal = WhyNotJoinable()) return refusal;
    if (!permanent_) return std::nullopt;
    const auto fromGroup = [&](const Member& member) { return member.holder.group == holder.group; };
    const auto fromBlock = [&](const Member& member) { return member.holder.block == holder.block; };
    const std::size_t places = options_.maxPlayers > 0 ? options_.maxPlayers : kMaxPlayersPerRoom;
    // The counts are of members already inside, so a group with 2 is refused its third. The answer
    // is RoomFull even while there are places for other groups.
    if (std::size_t(std::count_if(members_.begin(), members_.end(), fromGroup)) >= kPermanentPlacesPerGroup ||
        std::size_t(std::count_if(members_.begin(), members_.end(), fromBlock)) >= PermanentPlacesPerBlock(places)) {
        return Refusal::RoomFull;
    }
    return std::nullopt;
}

void Room::RefreshListing() {
    listing_ = {name_, options_.maxPlayers, {}};
    for (const std::string& key : options_.listedProperties) {
        const Value* value = options_.properties.Find(key);
        // Strings are kept out of the listing, and so is a listed key that has no value.
        if (value && !std::holds_alternative<std::string>(*value)) listing_.properties.Set(key, *value);
    }
}

void Room::Join(Mailbox& mailbox, Profile profile, Holder holder) {
    // The remainder is taken before the addition, so the highest number is followed by 1 without
    // overflow, and 0 is not handed out.
    lastActor_ = lastActor_ % std::numeric_limits<Actor>::max() + 1;
    // Stored first, because Tell wants a member as the sender and then leaves it out of its own
    // announcement.
    members_.push_back({&mailbox, lastActor_, std::move(profile), std::move(holder)});
    Tell(Receivers::Others, members_.back(), members_.back().profile);

    // The newcomer gets the members, itself included, before the objects and cached events that
    // carry their actor numbers.
    Entered entered{.room = {name_, options_.maxPlayers, options_.properties}};
    for (const Member& member : members_) entered.members.push_back({member.actor, member.profile});
    mailbox.Post(std::move(entered));
    for (const Member& member : members_) {
        for (const Object& object : member.objects) mailbox.Post(From<Object>{member.actor, object});
    }
    for (const From<Event>& event : cachedEvents_) mailbox.Post(event);
}

void Room::Leave(const Mailbox& mailbox) {
    const Member& leaver = MemberOf(mailbox);
    // Copied, because erasing from members_ below invalidates the leaver reference.
    const Actor actor = leaver.actor;
    Tell(Receivers::Others, leaver, protocol::rooms::Leave{});
    // Otherwise later joiners would be sent events of an actor that their Entered does not list.
    std::erase_if(cachedEvents_, [&](const From<Event>& event) { return event.actor == actor; });
    std::erase_if(members_, [&](const Member& member) { return member.actor == actor; });
    if (members_.empty()) options_.properties = {};
}

bool Room::Take(const Mailbox& from, SetPlayerProperties write) {
    Member& member = MemberOf(from);
    member.profile.properties.Merge(write.properties);
    // The merge is already done here, so false leaves the larger table in place and the others
    // untold; RoomsService then takes the member out.
    if (member.profile.properties.size() > kMaxTableEntries) return false;
    Tell(Receivers::Others, member, std::move(write));
    return true;
}

bool Room::Take(const Mailbox& from, RoomChange change) {
    // Another member may have filled the table, so a key that does not fit is left out and costs its writer nothing.
    RoomChange made;
    for (const auto& [key, value] : change.properties) {
        // A key that is already present can still be overwritten in a full table.
        if (!options_.properties.Find(key) && options_.properties.size() == kMaxTableEntries) continue;
        options_.properties.Set(key, value);
        made.properties.Set(key, value);
    }
    // In a permanent room a wish to close becomes true, and the members are told so.
    if (change.isOpen) made.isOpen = isOpen_ = *change.isOpen || permanent_;
    RefreshListing();
    // The writer is told too, which shows it the keys that were kept.
    Tell(Receivers::All, MemberOf(from), std::move(made));
    return true;
}

bool Room::Take(const Mailbox& from, RaiseEvent raise) {
    // Tell would treat a value beyond MasterClient like Others.
    if (raise.receivers > Receivers::MasterClient) return false;
    const Member& sender = MemberOf(from);
    // Cached before Tell, which takes the event by move. What goes to the master client alone is
    // not kept for newcomers.
    if (raise.cached && raise.receivers != Receivers::MasterClient) Cache(sender, raise.event);
    Tell(raise.receivers, sender, std::move(raise.event));
    return true;
}

void Room::Cache(const Member& sender, const Event& event) {
    const auto isSenders = [&](const From<Event>& cached) { return cached.actor == sender.actor; };
    // The sender's own events are counted, so nobody pushes out another's. New ones go to the
    // back, so the first found is the oldest: with 16 cached, the seventeenth replaces the first.
    if (std::size_t(std::count_if(cachedEvents_.begin(), cachedEvents_.end(), isSenders)) ==
        kMaxCachedEventsPerMember) {
        cachedEvents_.erase(std::find_if(cachedEvents_.begin(), cachedEvents_.end(), isSenders));
    }
    cachedEvents_.push_back({sender.actor, event});
}

bool Room::Take(const Mailbox& from, Object object) {
    Member& owner = MemberOf(from);
    // Refusing a serial the member already uses lets a later state or destroy request mean exactly
    // one object.
    if (owner.objects.size() == kMaxObjectsPerPlayer || owner.Owns(object.serial)) return false;
    owner.objects.push_back(object);
    Tell(Receivers::Others, owner, std::move(object));
    return true;
}

bool Room::Take(const Mailbox& from, ObjectState state) {
    const Member& owner = MemberOf(from);
    if (!owner.Owns(state.serial)) return false;
    // The state is relayed and not stored, so a newcomer gets the object as it was announced.
    Tell(Receivers::Others, owner, std::move(state));
    return true;
}

bool Room::Take(const Mailbox& from, DestroyObject destroy) {
    Member& owner = MemberOf(from);
    // The number erased doubles as the ownership check: a serial the sender does not own gives 0.
    if (std::erase_if(owner.objects, [&](const Object& o) { return o.serial == destroy.serial; }) == 0) return false;
    Tell(Receivers::Others, owner, destroy);
    return true;
}

}  // namespace server::rooms

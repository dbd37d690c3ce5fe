#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "protocol/rooms/messages.h"
#include "server/address_group.h"
#include "server/rooms/mailbox.h"

namespace server::rooms {

/// Whom a player's shares are counted against: its address group, and the block of groups above that.
struct Holder {
    std::string group;
    std::string block;

    static Holder Of(const std::string& address) { return {AddressGroup(address), AddressBlock(address)}; }
};

/// The members of one room and what they share. Members are known by their mailboxes, which must outlast their stay.
/// Every operation posts its notices at once, which is what gives a room one order.
class Room {
public:
    /// The oldest of a member's cached events make way for new ones beyond this.
    static constexpr std::size_t kMaxCachedEventsPerMember = 16;

    /// A permanent room is everybody's, so one address group has at most this many of its places. Two players at one
    /// address still share it, and the others stay free for other addresses.
    static constexpr std::size_t kPermanentPlacesPerGroup = 2;
    /// A permanent room stays open whatever its members write, and forgets their writes when the last has left.
    Room(std::string name, protocol::rooms::RoomOptions options, bool permanent);

    const std::string& name() const { return name_; }
    bool empty() const { return members_.empty(); }
    bool permanent() const { return permanent_; }

    /// Why nobody can join now; none when somebody can.
    std::optional<protocol::rooms::Refusal> WhyNotJoinable() const;

    /// Why nobody of this address group and block can join now; none when one can.
    std::optional<protocol::rooms::Refusal> WhyNotJoinableFrom(const Holder& holder) const;

    /// The room as its lobby shows it.
    const protocol::rooms::RoomInfo& listing() const { return listing_; }

    void Join(Mailbox& mailbox, protocol::rooms::Profile profile, Holder holder);
    void Leave(const Mailbox& mailbox);

    /// A member's requests. False when that member has broken a rule or passed a bound.
    [[nodiscard]] bool Take(const Mailbox& from, protocol::rooms::SetPlayerProperties write);
    [[nodiscard]] bool Take(const Mailbox& from, protocol::rooms::RoomChange change);
    [[nodiscard]] bool Take(const Mailbox& from, protocol::rooms::RaiseEvent raise);
    [[nodiscard]] bool Take(const Mailbox& from, protocol::rooms::Object object);
    [[nodiscard]] bool Take(const Mailbox& from, protocol::rooms::ObjectState state);
    [[nodiscard]] bool Take(const Mailbox& from, protocol::rooms::DestroyObject destroy);

private:
    struct Member {
        Mailbox* mailbox;
        protocol::rooms::Actor actor;
        protocol::rooms::Profile profile;
        Holder holder;
        std::vector<protocol::rooms::Object> objects;

        bool Owns(std::int32_t serial) const;
    };

    Member& MemberOf(const Mailbox& mailbox);
    void Cache(const Member& sender, const protocol::rooms::Event& event);
    void RefreshListing();

    template <class What>
    void Tell(protocol::rooms::Receivers receivers, const Member& sender, What what);

    std::string name_;
    protocol::rooms::RoomOptions options_;  ///< Its properties are the present ones.
    protocol::rooms::RoomInfo listing_;
    bool permanent_;
    bool isOpen_ = true;
    protocol::rooms::Actor lastActor_ = 0;
    std::vector<Member> members_;  ///< In the order of their joins; the first is the master client.
    std::deque<protocol::rooms::From<protocol::rooms::Event>> cachedEvents_;
};

}  // namespace server::rooms

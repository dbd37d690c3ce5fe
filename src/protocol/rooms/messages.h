#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "protocol/rooms/table.h"

/// What a game and the rooms service say to each other. On the wire a message is an array: its index in Request or
/// Notice, then its Fields. So any change here other than a new alternative at the end needs a new kVersion.
namespace protocol::rooms {

inline constexpr std::int32_t kVersion = 1;
inline constexpr std::string_view kPath = "/rooms";

/// The one room that always exists.
inline constexpr std::string_view kWorldRoom = "world";

inline constexpr std::size_t kMaxTextBytes = 128;
inline constexpr std::size_t kMaxKeyBytes = 24;
inline constexpr std::size_t kMaxTableEntries = 24;
inline constexpr std::size_t kMaxListedProperties = 8;
inline constexpr std::size_t kMaxObjectsPerPlayer = 8;
inline constexpr std::size_t kMaxRequestsPerPacket = 64;
inline constexpr std::size_t kMaxRequestPacketBytes = 16 * 1024;
inline constexpr std::int32_t kMaxPlayersPerRoom = 16;

/// A player's number within one room: from 1, rising with every join and never used again.
using Actor = std::int32_t;

/// Milliseconds on the server's clock. It wraps round, so only differences mean anything.
using ServerTime = std::uint32_t;

enum class Receivers : std::uint8_t { Others, All, MasterClient };

/// Why a room was not created or joined.
enum class Refusal : std::int32_t {
    BlankName = -4,   ///< A name that shows nothing or hides a character; an empty one asks the server to choose.
    NotAllowed = -3,  ///< The client is not connected, or is in a room or on its way into one.
    BadRequest = -2,
    NoSuchRoom = 32758,
    NoMatch = 32760,
    ServerFull = 32762,
    RoomClosed = 32764,
    RoomFull = 32765,
    NameTaken = 32766,
};

/// What a player brings into a room.
struct Profile {
    std::string nickName;
    Table properties;
    static auto Fields(auto& m) { return std::tie(m.nickName, m.properties); }
};

struct RoomOptions {
    std::int32_t maxPlayers = 0;  ///< 0 sets no limit but the server's.
    Table properties;
    std::vector<std::string> listedProperties;  ///< The keys that filters and room lists see. Texts are never listed.
    static auto Fields(auto& m) { return std::tie(m.maxPlayers, m.properties, m.listedProperties); }
    bool operator==(const RoomOptions&) const = default;
};

/// A room as its lobby shows it.
struct RoomInfo {
    std::string name;
    std::int32_t maxPlayers = 0;
    Table properties;
    static auto Fields(auto& m) { return std::tie(m.name, m.maxPlayers, m.properties); }
};

/// Writes to a room, which any member may make.
struct RoomChange {
    Table properties;
    std::optional<bool> isOpen;
    static auto Fields(auto& m) { return std::tie(m.properties, m.isOpen); }
};

struct Event {
    std::uint8_t code = 0;
    Table payload;
    static auto Fields(auto& m) { return std::tie(m.code, m.payload); }
};

/// An object of which the other members make copies. Its owner numbers it.
struct Object {
    std::int32_t serial = 0;
    std::string templateName;
    Vector position{};
    static auto Fields(auto& m) { return std::tie(m.serial, m.templateName, m.position); }
};

struct ObjectState {
    std::int32_t serial = 0;
    ServerTime sentTime = 0;
    std::vector<Value> values;
    static auto Fields(auto& m) { return std::tie(m.serial, m.sentTime, m.values); }
};

// Requests: from a client to the server.

struct Hello {
    std::int32_t version = kVersion;
    std::string appId;
    static auto Fields(auto& m) { return std::tie(m.version, m.appId); }
};

/// Also the sign of life: a client sends it from its frames.
struct Ping {
    static auto Fields(auto&) { return std::tie(); }
};

struct ListRooms {
    std::string lobby;
    std::string filter;
    static auto Fields(auto& m) { return std::tie(m.lobby, m.filter); }
};

struct CreateRoom {
    std::string name;  ///< Empty to have the server choose.
    std::string lobby;
    RoomOptions options;
    static auto Fields(auto& m) { return std::tie(m.name, m.lobby, m.options); }
    bool operator==(const CreateRoom&) const = default;
};

struct JoinRoom {
    std::string name;
    static auto Fields(auto& m) { return std::tie(m.name); }
    bool operator==(const JoinRoom&) const = default;
};

struct JoinRandomRoom {
    std::string lobby;
    std::string filter;
    std::int32_t maxPlayers = 0;  ///< The limit that the room must have; 0 for any.
    static auto Fields(auto& m) { return std::tie(m.lobby, m.filter, m.maxPlayers); }
    bool operator==(const JoinRandomRoom&) const = default;
};

using WayIn = std::variant<CreateRoom, JoinRoom, JoinRandomRoom>;

/// Answered by Entered or Refused.
struct Enter {
    WayIn way;
    Profile profile;
    static auto Fields(auto& m) { return std::tie(m.way, m.profile); }
};

/// Answered by Left, also outside a room: it may follow an Enter whose answer the client no longer wants.
struct Leave {
    static auto Fields(auto&) { return std::tie(); }
};

struct SetPlayerProperties {
    Table properties;
    static auto Fields(auto& m) { return std::tie(m.properties); }
};

struct RaiseEvent {
    Event event;
    Receivers receivers = Receivers::Others;
    bool cached = false;  ///< Players who join later get it too, for as long as its sender stays.
    static auto Fields(auto& m) { return std::tie(m.event, m.receivers, m.cached); }
};

struct DestroyObject {
    std::int32_t serial = 0;
    static auto Fields(auto& m) { return std::tie(m.serial); }
};

using Request = std::variant<Hello, Ping, ListRooms, Enter, Leave, SetPlayerProperties, RoomChange, RaiseEvent, Object,
                             ObjectState, DestroyObject>;

// Notices: from the server to a client.

struct Welcome {
    static auto Fields(auto&) { return std::tie(); }
};

struct Pong {
    ServerTime time = 0;
    static auto Fields(auto& m) { return std::tie(m.time); }
};

struct RoomList {
    std::vector<RoomInfo> rooms;
    static auto Fields(auto& m) { return std::tie(m.rooms); }
};

/// Something that a member did, with the member as the server knows it.
template <class What>
struct From {
    Actor actor = 0;
    What what;
    static auto Fields(auto& m) { return std::tie(m.actor, m.what); }
};

/// The objects and the cached events of the room follow it.
struct Entered {
    RoomInfo room;                       ///< With all its properties.
    std::vector<From<Profile>> members;  ///< In the order of their joins: the master client first, the joiner last.
    static auto Fields(auto& m) { return std::tie(m.room, m.members); }
};

struct Refused {
    Refusal reason = Refusal::BadRequest;
    static auto Fields(auto& m) { return std::tie(m.reason); }
};

struct Left {
    static auto Fields(auto&) { return std::tie(); }
};

/// From<Profile> is another player's join and From<Leave> its leave. A RoomChange also comes back to its writer, who
/// learns from that where it stands among the changes of others.
using Notice =
    std::variant<Welcome, Pong, RoomList, Entered, Refused, Left, From<Profile>, From<Leave>, From<SetPlayerProperties>,
                 From<RoomChange>, From<Event>, From<Object>, From<ObjectState>, From<DestroyObject>>;

}  // namespace protocol::rooms

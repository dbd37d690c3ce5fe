/*
 * Sends broken, ill-timed or excessive traffic to the room service and checks that it costs the
 * sender its connection and leaves the other players alone. Single offences run against rooms in
 * memory, where the test calls Serve between sending and polling. Flooding and never reading are
 * tried over real sockets against a running Server, while three ordinary clients keep playing.
 * Those clients are pumped inside Await, so each wait also keeps their race moving.
 */
#include <algorithm>
#include <atomic>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/native/native_network.h"
#include "protocol/rooms/codec.h"
#include "rig/memory_rooms.h"
#include "rig/room_packets.h"
#include "rig/sockets.h"
#include "server/server.h"
#include "services/multiplayer/multiplayer_client.h"

namespace server {
namespace {

using namespace protocol::rooms;
using rig::PacketOf;

// The greeting and the entry go in front, so the given requests must not bring a greeting of their
// own: a second one is itself an offence. An empty list just enters the world.
std::string InWorld(std::vector<Request> requests) {
    requests.insert(requests.begin(), {Hello{}, Enter{JoinRoom{"world"}}});
    return PacketOf(requests);
}

// Keys are the prefix and a running number, so tables with different prefixes share none: 20 under
// "a" and 20 under "b" add up to 40 properties.
Table TableOf(std::size_t entries, std::string_view prefix, const Value& value = 0) {
    Table table;
    for (std::size_t i = 0; i < entries; ++i) table.Set(fmt::format("{}{}", prefix, i), value);
    return table;
}

// Reads events away up to the closing, so it can be asked once for each closing. An empty queue
// gives false, which speaks only for what has arrived by now.
bool WasClosed(engine::Socket& socket) {
    while (const auto event = socket.Poll()) {
        if (event->kind == engine::SocketEvent::Kind::Closed) return true;
    }
    return false;
}

/// Whether it was closed without a list, which would have come before.
bool WasClosedUnlisted(engine::Socket& socket) {
    while (const auto event = socket.Poll()) {
        if (event->kind == engine::SocketEvent::Kind::Closed) return true;
        // Data that does not decode counts as a packet without notices and does not end the
        // search.
        const auto notices = DecodeNotices(event->data).value_or(std::vector<Notice>{});
        if (std::ranges::any_of(notices, [](const Notice& notice) { return std::holds_alternative<RoomList>(notice); }))
            return false;
    }
    return false;
}

TEST(RoomsAbuse, AnOffenceCostsItsConnectionAndNoOther) {
    std::vector<Request> manyObjects;
    // The loop runs up to and including the limit, which makes one object more than a player may
    // have.
    for (int serial = 0; serial <= int(kMaxObjectsPerPlayer); ++serial) manyObjects.push_back(Object{serial});
    const std::pair<const char*, std::string> offences[] = {
        {"noise", "\xC1noise"},
        {"no greeting", PacketOf({Ping{}})},
        {"two greetings", PacketOf({Hello{}, Hello{}})},
        {"another version", PacketOf({Hello{kVersion + 1}})},
        {"event outside a room", PacketOf({Hello{}, RaiseEvent{}})},
        {"second room", InWorld({Enter{CreateRoom{}}})},
        {"unknown receivers", InWorld({RaiseEvent{.receivers = Receivers(9)}})},
        {"another's object", InWorld({ObjectState{.serial = 1}})},
        {"destroying another's object", InWorld({DestroyObject{1}})},
        {"too many objects", InWorld(manyObjects)},
        {"long text", InWorld({SetPlayerProperties{{{"k", std::string(kMaxTextBytes + 1, 'x')}}}})},
        {"too many properties",
         InWorld({SetPlayerProperties{TableOf(20, "a")}, SetPlayerProperties{TableOf(20, "b")}})},
        {"too many lists", InWorld(std::vector<Request>(20, ListRooms{}))},
        {"a list, then an offence", PacketOf({Hello{}, ListRooms{}, RaiseEvent{}})},
    };

    rig::MemoryRooms network;
    const auto bystander = network.Connect("");
    // The cases about another's object need this object 1. The first Serve in the loop takes the
    // packet in, well before those cases come.
    bystander->Send(InWorld({Object{1}}));
    for (const auto& [name, packet] : offences) {
        const auto offender = network.Connect("");
        offender->Send(packet);
        network.Serve();
        EXPECT_TRUE(WasClosedUnlisted(*offender)) << name;
    }

    // Filling the room's properties must not turn the next honest write into an offence.
    const auto hoarder = network.Connect("");
    // The hoarder stays within what one table may hold, so the room is filled without an offence.
    hoarder->Send(InWorld({RoomChange{TableOf(kMaxTableEntries, "a")}}));
    network.Serve();
    // "mine" is not among the keys a0, a1 and so on, so it would be one more property in a full
    // room. The bystander made object 1 itself, so the state that cost an offender its connection
    // is allowed here.
    bystander->Send(PacketOf({RoomChange{{{"mine", 1}}}, ObjectState{.serial = 1}}));
    network.Serve();
    // The bystander's events were not read until now, so a closing at any point of the loop would
    // show here as well.
    EXPECT_FALSE(WasClosed(*bystander));
}

/// Two real clients that race in a room of their own, on a real server.
class RoomsUnderAttack : public testing::Test {
protected:
    RoomsUnderAttack() {
        for (services::MultiplayerClient* client : {&ann, &bob, &witness}) {
            client->settings().nameServer = server.url();
            client->Connect();
            Await([&] { return client->isConnected(); });
        }
        // The race must exist before bob can join it, hence the wait between the two. The witness
        // sits in the world instead, to see who comes and goes there.
        ann.CreateRoom("race", {}, "a");
        witness.JoinRoom("world");
        Await([&] { return ann.inRoom() && witness.inRoom(); });
        bob.JoinRoom("race");
        Await([&] { return bob.inRoom(); });
    }

    // Each try first gives ann a new distance and pumps all three clients, and only then looks at
    // the condition. The distance therefore counts tries, not time.
    void Await(const std::function<bool()>& condition) {
        ASSERT_TRUE(rig::Eventually([&] {
            const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
            ann.localPlayer().SetProperty("distance", ++distance);
            for (services::MultiplayerClient* client : {&ann, &bob, &witness}) client->Pump(now);
            return condition();
        }));
    }

    // Only a distance set after this call can pass. If 40 was reached, values up to 40 may still
    // be on their way, but bob must see 41 or more, which has crossed the server since.
    void ExpectTheRaceGoesOn() {
        const int reached = distance;
        Await([&] { return bob.room().players().at(0)->properties().Get<int>("distance") > reached; });
        EXPECT_EQ(bob.room().players().size(), 2u);
        EXPECT_TRUE(witness.inRoom());
    }

    // Declared before the server, whose log writes to it, so that it outlives the server. It is
    // atomic so that a log call on another thread can meet the test's reads.
    std::atomic<int> slowReadersDropped = 0;
    Server server{{.log = [this](std::string_view line) { slowReadersDropped += line.ends_with("reads too slowly"); }}};
    app::NativeNetwork network;
    services::MultiplayerClient ann{network}, bob{network}, witness{network};
    int distance = 0;
};

TEST_F(RoomsUnderAttack, AFloodingClientIsDropped) {
    rig::RawConnection flooder(server.url());
    ASSERT_TRUE(flooder.Upgrade(kPath) && flooder.SendMessage(InWorld({})));
    // Without this wait the count of one below could be met before the flooder had even come in.
    Await([&] { return witness.room().players().size() == 2; });

    const std::string flood = PacketOf({RaiseEvent{}});
    // The result of each send is ignored, since sends may fail once the server has hung up. The
    // drop is seen from the witness's side, as the world's players go from two back to one.
    Await([&] {
        for (int i = 0; i < 200; ++i) flooder.SendMessage(flood);
        return witness.room().players().size() == 1;
    });
    ExpectTheRaceGoesOn();
}

TEST_F(RoomsUnderAttack, AClientThatNeverReadsIsDropped) {
    rig::RawConnection deaf(server.url());
    ASSERT_TRUE(deaf.Upgrade(kPath) && deaf.SendMessage(PacketOf({Hello{}, Enter{CreateRoom{"hall"}}})));

    // Visitors shout as much as one connection may, while the deaf client keeps up its signs of life.
    const RaiseEvent shout{{1, TableOf(kMaxTableEntries, "k", std::string(kMaxTextBytes, 'x'))}};
    const std::string shouts = PacketOf(std::vector<Request>(4, shout));
    Await([&] {
        deaf.SendMessage(PacketOf({Ping{}}));
        const auto visitor = network.Connect(server.url() + std::string(kPath));
        visitor->Send(PacketOf({Hello{}, Enter{JoinRoom{"hall"}}}));
        for (int i = 0; i < 10; ++i) visitor->Send(shouts);
        // Ends the visitor's connection after its shouts, and the loop below reads until that
        // closing shows. A visitor thus keeps reading and is not counted as slow itself.
        visitor->Send("the end");
        while (rig::NextEvent(*visitor).kind != engine::SocketEvent::Kind::Closed) continue;
        return slowReadersDropped > 0;
    });
    // Exactly one: the deaf client went, and no visitor or racing client was dropped for the same
    // reason.
    EXPECT_EQ(slowReadersDropped, 1);
    ExpectTheRaceGoesOn();
}

}  // namespace
}  // namespace server

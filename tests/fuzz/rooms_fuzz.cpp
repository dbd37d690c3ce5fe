// Every input goes to both ends of the rooms protocol: to the service as a client's packet, and to a client as the
// server's.

#include <cstdlib>
#include <deque>

#include "fuzz/fuzz.h"
#include "protocol/rooms/codec.h"
#include "rig/memory_rooms.h"
#include "services/multiplayer/multiplayer_client.h"

namespace {

using namespace protocol::rooms;

// Encodes the messages in their order into one packet. Callers name the message type, because a
// braced list gives the compiler nothing to deduce it from.
template <class Message>
std::string PacketOf(const std::vector<Message>& messages) {
    Packet packet;
    for (const Message& message : messages) packet.Add(Encode(message));
    return packet.Take();
}

// Holds an integer, a boolean, a float, a non-ASCII string and a vector, so that a seed built on
// it offers each of these encodings to the mutations.
const Table kEveryKind{{"C0", 1}, {"b", true}, {"f", 0.5f}, {"s", "车"}, {"v", Vector{1, 2, 3}}};
const Profile kProfile{"Ann", kEveryKind};
const Entered kEntered{{"r", 5, kEveryKind}, {{1, kProfile}, {2, kProfile}}};

/// Whatever one member sends, an honest member of the same room stays in it.
void AttackTheService(const std::string& input) {
    rig::MemoryRooms network;
    services::MultiplayerClient honest(network);
    // In each frame the service works first and the client reads after it. What the client sends
    // while pumping in the first frame can be served in the second. The clock moves on by 0.1 at
    // each pump.
    const auto run = [&] {
        for (int frame = 0; frame < 2; ++frame) {
            network.Serve();
            honest.Pump(network.seconds += 0.1);
        }
    };
    honest.Connect();
    run();
    honest.JoinRoom("world");
    run();

    const auto attacker = network.Connect("");
    // The greeting and the entry go first, so that the input comes from a member of the honest
    // client's room. The second copy of the input then meets the state that the first has left.
    attacker->Send(PacketOf<Request>({Hello{}, Enter{JoinRoom{"world"}}}));
    attacker->Send(input);
    attacker->Send(input);
    run();
    // Gives the service a request from the honest client to handle after the input, before the
    // membership is checked.
    honest.room().SetProperty("honest", 1);
    run();
    if (!honest.inRoom()) std::abort();
}

/// A server that says what it is told to.
class Script final : public engine::Network {
public:
    std::deque<std::string> lines;

    bool reachable() const override { return true; }
    // Readers share the script's own deque, so lines assigned after Connect still reach a socket
    // the client already holds. The script must outlive them.
    std::unique_ptr<engine::Socket> Connect(const std::string&) override { return std::make_unique<Reader>(lines); }

private:
    struct Reader final : engine::Socket {
        explicit Reader(std::deque<std::string>& script) : lines(script) {}

        void Send(std::string_view) override {}
        std::optional<engine::SocketEvent> Poll() override {
            if (lines.empty()) return std::nullopt;
            engine::SocketEvent event{engine::SocketEvent::Kind::Message, lines.front()};
            lines.pop_front();
            return event;
        }

        std::deque<std::string>& lines;
    };
};

/// Whatever the server sends, the local player is in the player list exactly while the client is in a room.
void AttackAClient(const std::string& input, bool alreadyInRoom) {
    Script server;
    services::MultiplayerClient client(server);
    client.Connect();
    // The welcome is pumped before CreateRoom is called. Reader drops whatever is sent, so only
    // the script's lines can answer that request.
    server.lines = {PacketOf<Notice>({Welcome{}})};
    client.Pump(0);
    client.CreateRoom("r", {}, "a");
    server.lines = {input, input};
    // Goes in front of both copies, so that the client reads its entry into a room before the
    // input.
    if (alreadyInRoom) server.lines.push_front(PacketOf<Notice>({kEntered}));
    client.Pump(1);
    client.Pump(2);

    int listed = 0;
    // Counts the local entries instead of stopping at the first. The count must be 1 in a room and
    // 0 outside, so a second local player aborts too.
    for (const services::PlayerRef& player : client.room().players()) listed += player->isLocal();
    if (listed != client.inRoom()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    AttackTheService(input);
    AttackAClient(input, true);
    AttackAClient(input, false);
    return 0;
}

std::vector<std::string> fuzz::Seeds() {
    const Event event{3, kEveryKind};
    const Object object{1, "car", {1, 2, 3}};
    const ObjectState state{1, 1000, {1.5f, 2}};
    const RoomChange change{kEveryKind, false};
    // Four packets of requests, then four of notices. Requests that enter a room follow a Leave,
    // since the sender is already in "world" by then.
    return {
        PacketOf<Request>({Ping{}, SetPlayerProperties{kEveryKind}, change, RaiseEvent{event, Receivers::All, true}}),
        PacketOf<Request>({object, state, DestroyObject{1}}),
        PacketOf<Request>({Leave{}, Enter{CreateRoom{"r", "a", {5, kEveryKind, {"C0", "s"}}}, kProfile},
                           ListRooms{"a", "C0 >=0 AND C1=1"}}),
        PacketOf<Request>({Leave{}, Enter{JoinRandomRoom{"a", "C0 = 1", 5}}, Enter{JoinRoom{"world"}, kProfile}}),
        PacketOf<Notice>({Welcome{}, Pong{5}, RoomList{{kEntered.room}}, Left{}, Refused{Refusal::NameTaken}}),
        PacketOf<Notice>({kEntered, From<Profile>{3, kProfile}, From<Leave>{1}}),
        PacketOf<Notice>(
            {From<SetPlayerProperties>{1, {kEveryKind}}, From<RoomChange>{2, change}, From<Event>{1, event}}),
        PacketOf<Notice>({From<Object>{1, object}, From<ObjectState>{1, state}, From<DestroyObject>{1, {1}}}),
    };
}

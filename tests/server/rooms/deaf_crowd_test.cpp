#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/native/native_network.h"
#include "protocol/rooms/codec.h"
#include "rig/process.h"
#include "rig/room_packets.h"
#include "rig/sockets.h"

namespace server {
namespace {

using namespace protocol::rooms;
using rig::PacketOf;

constexpr int kAddresses = 100;
constexpr int kMembersEach = 8;
constexpr int kUnsentMebibytes = 32;
/// What the server may hold besides the unsent bytes while it serves the crowd, such as each connection's message
/// being read.
constexpr double kMarginMebibytes = 48;
/// What may stay once the crowd has gone, of pages that the allocator does not give back.
constexpr double kLeftMebibytes = 8;

/// As many as keep each member's queue under the bound of one connection, from what each of the others shouts.
constexpr int kShoutsEach = 9;

/// The address sanitizer holds back what is freed, to catch late uses, and gives pages back when it sees fit. A server
/// started after this does neither, so that its memory shows what it holds.
void LetTheSanitizerGiveMemoryBack() {
#if defined(__SANITIZE_ADDRESS__)
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string given = options ? std::string(options) + ":" : "";
    setenv("ASAN_OPTIONS", (given + "quarantine_size_mb=0:allocator_release_to_os_interval_ms=0").c_str(), true);
#endif
}

Table Shouted() {
    Table table;
    for (std::size_t i = 0; i < kMaxTableEntries; ++i)
        table.Set(fmt::format("k{}", i), std::string(kMaxTextBytes, 'x'));
    return table;
}

std::optional<Notice> Await(engine::Socket& socket, const std::function<bool(const Notice&)>& wanted) {
    for (;;) {
        const engine::SocketEvent event = rig::NextEvent(socket);
        if (event.kind == engine::SocketEvent::Kind::Closed) return std::nullopt;
        for (const Notice& notice : DecodeNotices(event.data).value_or(std::vector<Notice>{})) {
            if (wanted(notice)) return notice;
        }
    }
}

template <class Wanted>
bool Arrives(engine::Socket& socket) {
    return Await(socket, [](const Notice& notice) { return std::holds_alternative<Wanted>(notice); }).has_value();
}

// Rooms full of members who each stay under their own bound and that of their address, and never read what the
// others shout, while a witness on another address sits in the world.
TEST(DeafCrowd, StaysWithinTheServersUnsentBoundAndGivesTheMemoryBack) {
    LetTheSanitizerGiveMemoryBack();
    rig::ServerProcess server(":memory:", "127.0.0.1:0", {"--unsent-mib", std::to_string(kUnsentMebibytes)});
    const std::string url = server.url() + std::string(kPath);
    app::NativeNetwork witnessNetwork("127.0.0.2");
    const auto witness = witnessNetwork.Connect(url);
    witness->Send(PacketOf({Hello{}, Enter{JoinRoom{std::string(kWorldRoom)}}}));
    ASSERT_TRUE(Arrives<Entered>(*witness));

    std::vector<std::vector<std::unique_ptr<rig::RawConnection>>> rooms(kAddresses);
    const auto enter = [&](int room, const Request& way) {
        auto& member = *rooms[room].emplace_back(
            std::make_unique<rig::RawConnection>(server.url(), fmt::format("127.0.0.{}", 10 + room)));
        ASSERT_TRUE(member.Upgrade(kPath) && member.SendMessage(PacketOf({Hello{}, way})));
    };
    // Each join once its room is there, which shows in the answer that has arrived, unread.
    for (int room = 0; room < kAddresses; ++room) {
        enter(room, Enter{CreateRoom{.name = fmt::format("deaf {}", room), .options = {.maxPlayers = kMembersEach}}});
    }
    for (int room = 0; room < kAddresses; ++room) {
        ASSERT_TRUE(rig::Eventually([&] { return rooms[room].front()->Unread() > 0; }));
        for (int member = 1; member < kMembersEach; ++member)
            enter(room, Enter{JoinRoom{fmt::format("deaf {}", room)}});
    }
    for (const auto& members : rooms) {
        for (const auto& member : members) ASSERT_TRUE(rig::Eventually([&] { return member->Unread() > 0; }));
    }
    const double before = rig::Mebibytes(server.id(), "VmRSS");

    // The second greeting at the end is an offence, which ends each member's connection once its shouts have been
    // taken, so that the server has seen them all when every member is gone.
    const RaiseEvent shout{{1, Shouted()}};
    const std::string shouts = PacketOf(std::vector<Request>(4, shout));
    for (const auto& members : rooms) {
        for (const auto& member : members) {
            for (int i = 0; i < kShoutsEach; ++i) member->SendMessage(shouts);
            member->SendMessage(PacketOf({Hello{}}));
        }
    }
    // A server that has hung up may not get its end through to a client that does not read, but what comes after it
    // is refused.
    const std::string ping = PacketOf({Ping{}});
    for (const auto& members : rooms) {
        for (const auto& member : members) ASSERT_TRUE(rig::Eventually([&] { return !member->SendMessage(ping); }));
        witness->Send(ping);
    }
    EXPECT_LT(rig::Mebibytes(server.id(), "VmHWM"), before + kUnsentMebibytes + kMarginMebibytes)
        << before << " MiB before";

    rooms.clear();
    EXPECT_TRUE(Arrives<Pong>(*witness));
    EXPECT_TRUE(rig::Eventually([&] { return rig::Mebibytes(server.id(), "VmRSS") < before + kLeftMebibytes; }))
        << rig::Mebibytes(server.id(), "VmRSS") << " MiB against " << before << " before";
}

}  // namespace
}  // namespace server

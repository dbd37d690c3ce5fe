
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/native/native_network.h"
#include "protocol/rooms/codec.h"
#include "rig/backend_probe.h"
#include "rig/process.h"
#include "rig/room_packets.h"
#include "rig/slow_link.h"
#include "rig/sockets.h"
#include "server/rooms/directory.h"
#include "services/multiplayer/multiplayer_client.h"

namespace server {
namespace {

using namespace protocol::rooms;
using rig::LongRoom;
using rig::PacketOf;

constexpr int kListsAsked = 9;
constexpr int kAttackers = 63;
/// As many as the door lets one address open at once. After them it lets in a few connections a second, too few for
/// their lists to matter.
constexpr int kRounds = 2;

/// Far more than a welcome and far less than a list.
constexpr std::size_t kGreetingBytes = 1024;

/// A game that reads every list it asks for.
class Reader final : services::MultiplayerListener {
public:
    explicit Reader(const std::string& url) {
        client.AddListener(*this);
        client.settings().nameServer = url;
        client.Connect();
    }

private:
    app::NativeNetwork network_;

public:
    services::MultiplayerClient client{network_};
    int lists = 0;
    std::size_t longest = 0;

private:
    void OnRoomListUpdate(const std::vector<services::RoomInfo>& rooms) override {
        ++lists;
        longest = std::max(longest, rooms.size());
    }
};

// One address opens connections that each ask for lists of a thousand long rooms and hang up at once, while a
// witness on another address races in a room of its own and reads the tables.
TEST(RoomListChurn, ListsForOneAddressDelayNobodyElse) {
    rig::ServerProcess server(":memory:");
    std::vector<std::unique_ptr<rig::RawConnection>> holders;
    // With the world and the witness's, these make every room that there can be.
    constexpr int kBigRooms = rooms::Directory::kMaxRooms - 2;
    for (int room = 1; room <= kBigRooms; ++room) {
        const std::string from = fmt::format("127.0.0.{}", 10 + room / rooms::Directory::kRoomsPerGroup);
        auto& holder = *holders.emplace_back(std::make_unique<rig::RawConnection>(server.url(), from));
        ASSERT_TRUE(holder.Upgrade(kPath) && holder.SendMessage(PacketOf({Hello{}, Enter{LongRoom(room)}})));
    }

    const rig::SlowLink witnessLink(server.url(), std::chrono::milliseconds(0), "127.0.0.2");
    app::NativeNetwork witnessNetwork;
    services::MultiplayerClient ann(witnessNetwork), bob(witnessNetwork);
    rig::BackendProbe tables(witnessLink.url());
    const std::string row = tables.AddPlayer({{"playername", "Ann"}, {"score", 70}});
    Reader reader(server.url());
    int distance = 0;
    const auto await = [&](const std::function<bool()>& condition) {
        return rig::Eventually([&] {
            const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
            ann.localPlayer().SetProperty("distance", distance);
            for (services::MultiplayerClient* client : {&ann, &bob, &reader.client}) client->Pump(now);
            return condition();
        });
    };
    const auto bobSees = [&](int reached) {
        return await([&] {
            const auto& players = bob.room().players();
            return players.size() == 2 && players.at(0)->properties().Get<int>("distance") == reached;
        });
    };
    for (services::MultiplayerClient* client : {&ann, &bob}) client->settings().nameServer = witnessLink.url();
    ann.Connect();
    bob.Connect();
    ASSERT_TRUE(await([&] { return ann.isConnected() && bob.isConnected() && reader.client.isConnected(); }));
    ann.CreateRoom("witness", {}, "");
    ASSERT_TRUE(await([&] { return ann.inRoom(); }));
    bob.JoinRoom("witness");
    ASSERT_TRUE(bobSees(0));

    reader.client.ListRooms("a", "");
    ASSERT_TRUE(await([&] { return reader.lists == 1 || !reader.client.isConnected(); }));
    ASSERT_EQ(reader.longest, std::size_t(kBigRooms));
    const double memoryBefore = rig::Mebibytes(server.id(), "VmRSS");

    std::vector<Request> asking(1 + kListsAsked, ListRooms{"a", ""});
    asking.front() = Hello{};
    const std::string lists = PacketOf(asking);
    for (int round = 1; round <= kRounds; ++round) {
        // Every connection asks at once and hangs up, so that the server finds all their lists waiting together.
        std::vector<std::unique_ptr<rig::RawConnection>> churners;
        for (int attacker = 0; attacker <= kAttackers; ++attacker) {
            ASSERT_TRUE(rig::Eventually([&] {
                auto churner = std::make_unique<rig::RawConnection>(server.url());
                if (!churner->Upgrade(kPath)) return false;
                churners.push_back(std::move(churner));
                return true;
            }));
        }
        const std::unique_ptr<rig::RawConnection> last = std::move(churners.back());
        churners.pop_back();
        for (const auto& churner : churners) churner->SendMessage(lists);
        churners.clear();

        // The witness is served while its neighbours' lists wait for their group's turn, and the neighbour that asked
        // last is served in that turn. Which of the two arrives first is up to the clock, since the group's allowance
        // fills again meanwhile.
        const int listsBefore = reader.lists;
        if (round == 1) {
            for (int list = 0; list < kListsAsked; ++list) reader.client.ListRooms("a", "");
        }
        last->SendMessage(PacketOf({Hello{}, ListRooms{"a", ""}}));
        distance = round;
        ASSERT_TRUE(bobSees(round)) << round;
        EXPECT_TRUE(rig::Eventually([&] { return last->Unread() > kGreetingBytes; })) << round;
        if (round == 1) {
            EXPECT_LT(reader.lists, listsBefore + kListsAsked);
        }
        EXPECT_EQ(tables.Get(protocol::backend::kPlayersTable, row).error, std::nullopt);
        rig::RawConnection newcomer(server.url(), "127.0.0.3");
        EXPECT_TRUE(newcomer.Upgrade(kPath)) << round;
        for (const auto& holder : holders) holder->SendMessage(PacketOf({Ping{}}));
    }

    ASSERT_TRUE(await([&] { return reader.lists == 1 + kListsAsked || !reader.client.isConnected(); }));
    EXPECT_TRUE(reader.client.isConnected());
    EXPECT_LT(rig::Mebibytes(server.id(), "VmRSS"), 1.2 * memoryBefore);
}

}  // namespace
}  // namespace server

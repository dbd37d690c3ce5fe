#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include "protocol/rooms/codec.h"
#include "rig/memory_rooms.h"
#include "rig/room_packets.h"
#include "rig/sockets.h"
#include "server/net/listener.h"
#include "server/rooms/directory.h"
#include "server/rooms/rooms_service.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace server {
namespace {

using namespace protocol::rooms;
using rig::LongRoom;
using rig::PacketOf;

/// Two addresses' share of the rooms. A list of them all is about 39 KiB.
constexpr int kLongRooms = 2 * rooms::Directory::kRoomsPerGroup;

/// The bytes that the process has allocated and not freed.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

std::vector<Notice> NoticesOf(const std::string& packet) {
    return DecodeNotices(packet).value_or(std::vector<Notice>{});
}

/// The number of rooms in the list that the packet holds, if it holds one.
std::optional<std::size_t> RoomsListed(const std::string& packet) {
    for (const Notice& notice : NoticesOf(packet)) {
        if (const auto* list = std::get_if<RoomList>(&notice)) return list->rooms.size();
    }
    return std::nullopt;
}

/// The rooms behind a real listener in this process, so that the test can see the heap that they use.
class RoomListsOnLoopback : public testing::Test {
protected:
    RoomListsOnLoopback() {
        listener.Mount(std::string(kPath), rooms);
        listener.Start([](HttpRequest, HttpResponder respond) { respond(HttpResponse::Text(404, "Not found")); });
        for (int room = 1; room <= kLongRooms; ++room) {
            const std::string from = fmt::format("127.0.0.{}", 10 + (room - 1) / rooms::Directory::kRoomsPerGroup);
            auto& holder = *holders.emplace_back(std::make_unique<rig::RawConnection>(url, from));
            EXPECT_TRUE(holder.Upgrade(kPath) && holder.SendMessage(PacketOf({Hello{}, Enter{LongRoom(room)}})));
            EXPECT_FALSE(holder.ReadMessage().empty());
        }
    }

    ~RoomListsOnLoopback() override { listener.Stop(); }

    Log log = [](std::string_view) {};
    // Each connection counts here, not how fast they come.
    Listener listener{{.newConnectionsPerAddress = {.perSecond = 1e6, .burst = 1e6}}, log};
    const std::string url = "ws://127.0.0.1:" + std::to_string(listener.port());
    RoomsService rooms{{.after = std::bind_front(&Listener::After, &listener)}};
    std::vector<std::unique_ptr<rig::RawConnection>> holders;
};

// Readers that stay connected, each having read one list of its own. The lists that the directory keeps for the next
// reader go once a room changes.
TEST_F(RoomListsOnLoopback, NothingOfAWrittenListStays) {
    constexpr int kReaders = 300;
    // Few enough that an address's allowance pays for all their lists at once.
    constexpr int kReadersPerAddress = 25;
    std::vector<std::unique_ptr<rig::RawConnection>> readers;
    for (int reader = 0; reader < kReaders; ++reader) {
        const std::string from = fmt::format("127.0.0.{}", 20 + reader / kReadersPerAddress);
        auto& connection = *readers.emplace_back(std::make_unique<rig::RawConnection>(url, from));
        ASSERT_TRUE(connection.Upgrade(kPath) && connection.SendMessage(PacketOf({Hello{}})));
        ASSERT_FALSE(connection.ReadMessage().empty());
    }
    const std::size_t heapBefore = HeapInUse();

    std::size_t listBytes = 0;
    for (int reader = 0; reader < kReaders; ++reader) {
        rig::RawConnection& connection = *readers[reader];
        // A filter that every room passes, and that nobody else sends, so that each list is made anew.
        ASSERT_TRUE(connection.SendMessage(PacketOf({ListRooms{"a", std::to_string(reader)}})));
        const std::string list = connection.ReadMessage();
        ASSERT_EQ(RoomsListed(list), std::size_t(kLongRooms)) << reader;
        listBytes = list.size();
        // The pong is written only after the list, so by then the connection has let go of it.
        ASSERT_TRUE(connection.SendMessage(PacketOf({Ping{}})));
        ASSERT_THAT(NoticesOf(connection.ReadMessage()), testing::Contains(testing::VariantWith<Pong>(testing::_)));
    }
    ASSERT_TRUE(holders.front()->SendMessage(PacketOf({Leave{}})));
    ASSERT_THAT(NoticesOf(holders.front()->ReadMessage()), testing::Contains(testing::VariantWith<Left>(testing::_)));

    const std::size_t heapAfter = HeapInUse();
    const std::size_t grown = heapAfter - std::min(heapAfter, heapBefore);
    EXPECT_LT(grown, kReaders * listBytes / 10) << "grown by " << grown << " bytes, a list is " << listBytes;
}

// The service reads its clock whenever it weighs whether lists may be sent, so how often it does shows what a message
// and a round of lists cost it.
TEST(RoomLists, APingCostsAsMuchHoweverManyConnectionsHaveListsWaiting) {
    constexpr int kAddresses = 4;
    // Each asks for as many as its allowance lets it at once, and a few of them make their address owe.
    constexpr int kSpendersPerAddress = 8;
    constexpr std::size_t kListsEach = 8;
    const auto clockReadsOfAPing = [](int waitingPerAddress) {
        rig::MemoryRooms network;
        std::vector<std::unique_ptr<engine::Socket>> sockets;
        const auto connect = [&](std::string address, std::vector<Request> requests) {
            network.address = std::move(address);
            sockets.push_back(network.Connect(""));
            requests.insert(requests.begin(), Hello{});
            sockets.back()->Send(PacketOf(requests));
            network.Serve();
        };
        for (int room = 1; room <= kLongRooms; ++room) {
            connect(fmt::format("127.0.0.{}", 10 + (room - 1) / rooms::Directory::kRoomsPerGroup),
                    {Enter{LongRoom(room)}});
        }
        const std::vector<Request> lists(kListsEach, ListRooms{"a", ""});
        for (int address = 0; address < kAddresses; ++address) {
            const std::string from = fmt::format("127.0.0.{}", 20 + address);
            for (int spender = 0; spender < kSpendersPerAddress; ++spender) connect(from, lists);
            for (int waiting = 0; waiting < waitingPerAddress; ++waiting) connect(from, lists);
        }
        network.Serve();

        // Its lists wait, since its address owes.
        engine::Socket& pinger = *sockets.back();
        while (const auto event = pinger.Poll()) EXPECT_EQ(RoomsListed(event->data), std::nullopt);
        const int before = network.clockReads;
        pinger.Send(PacketOf({Ping{}}));
        network.Serve();
        const int reads = network.clockReads - before;
        const auto event = pinger.Poll();
        EXPECT_THAT(NoticesOf(event ? event->data : ""), testing::ElementsAre(testing::VariantWith<Pong>(testing::_)));
        return reads;
    };
    EXPECT_EQ(clockReadsOfAPing(1), clockReadsOfAPing(100));
}

}  // namespace
}  // namespace server

/*
 * Checks how rooms and places in the world are shared out among addresses, so that a few of them
 * cannot shut out the rest, while two players in one home can still use every way in. Each visitor
 * opens its own connection in memory, asks for one room and stays connected, so what an address
 * holds adds up through a test. The answer comes back as a refusal or as nothing, and nothing
 * means that the visitor got in.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "protocol/rooms/codec.h"
#include "rig/memory_rooms.h"
#include "server/address_group.h"
#include "server/rooms/directory.h"

namespace server {
namespace {

using namespace protocol::rooms;

constexpr double kLongestGathering = 0.02;

/// Clients that each ask for one room and stay, from whatever address the test gives.
class Visitors {
public:
    /// None when the visitor got in, or why not.
    std::optional<Refusal> Enter(const std::string& from, WayIn way) {
        network_.address = from;
        // The socket is kept so that the visitor stays and goes on counting towards its address's
        // share.
        auto& socket = *kept_.emplace_back(network_.Connect(""));
        Packet packet;
        // The type needs its full name, since the method's own name hides it here.
        for (const Request& request : {Request(Hello{}), Request(protocol::rooms::Enter{std::move(way)})}) {
            packet.Add(Encode(request));
        }
        socket.Send(packet.Take());
        network_.Serve();
        // A busy server gathers notices for a while before it sends them.
        network_.seconds += kLongestGathering;
        network_.Serve();
        while (const auto event = socket.Poll()) {
            for (const Notice& notice : DecodeNotices(event->data).value_or(std::vector<Notice>{})) {
                if (std::holds_alternative<Entered>(notice)) return std::nullopt;
                if (const auto* refused = std::get_if<Refused>(&notice)) return refused->reason;
            }
        }
        // Returning nothing would read as having got in, so silence has to throw.
        throw std::runtime_error("no answer to an enter");
    }

    /// How many of the visitors that try from one address get in, each with a way of its own.
    int EnterUntilRefused(const std::string& from, int tries, const std::function<WayIn(int)>& way) {
        int entered = 0;
        // Stops at the first refusal, which is not counted. A result equal to the tries means that
        // no limit was met.
        for (int visitor = 0; visitor < tries && !Enter(from, way(visitor)); ++visitor) ++entered;
        return entered;
    }

private:
    // Declared before the sockets, so that they are destroyed first.
    rig::MemoryRooms network_;
    std::vector<std::unique_ptr<engine::Socket>> kept_;
};

CreateRoom Custom(std::string name) {
    return {.name = std::move(name), .lobby = "a", .options = {.maxPlayers = 5}};
}

TEST(RoomsShares, AFewAddressesCannotTakeEveryRoom) {
    constexpr int kAddresses = 8;
    Visitors visitors;
    int rooms = 0;
    for (int address = 1; address <= kAddresses; ++address) {
        // The tries equal all the rooms there are, so it is a refusal that should end the run.
        const int made =
            visitors.EnterUntilRefused(fmt::format("10.0.0.{}", address), rooms::Directory::kMaxRooms,
                                       [&](int visitor) { return Custom(fmt::format("{}-{}", address, visitor)); });
        // Each of the eight must stay below an eighth of all rooms, so together they cannot fill
        // the directory.
        EXPECT_LT(made, int(rooms::Directory::kMaxRooms) / kAddresses) << address;
        rooms += made;
    }
    // An address that has used up its share hears that the server is full, although the next line
    // shows that a newcomer still gets a room.
    EXPECT_EQ(visitors.Enter("10.0.0.1", Custom("one more")), Refusal::ServerFull);
    EXPECT_EQ(visitors.Enter("10.0.9.9", Custom("newcomer")), std::nullopt);
    EXPECT_LT(rooms, int(rooms::Directory::kMaxRooms));
}

TEST(RoomsShares, AFewAddressesCannotTakeEveryPlaceInTheWorld) {
    const auto world = [](int) { return JoinRoom{std::string(kWorldRoom)}; };
    Visitors visitors;
    // Five that only sit in the world from one address, then five from one IPv6 network under many addresses.
    const int fromOne = visitors.EnterUntilRefused("10.0.0.1", 5, world);
    int fromNetwork = 0;
    for (int host = 1; host <= 5; ++host)
        fromNetwork += !visitors.Enter(fmt::format("2001:db8:0:1::{}", host), JoinRoom{"world"});
    EXPECT_LT(fromOne, 5);
    // The IPv6 hosts differ only in their last part, so they must count as one holder, and both
    // holders together still leave a place.
    EXPECT_LT(fromOne + fromNetwork, 5);
    EXPECT_EQ(visitors.Enter("10.0.0.2", world(0)), std::nullopt);
}

TEST(RoomsShares, OneHomesBlockCannotTakeEveryRoomOrTheWorld) {
    // The /64s of one /56, and a household of the next /56.
    const auto ofHome = [](int network) { return fmt::format("2001:db8:0:12{:02x}::1", network); };
    // The two hex digits keep every network in one /56: network 29 becomes 121d, which shares its
    // first 56 bits with 1200. 1300 differs within those bits and so belongs to another block.
    const std::string elsewhere = "2001:db8:0:1300::1";
    constexpr int kGroupRooms = rooms::Directory::kRoomsPerGroup;
    Visitors visitors;
    int made = 0;
    for (int network = 0; network < 30; ++network) {
        // One try more than a group may have, so that the share ends the run and not the number of
        // tries.
        made += visitors.EnterUntilRefused(ofHome(network), kGroupRooms + 1,
                                           [&](int visitor) { return Custom(fmt::format("{}-{}", network, visitor)); });
    }
    // Once the block's share is used up, its remaining networks add nothing, so the sum is exact
    // however many of them try.
    EXPECT_EQ(made, int(kBlockShareInGroups) * kGroupRooms);
    EXPECT_EQ(visitors.Enter(elsewhere, Custom("newcomer")), std::nullopt);

    int inWorld = 0;
    for (int network = 0; network < 5; ++network) inWorld += !visitors.Enter(ofHome(network), JoinRoom{"world"});
    // Three of the five networks get in, and the places left are enough for both players from the
    // other block.
    EXPECT_EQ(inWorld, 3);
    for (int player = 0; player < 2; ++player) EXPECT_EQ(visitors.Enter(elsewhere, JoinRoom{"world"}), std::nullopt);
}

TEST(RoomsShares, TwoPlayersBehindOneRouterPlayTogether) {
    const std::string home = "192.168.1.1";
    const JoinRandomRoom ranked{.lobby = "a", .filter = "C0 >= 0 AND C1 = 1", .maxPlayers = 2};
    const CreateRoom rankedFallback{
        .lobby = "a",
        .options = {.maxPlayers = 2, .properties = {{"C0", 0}, {"C1", 1}}, .listedProperties = {"C0", "C1"}}};
    const JoinRandomRoom quick{.lobby = "a", .filter = "C0 >= 0 AND C1 = 0"};
    const CreateRoom quickFallback{
        .lobby = "a",
        .options = {.maxPlayers = 5, .properties = {{"C0", 0}, {"C1", 0}}, .listedProperties = {"C0", "C1"}}};

    Visitors visitors;
    EXPECT_EQ(visitors.Enter(home, Custom("ours")), std::nullopt);
    EXPECT_EQ(visitors.Enter(home, JoinRoom{"ours"}), std::nullopt);
    for (const auto& [search, fallback] : {std::pair(ranked, rankedFallback), std::pair(quick, quickFallback)}) {
        // No room fits yet: "ours" has neither property, and the ranked room has C1 = 1 where the
        // quick search wants 0. The fallback then makes a room that the same search finds.
        EXPECT_EQ(visitors.Enter(home, search), Refusal::NoMatch);
        EXPECT_EQ(visitors.Enter(home, fallback), std::nullopt);
        EXPECT_EQ(visitors.Enter(home, search), std::nullopt);
    }
    // By now the one address holds three rooms, with two players in each, and two more of its
    // visitors must still find places in the world.
    EXPECT_EQ(visitors.Enter(home, JoinRoom{"world"}), std::nullopt);
    EXPECT_EQ(visitors.Enter(home, JoinRoom{"world"}), std::nullopt);
}

}  // namespace
}  // namespace server

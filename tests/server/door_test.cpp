#include "server/net/door.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/address_group.h"
#include "server/net/listener.h"

namespace server {
namespace {

const Clock::time_point kNow;

/// One /64 of the /56 2001:db8:0:1200::/56, or of its neighbour.
std::string InBlock(int network, bool neighbour = false) {
    return fmt::format("2001:db8:0:1{}{:02x}::1", neighbour ? 3 : 2, network);
}

/// Asks for one more of what is shared on behalf of an address, and holds what it gets.
using Ask = std::function<bool(Door&, const std::string& address)>;

struct Share {
    const char* what;
    ListenerOptions options;
    std::size_t perGroup;
    Ask ask;
};

// Each of the 256 /64s of one home's /56 asks until it is refused: together they get a block's share and no more,
// while a /64 of the next block still gets a group's whole share.
TEST(Door, AHomesBlockTakesMoreThanAGroupAndLeavesTheRest) {
    constexpr double kPlenty = 1e9;
    std::vector<Door::Admission> held;
    std::map<std::string, Door::Admission> asking;
    const Ask holdConnection = [&](Door& door, const std::string& address) {
        auto admission = door.Admit(address, kNow);
        if (admission) held.push_back(std::move(*admission));
        return admission.has_value();
    };
    const Share shares[] = {
        {"connections", {.connectionsPerAddress = 10, .newConnectionsPerAddress = {0, kPlenty}}, 10, holdConnection},
        {"new connections",
         {.newConnectionsPerAddress = {0, 3}},
         3,
         [](Door& door, const std::string& address) { return door.Admit(address, kNow).has_value(); }},
        {"requests",
         {.requestsPerAddress = {0, 5}},
         5,
         [&](Door& door, const std::string& address) {
             if (!asking.contains(address)) asking.emplace(address, door.Admit(address, kNow).value());
             return asking.at(address).TakeRequest(kNow);
         }},
    };
    for (const Share& share : shares) {
        SCOPED_TRACE(share.what);
        Door door(share.options);
        const auto takeAll = [&](const std::string& address) {
            std::size_t taken = 0;
            while (taken <= share.perGroup && share.ask(door, address)) ++taken;
            return taken;
        };
        EXPECT_EQ(takeAll(InBlock(0)), share.perGroup);
        std::size_t byBlock = share.perGroup;
        for (int network = 1; network < 256; ++network) byBlock += takeAll(InBlock(network));
        EXPECT_EQ(byBlock, kBlockShareInGroups * share.perGroup);
        EXPECT_EQ(takeAll(InBlock(0, /*neighbour=*/true)), share.perGroup);
        held.clear();
        asking.clear();
    }
}

TEST(Door, ABlocksShareShrinksWithTheGroupsOnceTheServerIsNearlyFull) {
    Door door({.connections = 1000, .connectionsPerAddress = 100});
    std::vector<Door::Admission> held;
    for (int i = 0; i < 901; ++i) held.push_back(door.Admit(fmt::format("10.0.0.{}", i / 100), kNow).value());
    std::size_t byBlock = 0;
    for (int network = 0; network < 256; ++network) {
        for (; auto admission = door.Admit(InBlock(network), kNow); ++byBlock) held.push_back(std::move(*admission));
    }
    EXPECT_EQ(byBlock, kBlockShareInGroups * 8) << "a household's connections for each of four groups";
    EXPECT_TRUE(door.Admit(InBlock(0, /*neighbour=*/true), kNow));
}

}  // namespace
}  // namespace server

/*
 * Checks the order in which a fair queue hands out work: blocks take turns, the groups inside a
 * block share its turns, and each group keeps its own order. Items are pushed, some are removed
 * again, and the rest is drained until the queue is empty.
 */
#include "server/fair_queue.h"

#include <gmock/gmock.h>

namespace server {
namespace {

using testing::ElementsAre;

/// An IPv4 address is a block of one group, of the same name.
void Push(FairQueue<int>& queue, const std::string& address, int item) {
    queue.Push(address, address, item);
}

std::vector<int> Drain(FairQueue<int>& queue) {
    std::vector<int> order;
    while (const std::optional<int> item = queue.Pop()) order.push_back(*item);
    return order;
}

TEST(FairQueue, TakesTheGroupsInTurnAndEachInItsOwnOrder) {
    FairQueue<int> queue;
    for (int item : {1, 2, 3, 4}) Push(queue, "busy", item);
    Push(queue, "quiet", 10);
    Push(queue, "late", 20);
    Push(queue, "quiet", 11);
    EXPECT_EQ(queue.size(), 7u);
    EXPECT_THAT(Drain(queue), ElementsAre(1, 10, 20, 2, 11, 3, 4));

    // Once the queue ran dry the groups take their turns in the order that they come back.
    Push(queue, "quiet", 12);
    Push(queue, "busy", 5);
    Push(queue, "busy", 6);
    Push(queue, "late", 21);
    EXPECT_THAT(Drain(queue), ElementsAre(12, 5, 21, 6));
}

TEST(FairQueue, RemovingAGroupsLastItemEndsItsTurns) {
    FairQueue<int> queue;
    Push(queue, "gone", 1);
    Push(queue, "stays", 2);
    Push(queue, "stays", 3);
    queue.Remove("gone", "gone", 1);
    // Removing from an unknown group, or an item that its group does not hold, changes nothing.
    queue.Remove("nobody", "nobody", 1);
    queue.Remove("stays", "stays", 9);
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_THAT(Drain(queue), ElementsAre(2, 3));
    EXPECT_EQ(queue.size(), 0u);
}

TEST(FairQueue, TakesTheBlocksInTurnHoweverManyGroupsOfABlockHaveWork) {
    FairQueue<int> queue;
    for (const auto& [group, item] : {std::pair{"a", 1}, {"a", 2}, {"b", 3}, {"b", 4}, {"c", 5}}) {
        queue.Push("home", group, item);
    }
    queue.Push("solo", "solo", 10);
    queue.Push("solo", "solo", 11);
    // Home and solo alternate until solo runs out after 11; home's own turns go a, b, c, a, b,
    // which gives 1, 3, 5, 2, 4.
    EXPECT_THAT(Drain(queue), ElementsAre(1, 10, 3, 11, 5, 2, 4));

    queue.Push("home", "a", 1);
    queue.Push("home", "b", 2);
    queue.Remove("home", "a", 1);
    // Group b exists, but under home, so item 2 stays.
    queue.Remove("elsewhere", "b", 2);
    EXPECT_THAT(Drain(queue), ElementsAre(2));
}

}  // namespace
}  // namespace server

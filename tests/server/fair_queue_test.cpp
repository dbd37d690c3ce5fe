#include "server/fair_queue.h"

#include <gmock/gmock.h>

namespace server {
namespace {

using testing::ElementsAre;

std::vector<int> Drain(FairQueue<int>& queue) {
    std::vector<int> order;
    while (const std::optional<int> item = queue.Pop()) order.push_back(*item);
    return order;
}

TEST(FairQueue, TakesTheGroupsInTurnAndEachInItsOwnOrder) {
    FairQueue<int> queue;
    for (int item : {1, 2, 3, 4}) queue.Push("busy", item);
    queue.Push("quiet", 10);
    queue.Push("late", 20);
    queue.Push("quiet", 11);
    EXPECT_EQ(queue.size(), 7u);
    EXPECT_THAT(Drain(queue), ElementsAre(1, 10, 20, 2, 11, 3, 4));

    // Once the queue ran dry the groups take their turns in the order that they come back.
    queue.Push("quiet", 12);
    queue.Push("busy", 5);
    queue.Push("busy", 6);
    queue.Push("late", 21);
    EXPECT_THAT(Drain(queue), ElementsAre(12, 5, 21, 6));
}

TEST(FairQueue, RemovingAGroupsLastItemEndsItsTurns) {
    FairQueue<int> queue;
    queue.Push("gone", 1);
    queue.Push("stays", 2);
    queue.Push("stays", 3);
    queue.Remove("gone", 1);
    queue.Remove("nobody", 1);
    queue.Remove("stays", 9);
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_THAT(Drain(queue), ElementsAre(2, 3));
    EXPECT_EQ(queue.size(), 0u);
}

}  // namespace
}  // namespace server

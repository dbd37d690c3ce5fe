/*
 * Parses room filters and matches them against a table of properties, then checks which texts do
 * not parse at all.
 */
#include "server/rooms/filter.h"

#include <gtest/gtest.h>

namespace server::rooms {
namespace {

TEST(RoomFilter, MatchesComparisonsJoinedByAnd) {
    const protocol::rooms::Table room{{"C0", 2}, {"C1", 0}};
    // A text without a comparison, empty or a bare number, lets the room pass.
    for (const char* text : {"", "50", "C0 = 2 AND C1=0", "C0 >=0 AND C1=0", "C0>1 AND C0<3", "C0<=2", "C1 <> -1"}) {
        EXPECT_TRUE(Filter::Parse(text).value().Matches(room)) << text;
    }
    for (const char* text : {"C0 = 1 AND C1=0", "C0 >=0 AND C1=1", "C0 > 2", "C0 != 2"}) {
        EXPECT_FALSE(Filter::Parse(text).value().Matches(room)) << text;
    }
    // A missing property fails even an inequality.
    EXPECT_FALSE(Filter::Parse("C1 != 5").value().Matches({{"C0", 2}}));
}

TEST(RoomFilter, RefusesEverythingElse) {
    // A bare number passes alone but not joined to a comparison.
    for (const char* text : {"C2 = 1", "C0 =", "C0 1", "= 1", "C0 = 1 AND", "C0 = 1 OR C1 = 0", "5 AND C0 = 1",
                             "C0 = 99999999999", "C0 = 1; --"}) {
        EXPECT_FALSE(Filter::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace server::rooms

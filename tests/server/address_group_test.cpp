#include "server/address_group.h"

#include <gmock/gmock.h>

namespace server {
namespace {

TEST(AddressGroup, CountsAnIpv6HomeAsOneGroupAndItsBlockAbove) {
    struct Case {
        const char* first;
        const char* second;
        bool sameGroup;
        bool sameBlock;
    };
    const Case cases[] = {
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff::9", true, true},   // one /64
        {"2001:db8:1:200::1", "2001:db8:1:2ff::1", false, true},   // two /64s of one /56
        {"2001:db8:1:200::1", "2001:db8:1:300::1", false, false},  // neighbouring /56s
        {"127.0.0.1", "127.0.0.2", false, false},                  // IPv4 addresses are their own
        {"127.0.0.1", "127.0.0.1", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " and " << c.second);
        EXPECT_EQ(AddressGroup(c.first) == AddressGroup(c.second), c.sameGroup);
        EXPECT_EQ(AddressBlock(c.first) == AddressBlock(c.second), c.sameBlock);
    }
    EXPECT_EQ(AddressGroup("not an address"), "not an address");
    EXPECT_EQ(AddressBlock("127.0.0.1"), AddressGroup("127.0.0.1"));
}

}  // namespace
}  // namespace server

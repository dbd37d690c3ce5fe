/*
 * Checks that a throttle counts guesses by network rather than by single IPv6 address, and that a
 * refund serves the whole network.
 */
#include "server/backend/throttle.h"

#include <gtest/gtest.h>

#include "server/backend/refusal.h"

namespace server {
namespace {

TEST(Throttle, AnotherAddressOfTheSameIpv6NetworkGivesNoMoreGuesses) {
    Throttle guesses({.perSecond = 0, .burst = 1});
    for (const char* stranger : {"192.0.2.1", "192.0.2.2", "2001:db8:0:1::1", "2001:db8:0:2::1"}) {
        EXPECT_NO_THROW(guesses.Charge(stranger)) << stranger;
    }
    // Same /64 as the third stranger.
    EXPECT_THROW(guesses.Charge("2001:db8:0:1:ffff::2"), Refusal);
    guesses.Refund("2001:db8:0:1::3");
    EXPECT_NO_THROW(guesses.Charge("2001:db8:0:1::1"));
}

}  // namespace
}  // namespace server

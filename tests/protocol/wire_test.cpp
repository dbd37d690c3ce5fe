/*
 * Checks how received data is read at the border of the program: packed values have to survive a
 * round trip, and malformed or oversized bytes and unusable server addresses have to give an empty
 * result.
 */
#include "protocol/wire.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "protocol/server_url.h"

namespace protocol {
namespace {

using nlohmann::json;

TEST(Wire, CarriesEveryKindOfValue) {
    // The raw byte is held as binary, as it would not be valid text, and has to come back as
    // binary to compare equal.
    const json value = {
        {"list", {1, -2, 0.5, true, nullptr, json::object()}}, {"text", "车 🏁"}, {"raw", json::binary({0xFF})}};
    EXPECT_EQ(Unpack(Pack(value)).value(), value);
}

TEST(Wire, RefusesHostileBytes) {
    // The two cases made with Pack are well formed, so it is their size alone that has to get them
    // refused.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", "\x92\x01"},
        {"goes on", "\x01\x01"},
        {"declares four billion items", "\xDD\xFF\xFF\xFF\xFF\x01"},
        {"declares four billion bytes", "\xDB\xFF\xFF\xFF\xFF\x41"},
        {"deep enough to overflow the stack", std::string(60'000, '\x91') + "\x01"},
        {"too many values", Pack(std::vector<int>(5000))},
        {"too long", Pack(std::string(70'000, 'x'))},
        {"overlong encoding", "\xA2\xC0\xAF"},
        {"surrogate", "\xA3\xED\xA0\x80"},
        {"half a character as a key", "\x81\xA1\xE8\x01"},
    };
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(Unpack(bytes).has_value()) << what;
}

TEST(ServerUrl, ReadsAddressesAndKnowsWhichAreConfidential) {
    const std::pair<const char*, const char*> cases[] = {
        {"wss://example.org", "example.org:443 / confidential"},
        {"ws://example.org/game/rooms", "example.org:80 /game/rooms"},
        {"ws://127.0.0.1:8/backend", "127.0.0.1:8 /backend confidential"},
        {"ws://[::1]:8", "[::1]:8 / confidential"},
        {"ws://127.0.0.1.example.org", "127.0.0.1.example.org:80 /"},
        {"ws://localhost:80@example.org", "none"},
        {"ws://example.org:65536", "none"},
        {"ws://example.org/\r\nHeader: x", "none"},
        {"http://example.org", "none"},
        {"ws://", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto url = ServerUrl::Parse(text);
        EXPECT_EQ(
            url ? url->address.ToString() + " " + url->path + (url->confidential() ? " confidential" : "") : "none",
            expected);
    }
}

}  // namespace
}  // namespace protocol

#include "server/net/origins.h"

#include <gmock/gmock.h>

#include "rig/backend_probe.h"
#include "rig/sockets.h"
#include "server/server.h"

namespace server {
namespace {

class OriginsTest : public testing::Test {
protected:
    /// The status of a WebSocket handshake that names the page's origin, if it is given.
    int UpgradeStatus(const std::string& origin) {
        rig::RawConnection connection(server.url());
        connection.Write(
            "GET /backend HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
            "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n" +
            (origin.empty() ? "" : "Origin: " + origin + "\r\n") + "\r\n");
        const std::string head = connection.Read("\r\n\r\n");
        return head.empty() ? 0 : std::stoi(head.substr(head.find(' ')));
    }

    Server server{
        {.listen = {.origins = {"http://Allowed.example:8080"}}, .publicUrl = "https://Race.Example.org/mail/links"}};
    const std::string port = std::to_string(protocol::ServerUrl::Parse(server.url()).value().address.port);
};

TEST_F(OriginsTest, OnlyTheServersOwnPagesAndThoseAllowedMayConnect) {
    const std::pair<std::string, int> cases[] = {
        {"", 101},
        {"http://127.0.0.1:" + port, 101},
        {"http://localhost:" + port, 101},
        {"HTTP://LocalHost:" + port, 101},
        {"https://race.example.org", 101},
        {"https://race.example.org:443", 101},
        {"http://allowed.example:8080", 101},
        // A name that its owner has made lead to this machine, as the page's script then reaches it too.
        {"http://rebound.example:" + port, 403},
        {"http://127.0.0.1:" + std::to_string(std::stoi(port) + 1), 403},
        {"https://127.0.0.1:" + port, 403},
        {"http://race.example.org", 403},
        {"https://race.example.org.rebound.example", 403},
        {"http://allowed.example", 403},
        {"http://127.0.0.1:" + port + ".rebound.example", 403},
        {"http://user@127.0.0.1:" + port, 403},
        {"null", 403},
        {"127.0.0.1:" + port, 403},
    };
    for (const auto& [origin, status] : cases) EXPECT_EQ(UpgradeStatus(origin), status) << origin;

    rig::BackendProbe game(server.url());
    EXPECT_THAT(game.Get(protocol::backend::kVersionTable, "latest").error,
                testing::Optional(testing::HasSubstr(protocol::backend::kObjectNotFound)));
}

TEST(Origins, TheOperatorsMustBeWebOrigins) {
    EXPECT_EQ(Origins::Canonical("https://[::1]:8443/path"), "https://[::1]:8443");
    for (const char* malformed : {"race.example.org", "ftp://race.example.org", "https://", "https://host:port"}) {
        EXPECT_THROW(Origins({malformed}), std::invalid_argument) << malformed;
    }
}

}  // namespace
}  // namespace server

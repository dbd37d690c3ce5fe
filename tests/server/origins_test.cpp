/*
 * Checks which web pages may open a WebSocket to the server, judged by the Origin header of the
 * handshake. The fixture runs a real server and sends it raw upgrade requests, so the first test
 * covers the path from configuration to HTTP status. The other two call Origins directly, which
 * lets them vary TLS, the local endpoint and the Host header without a certificate or a socket.
 */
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
    int UpgradeStatus(const std::string& origin, std::string_view host = "127.0.0.1") {
        rig::RawConnection connection(server.url());
        // An empty origin leaves the header out altogether, which is not the same as sending
        // "null": the first gets 101, the second 403.
        connection.Write(rig::UpgradeRequest("/backend", host, origin.empty() ? "" : "Origin: " + origin + "\r\n"));
        const std::string head = connection.Read("\r\n\r\n");
        // For "HTTP/1.1 101 ..." the substring starts at the space; stoi skips it and stops after
        // the digits, giving 101. A connection that yields no head counts as 0, which matches no
        // expected status.
        return head.empty() ? 0 : std::stoi(head.substr(head.find(' ')));
    }

    // Both settings are written in mixed case, and the public URL has a path, yet the cases below
    // name them in lower case and without it: only scheme, host and port count.
    Server server{
        {.listen = {.origins = {"http://Allowed.example:8080"}}, .publicUrl = "https://Race.Example.org/mail/links"}};
    // Must stay declared after the server, since members are initialised in that order and this
    // one asks the server for its URL.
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
    // Origin and Host agree here, but over a plain connection that agreement admits nothing.
    EXPECT_EQ(UpgradeStatus("http://rebound.example:" + port, "rebound.example:" + port), 403);

    rig::BackendProbe game(server.url());
    // A "not found" error is the wanted result: it shows that the request reached the backend and
    // was answered.
    EXPECT_THAT(game.Get(protocol::backend::kVersionTable, "latest").error,
                testing::Optional(testing::HasSubstr(protocol::backend::kObjectNotFound)));
}

// Without TLS nothing shows that the name a browser reached is this server's; with it, the certificate does.
TEST(Origins, UnderTlsAPageOfTheNameReachedIsTheServersOwn) {
    const boost::asio::ip::tcp::endpoint local(boost::asio::ip::make_address("192.0.2.7"), 8443);
    struct Case {
        std::string_view origin;
        std::string_view host;
        bool tls;
        bool admitted;
    };
    // A Host without a port means 443, not the local 8443, so "race.example.org" does not match an
    // origin on 8443. With no Host at all, the local address and port stand in for it.
    const Case cases[] = {
        {"https://race.example.org:8443", "race.example.org:8443", true, true},
        {"https://race.example.org", "race.example.org", true, true},
        {"https://race.example.org:443", "Race.Example.ORG", true, true},
        {"HTTPS://RACE.example.org", "race.example.org:443", true, true},
        {"https://[2001:db8::7]:8443", "[2001:DB8::7]:8443", true, true},
        {"https://192.0.2.7:8443", "", true, true},
        {"https://race.example.org", "race.example.org:8443", true, false},
        {"https://race.example.org:8443", "race.example.org", true, false},
        {"http://race.example.org", "race.example.org", true, false},
        {"https://race.example.org.rebound.example", "race.example.org", true, false},
        {"https://race.example.org", "race.example.org.rebound.example", true, false},
        {"https://race.example.org", "race.example.org/", true, false},
        {"https://race.example.org", "user@race.example.org", true, false},
        {"https://race.example.org", "", true, false},
        {"http://race.example.org", "race.example.org", false, false},
        {"https://race.example.org", "race.example.org", false, false},
        {"http://192.0.2.7:8443", "", false, true},
    };
    // No origins are configured, so whatever is admitted is admitted by the endpoint or the Host
    // alone.
    const Origins origins;
    for (const auto& [origin, host, tls, admitted] : cases) {
        EXPECT_EQ(origins.Admits(origin, local, tls, host), admitted) << origin << " from " << host << " tls " << tls;
    }
}

TEST(Origins, TheOperatorsMustBeWebOrigins) {
    EXPECT_EQ(Origins::Canonical("https://[::1]:8443/path"), "https://[::1]:8443");
    for (const char* malformed : {"race.example.org", "ftp://race.example.org", "https://", "https://host:port"}) {
        EXPECT_THROW(Origins({malformed}), std::invalid_argument) << malformed;
    }
}

}  // namespace
}  // namespace server

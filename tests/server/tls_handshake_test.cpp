#include "rig/tls_handshake.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "app/native/native_network.h"
#include "app/native/temp_dir.h"
#include "rig/sockets.h"
#include "server/net/listener.h"

namespace server {
namespace {

using rig::Eventually;
using rig::NextEvent;
using rig::TlsHandshake;
using Storm = std::vector<std::unique_ptr<TlsHandshake>>;

/// As many handshakes as the door lets one address begin at once.
constexpr int kStorm = 128;

struct Echo final : Endpoint {
    EndpointLimits limits() const override { return {.messagesPerSecond = 1e9, .messageBurst = 1e9}; }
    void OnOpen(Peer&) override {}
    void OnClose(Peer&) override {}
    void OnMessage(Peer& peer, std::string_view message) override { peer.Send(std::make_shared<std::string>(message)); }
};

/// A TLS server with an RSA-3072 key, so that each handshake costs it milliseconds of work.
class TlsHandshakeTest : public testing::Test {
protected:
    // Made anew for each run of the suite, which a repeated run starts again after its tear-down.
    static void SetUpTestSuite() {
        folder.emplace();
        const std::string makeCertificate =
            "cd " + folder->path() +
            " && openssl req -x509 -newkey rsa:3072 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1"
            " -keyout key.pem -out certificate.pem 2>/dev/null";
        ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
        setenv("SSL_CERT_FILE", (*folder / "certificate.pem").c_str(), true);
    }

    static void TearDownTestSuite() { folder.reset(); }

    void SetUp() override {
        listener.emplace(ListenerOptions{.tlsCertificate = *folder / "certificate.pem", .tlsKey = *folder / "key.pem"},
                         [](std::string_view) {});
        listener->Mount("/echo", echo);
        listener->Start([](HttpRequest, HttpResponder respond) { respond(HttpResponse::Text(200, "page")); });
    }

    std::string Url() const { return "wss://127.0.0.1:" + std::to_string(listener->port()) + "/echo"; }

    static std::string Ask(engine::Socket& socket, std::string_view message) {
        socket.Send(message);
        return NextEvent(socket).data;
    }

    /// Handshakes from one address, left once their hellos are out. The hellos go out together, so that the server
    /// has nearly all its work on them ahead of it whatever the speed of this side.
    Storm Begin(const std::string& from) const {
        Storm storm;
        while (storm.size() < kStorm) storm.push_back(std::make_unique<TlsHandshake>(Url(), from));
        for (const auto& handshake : storm) handshake->Prepare();
        for (const auto& handshake : storm) handshake->Send();
        return storm;
    }

    /// How many of them the server has answered.
    static int Answered(const Storm& storm) {
        return std::count_if(storm.begin(), storm.end(), [](const auto& handshake) { return handshake->Answered(); });
    }

    static inline std::optional<app::TempDir> folder;
    Echo echo;
    std::optional<Listener> listener;
};

// The server answers a hello with its flight as soon as it has signed it, so what has arrived by the time the witness
// hears back tells how many signatures stood in the witness's way.
TEST_F(TlsHandshakeTest, AStormOfHandshakesHoldsUpOnlyTheAddressThatStorms) {
    app::NativeNetwork witnessing("127.0.0.2");
    const auto witness = witnessing.Connect(Url());
    ASSERT_EQ(Ask(*witness, "before"), "before");

    const Storm storm = Begin("127.0.0.1");
    app::NativeNetwork arriving("127.0.0.3");
    const auto newcomer = arriving.Connect(Url());
    EXPECT_EQ(Ask(*witness, "during"), "during");
    const int answeredBeforeTheWitness = Answered(storm);
    EXPECT_EQ(Ask(*newcomer, "hello"), "hello");
    const int answeredBeforeTheNewcomer = Answered(storm);

    EXPECT_LT(answeredBeforeTheWitness, kStorm / 2);
    EXPECT_LT(answeredBeforeTheNewcomer, kStorm / 2);
    EXPECT_TRUE(Eventually([&] { return Answered(storm) == kStorm; })) << "the storm is served too, in its turn";
}

TEST_F(TlsHandshakeTest, StopEndsHandshakesWhereverTheyAre) {
    app::NativeNetwork witnessing("127.0.0.2");
    const auto witness = witnessing.Connect(Url());
    ASSERT_EQ(Ask(*witness, "held"), "held");
    const Storm storm = Begin("127.0.0.1");
    // Some then wait for the client, and the rest for a worker.
    ASSERT_TRUE(Eventually([&] { return Answered(storm) > 0; }));

    listener->Stop();
    EXPECT_EQ(NextEvent(*witness).kind, engine::SocketEvent::Kind::Closed);
    EXPECT_TRUE(Eventually([&] {
        return std::all_of(storm.begin(), storm.end(), [](const auto& handshake) { return handshake->HungUp(); });
    }));
}

}  // namespace
}  // namespace server

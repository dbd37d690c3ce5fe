#include "server/net/listener.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/resource.h>

#include "app/native/native_network.h"
#include "app/native/temp_dir.h"
#include "rig/process.h"
#include "rig/sockets.h"

namespace server {
namespace {

namespace asio = boost::asio;
using Kind = engine::SocketEvent::Kind;
using rig::Eventually;
using rig::NextEvent;
using testing::HasSubstr;

/// Sends every message back, except for a few that make it do something else.
struct Echo final : Endpoint {
    EndpointLimits limits() const override { return bounds; }

    void OnOpen(Peer& peer) override {
        peers.insert(&peer);
        ++opened;
    }

    void OnClose(Peer& peer) override {
        peers.erase(&peer);
        ++closed;
    }

    void OnMessage(Peer& peer, std::string_view message) override {
        ++received;
        if (message == "throw") throw std::runtime_error("as asked");
        if (message == "part") {
            for (Peer* other : peers) {
                if (other == &peer) continue;
                other->Send(std::make_shared<std::string>("parting"));
                other->Close("parted");
            }
            return;
        }
        peer.Send(std::make_shared<std::string>(message));
        if (message == "leave") peer.Close("goodbye");
    }

    EndpointLimits bounds{.messageBytes = 8000, .messagesPerSecond = 1e9, .messageBurst = 1e9};
    std::set<Peer*> peers;  ///< Network thread only.
    std::atomic<int> opened = 0;
    std::atomic<int> received = 0;
    std::atomic<int> closed = 0;
};

class ListenerTest : public testing::Test {
protected:
    void Listen(const ListenerOptions& options = {}) {
        listener.emplace(options, [this](std::string_view line) {
            const std::lock_guard lock(logMutex);
            logged.append(line).append("\n");
        });
        listener->Mount("/echo", echo);
        listener->Start([](HttpRequest, HttpResponder respond) { respond(HttpResponse::Text(200, "page")); });
    }

    std::string Url(const std::string& start = "ws://127.0.0.1") const {
        return start + ":" + std::to_string(listener->port()) + "/echo";
    }

    static std::string Ask(engine::Socket& socket, std::string_view message) {
        socket.Send(message);
        return NextEvent(socket).data;
    }

    std::string Logged() {
        const std::lock_guard lock(logMutex);
        return logged;
    }

    Echo echo;
    std::mutex logMutex;
    std::string logged;
    std::optional<Listener> listener;
    app::NativeNetwork network;
};

TEST_F(ListenerTest, DeliversWhatEitherSideSentBeforeItClosed) {
    Listen();
    const auto told = network.Connect(Url());
    for (const char* message : {"first", "leave", "unheard"}) told->Send(message);
    EXPECT_EQ(NextEvent(*told).data, "first");
    EXPECT_EQ(NextEvent(*told).data, "leave");
    const engine::SocketEvent last = NextEvent(*told);
    EXPECT_EQ(last.kind, Kind::Closed);
    EXPECT_EQ(last.data, "goodbye");

    network.Connect(Url())->Send("sent by a socket that is gone before it has opened");
    ASSERT_TRUE(Eventually([&] { return echo.closed == 2; }));
    EXPECT_EQ(echo.received, 3);
}

TEST_F(ListenerTest, AbuseCostsOnlyTheAbusersConnection) {
    Listen();
    const auto bystander = network.Connect(Url());
    const std::function<void(rig::RawConnection&)> abuses[] = {
        [](auto& abuser) { abuser.SendMessage(std::string(8001, 'x')); },
        [](auto& abuser) { abuser.SendMessage("throw"); },
        [](auto& abuser) { abuser.Write("\xFF\xFF not a WebSocket frame"); },
        [](auto& neverReads) {
            while (neverReads.SendMessage(std::string(8000, 'x'))) continue;
        },
    };
    int dropped = 0;
    for (const auto& abuse : abuses) {
        rig::RawConnection abuser(Url());
        ASSERT_TRUE(abuser.Upgrade("/echo"));
        abuse(abuser);
        abuser.Read();
        EXPECT_EQ(Ask(*bystander, "still here"), "still here") << dropped;
        ++dropped;
    }
    EXPECT_TRUE(Eventually([&] { return echo.closed == dropped; }));
}

TEST_F(ListenerTest, DropsFloodersAndTheSilent) {
    echo.bounds = {.messagesPerSecond = 0, .messageBurst = 5, .silence = std::chrono::seconds(2)};
    Listen();
    const auto silent = network.Connect(Url());
    const auto flooder = network.Connect(Url());
    for (int i = 0; i < 50; ++i) flooder->Send("more");
    ASSERT_TRUE(Eventually([&] { return echo.closed == 2; }));
    EXPECT_EQ(echo.received, 5);
}

/// Stops the listener, and ends the whole run as failed if that hangs, since a stop that hangs never returns to the
/// test to fail it.
void StopWithin(Listener& listener, std::chrono::seconds limit) {
    std::promise<void> stopped;
    const std::jthread watchdog([limit, done = stopped.get_future()] {
        if (done.wait_for(limit) == std::future_status::ready) return;
        fmt::print(stderr, "the listener has not stopped within {} s\n", limit.count());
        std::_Exit(EXIT_FAILURE);
    });
    listener.Stop();
    stopped.set_value();
}

/// The goodbye that the server sends a client with the reason that Echo gives when it parts with it.
std::string Parted() {
    return std::string{'\x88', '\x08', '\x03', '\xF0'}.append("parted");
}

// A goodbye that a text message earns, or one that another connection brings about while the client's read waits,
// is on its way while the client sends what cannot be read.
TEST_F(ListenerTest, AConnectionThatSendsWhatCannotBeReadWhileBeingToldGoodbyeStillEnds) {
    constexpr std::chrono::seconds kStopTime{20};
    Listen();
    const std::string text{'\x81', '\x81', '\0', '\0', '\0', '\0', 'x'};
    const std::string longerThanAllowed{'\x82', '\xFE', '\x40', '\0', '\0', '\0', '\0', '\0'};
    const auto parting = network.Connect(Url());
    ASSERT_EQ(Ask(*parting, "in"), "in");
    int ended = 0;
    for (const bool parted : {false, true}) {
        for (const std::string& unreadable : {std::string("\xFF\xFF not a WebSocket frame"), longerThanAllowed}) {
            {
                rig::RawConnection client(Url());
                ASSERT_TRUE(client.Upgrade("/echo"));
                if (parted) {
                    ASSERT_TRUE(Eventually([&] { return echo.opened == ended + 2; }));
                    parting->Send("part");
                    ASSERT_THAT(client.Read(Parted()), testing::EndsWith(Parted()));
                    client.Write(unreadable);
                } else {
                    client.Write(text + unreadable);
                }
                client.Read();
            }
            EXPECT_TRUE(Eventually([&] { return echo.closed == ended + 1; })) << parted << " " << echo.closed;
            ++ended;
        }
    }
    StopWithin(*listener, kStopTime);
    EXPECT_EQ(echo.closed, ended + 1);
}

TEST_F(ListenerTest, BoundsTheConnectionsOfOneAddressAndTellsOfEveryEnd) {
    Listen({.connectionsPerAddress = 1});
    auto first = network.Connect(Url());
    ASSERT_EQ(Ask(*first, "in"), "in");
    EXPECT_EQ(NextEvent(*network.Connect(Url())).kind, Kind::Closed);

    first.reset();
    ASSERT_TRUE(Eventually([&] { return Ask(*(first = network.Connect(Url())), "in again") == "in again"; }));
    listener->Stop();
    EXPECT_EQ(NextEvent(*first).kind, Kind::Closed);
    EXPECT_EQ(echo.opened, 2);
    EXPECT_EQ(echo.closed, 2);
}

TEST_F(ListenerTest, ANewcomerGetsInWhenAFewAddressesHaveTakenAllTheyMay) {
    Listen({.connections = 100, .connectionsPerAddress = 30});
    std::vector<std::unique_ptr<rig::RawConnection>> held;
    std::map<std::string, int> admitted;
    for (const char* address : {"127.0.0.1", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
        for (int i = 0; i < 30; ++i) {
            admitted[address] +=
                held.emplace_back(std::make_unique<rig::RawConnection>(Url(), address))->Upgrade("/echo");
        }
    }
    EXPECT_EQ(admitted["127.0.0.1"], 30);
    EXPECT_GE(admitted["127.0.0.5"], 4) << "two games behind one router";
    rig::RawConnection newcomer(Url(), "127.0.0.9");
    EXPECT_TRUE(newcomer.Upgrade("/echo"));
}

TEST_F(ListenerTest, BoundsHowFastOneAddressOpensConnections) {
    Listen({.newConnectionsPerAddress = {.perSecond = 0, .burst = 3}});
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(rig::RawConnection(Url()).Upgrade("/echo")) << i;
    EXPECT_FALSE(rig::RawConnection(Url()).Upgrade("/echo"));
    EXPECT_TRUE(rig::RawConnection(Url(), "127.0.0.2").Upgrade("/echo"));
}

TEST_F(ListenerTest, BoundsWhatTheConnectionsOfOneAddressLeaveUnreadTogether) {
    constexpr std::size_t kMebibyte = 1024 * 1024;
    echo.bounds.sendQueueBytes = kMebibyte;
    Listen({.queuedBytesPerAddress = 2 * kMebibyte});
    std::vector<std::unique_ptr<rig::RawConnection>> neverRead;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(neverRead.emplace_back(std::make_unique<rig::RawConnection>(Url()))->Upgrade("/echo"));
    }
    // Each in turn, so that together they pass the address's bound long before one passes its own.
    const std::string message(8000, 'x');
    const auto sendEach = [&] {
        return std::all_of(neverRead.begin(), neverRead.end(),
                           [&](auto& connection) { return connection->SendMessage(message); });
    };
    while (sendEach()) continue;
    ASSERT_TRUE(Eventually([&] { return echo.closed > 0; }));
    EXPECT_THAT(Logged(), testing::StartsWith("dropped 127.0.0.1: its address reads too slowly\n"));
    const auto bystander = network.Connect(Url());
    EXPECT_EQ(Ask(*bystander, "still here"), "still here");
}

TEST_F(ListenerTest, PastTheServersUnsentBoundTheBiggestHolderGoesFirst) {
    constexpr std::size_t kMebibyte = 1024 * 1024;
    echo.bounds.sendQueueBytes = 4 * kMebibyte;
    Listen({.queuedBytes = 2 * kMebibyte});
    const std::string message(8000, 'x');
    // Just under the bound on its own, even if the kernel takes none of it.
    constexpr int kHoardedMessages = 250;
    rig::RawConnection hoarder(Url(), "127.0.0.3");
    ASSERT_TRUE(hoarder.Upgrade("/echo"));
    for (int i = 0; i < kHoardedMessages; ++i) ASSERT_TRUE(hoarder.SendMessage(message));
    ASSERT_TRUE(Eventually([&] { return echo.received == kHoardedMessages; }));

    rig::RawConnection last(Url(), "127.0.0.4");
    ASSERT_TRUE(last.Upgrade("/echo"));
    ASSERT_TRUE(Eventually([&] { return !last.SendMessage(message) || echo.closed > 0; }));
    EXPECT_THAT(Logged(), testing::StartsWith("dropped 127.0.0.3: the server has too much to send\n"));
    // The bystander stays connected, so that the only end to count is the hoarder's.
    app::NativeNetwork elsewhere("127.0.0.2");
    const auto bystander = elsewhere.Connect(Url());
    EXPECT_EQ(Ask(*bystander, "still here"), "still here");
    EXPECT_TRUE(last.SendMessage(message));
    EXPECT_EQ(echo.closed, 1);
}

TEST_F(ListenerTest, ChargesHttpRequestsToTheAddressAndHangsUpPastItsAllowance) {
    constexpr int kAllowance = 20;
    Listen({.requestsPerAddress = {.perSecond = 0, .burst = kAllowance}});
    const std::string site = "ws://127.0.0.1:" + std::to_string(listener->port());
    const auto count = [](std::string_view answers, std::string_view status) {
        int found = 0;
        for (std::size_t at = 0; (at = answers.find(status, at)) != std::string_view::npos; at += status.size()) {
            ++found;
        }
        return found;
    };
    // Requests written at once on one connection, the last of which would end it anyway.
    std::string flood;
    for (int i = 0; i < 2 * kAllowance; ++i) flood += "GET /page HTTP/1.1\r\nHost: localhost\r\n\r\n";
    flood += "GET /page HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
    rig::RawConnection flooder(Url());
    flooder.Write(flood);
    const std::string answers = flooder.Read();
    EXPECT_EQ(count(answers, "HTTP/1.1 200"), kAllowance);
    EXPECT_EQ(count(answers, "HTTP/1.1 429"), 1);
    EXPECT_EQ(rig::Fetch(site, "/page").status, 429);
    rig::RawConnection refusedUpgrades(Url());
    refusedUpgrades.Write(
        "GET /nowhere HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n"
        "GET /nowhere HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n");
    EXPECT_EQ(count(refusedUpgrades.Read(), "HTTP/1.1 "), 1) << "a refused upgrade ends its connection";

    // Another address loads a page of many files on one connection that stays open, and plays.
    rig::RawConnection browser(Url(), "127.0.0.2");
    for (int file = 0; file < kAllowance; ++file) {
        ASSERT_TRUE(browser.Write("GET /page HTTP/1.1\r\nHost: localhost\r\n\r\n"));
        EXPECT_THAT(browser.Read("page"), testing::StartsWith("HTTP/1.1 200")) << file;
    }
    app::NativeNetwork elsewhere("127.0.0.2");
    EXPECT_EQ(Ask(*elsewhere.Connect(Url()), "playing"), "playing");
}

TEST_F(ListenerTest, ConnectingFailsThroughTheClosedEvent) {
    Listen();
    EXPECT_THROW(Listener({.address = {"127.0.0.1", listener->port()}}, {}), AddressInUse);
    for (const std::string& url : {Url() + "/other", Url("wss://127.0.0.1"), Url("http://127.0.0.1"), std::string()}) {
        EXPECT_EQ(NextEvent(*network.Connect(url)).kind, Kind::Closed) << url;
    }
    EXPECT_EQ(echo.opened, 0);
}

TEST_F(ListenerTest, TlsNeedsATrustedCertificateForTheServersName) {
    const app::TempDir folder;
    const std::string makeCertificate =
        "cd " + folder.path() +
        " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test"
        " -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem 2>/dev/null";
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    setenv("SSL_CERT_FILE", folder.Put("nobody.pem", "").c_str(), true);
    Listen({.tlsCertificate = folder / "certificate.pem", .tlsKey = folder / "key.pem"});
    EXPECT_THAT(Ask(*network.Connect(Url("wss://127.0.0.1")), "secret"), HasSubstr("certificate verify failed"));

    setenv("SSL_CERT_FILE", (folder / "certificate.pem").c_str(), true);
    app::NativeNetwork trusting;
    EXPECT_EQ(Ask(*trusting.Connect(Url("wss://127.0.0.1")), "secret"), "secret");
    EXPECT_THAT(Ask(*trusting.Connect(Url("wss://localhost")), "secret"), HasSubstr("certificate verify failed"));
    EXPECT_EQ(echo.received, 1);
}

/// A message as the server sends it, which unlike a client does not mask it.
std::string Echoed(std::string_view message) {
    return std::string{'\x82', static_cast<char>(message.size())}.append(message);
}

TEST_F(ListenerTest, MessagesThatCameWithTheUpgradeAreHeard) {
    Listen();
    rig::RawConnection client(Url());
    client.Write(rig::UpgradeRequest("/echo") + rig::Frame("first") + rig::Frame("second"));
    const std::string answer = client.Read("second");
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 101"));
    EXPECT_THAT(answer, testing::EndsWith(Echoed("first") + Echoed("second")));
}

// While the connection waits for the client, a read is pending, and the goodbye is not held up for the client's next
// message.
TEST_F(ListenerTest, ASilentClientToldGoodbyeGetsWhatWasQueuedAndThenTheGoodbye) {
    Listen();
    const auto parting = network.Connect(Url());
    ASSERT_EQ(Ask(*parting, "in"), "in");
    {
        rig::RawConnection silent(Url());
        ASSERT_TRUE(silent.Upgrade("/echo"));
        ASSERT_TRUE(Eventually([&] { return echo.opened == 2; }));
        parting->Send("part");
        EXPECT_EQ(silent.Read(Parted()), Echoed("parting") + Parted());
        silent.SendClose();
        EXPECT_EQ(silent.Read(), "");
    }
    EXPECT_TRUE(Eventually([&] { return echo.closed == 1; }));
}

// Connections that hang up together each leave the network thread an end to make. A room's message that comes after
// a crowd's is served in its turn, long before the last of those ends.
TEST_F(ListenerTest, ARoomIsServedAheadOfTheEndsOfACrowdThatHangsUpAtOnce) {
    constexpr int kAddresses = 5;
    constexpr int kEach = 100;  ///< Within an address's allowance of requests.
    Listen();
    rig::RawConnection witness(Url(), "127.0.0.2");
    ASSERT_TRUE(witness.Upgrade("/echo"));
    // Each has been answered once, so the server has it and waits for its next request.
    std::vector<std::unique_ptr<rig::RawConnection>> crowd;
    for (int address = 0; address < kAddresses; ++address) {
        for (int member = 0; member < kEach; ++member) {
            auto& connection = *crowd.emplace_back(
                std::make_unique<rig::RawConnection>(Url(), fmt::format("127.0.0.{}", 10 + address)));
            ASSERT_TRUE(connection.Write("GET /page HTTP/1.1\r\nHost: localhost\r\n\r\n"));
            ASSERT_THAT(connection.Read("page"), testing::StartsWith("HTTP/1.1 200"));
        }
    }

    // The network thread is held while the crowd hangs up and the witness speaks, so that all of it waits at once, the
    // witness's message last.
    std::promise<void> held;
    std::promise<void> release;
    listener->Post([&held, released = release.get_future().share()] {
        held.set_value();
        released.wait();
    });
    held.get_future().wait();
    for (const auto& connection : crowd) connection->EndWriting();
    ASSERT_TRUE(witness.SendMessage("served"));
    release.set_value();
    ASSERT_EQ(witness.ReadMessage(), "served");
    const auto ended =
        std::count_if(crowd.begin(), crowd.end(), [](const auto& connection) { return connection->HungUp(); });

    EXPECT_LT(ended, std::ssize(crowd) / 2);
    EXPECT_TRUE(Eventually([&] {
        return std::all_of(crowd.begin(), crowd.end(), [](const auto& connection) { return connection->HungUp(); });
    })) << "the crowd's ends are made too, in their turn";
}

// In a process of several threads the kernel waits tens of milliseconds each time it makes the table larger, and a
// crowd that arrives would make it do so several times over.
TEST_F(ListenerTest, TheTableOfDescriptorsHasRoomForEveryConnectionFromTheStart) {
    constexpr std::size_t kConnections = 3000;
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // The tests after this one run with the limit that the program was given.
    const struct Restore {
        ~Restore() { setrlimit(RLIMIT_NOFILE, &given); }
        rlimit given;
    } restore{limit};
    limit.rlim_cur = limit.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    Listen({.connections = kConnections});
    EXPECT_GE(rig::StatusFigure(getpid(), "FDSize"), std::min<std::size_t>(kConnections, limit.rlim_cur));
}

#if !defined(__SANITIZE_ADDRESS__) && defined(__GLIBC__)
/// How much of what the allocator hands out has pages of its own, once a heap's worth of blocks of this size is taken:
/// the first may still fit in room that the heap has spare.
std::size_t MappedByBlocksOf(std::size_t bytes, std::vector<std::unique_ptr<char[]>>& blocks) {
    constexpr std::size_t kHeapBytes = 2 * 1024 * 1024;
    const std::size_t before = mallinfo2().hblkhd;
    while (blocks.size() * bytes < kHeapBytes) blocks.push_back(std::make_unique_for_overwrite<char[]>(bytes));
    return mallinfo2().hblkhd - before;
}
#endif

// The game runs a server of its own, and keeps its own settings for the allocator, which a frame's buffers depend on.
TEST_F(ListenerTest, LeavesTheProcesssAllocatorAsItWas) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the allocator is not the system's";
#else
    Listen();
    std::vector<std::unique_ptr<char[]>> blocks;
    EXPECT_EQ(MappedByBlocksOf(20 * 1024, blocks), 0u);
#endif
}

// Each TLS connection takes buffers of a record's size, and a crowd's make hundreds of megabytes. Giving them back from
// the allocator's heaps would hold up whatever else needs those heaps for as long, so in a server's own program they
// have pages of their own, which go back as they are freed. The setting is the whole process's, so it is made in a
// process of its own.
TEST_F(ListenerTest, BuffersOfATlsRecordGoBackToTheSystemAsTheyAreFreed) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the allocator is not the system's";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto serverProgram = [] {
        GiveLargeBuffersPagesOfTheirOwn();
        constexpr std::size_t kRecordBytes = 17 * 1024;
        std::vector<std::unique_ptr<char[]>> buffers;
        const std::size_t mapped = MappedByBlocksOf(kRecordBytes, buffers);
        const bool ownPages = mapped >= buffers.size() * kRecordBytes / 2;
        const std::size_t mappedBefore = mallinfo2().hblkhd - mapped;
        buffers.clear();
        std::exit(ownPages && mallinfo2().hblkhd <= mappedBefore ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(serverProgram(), testing::ExitedWithCode(EXIT_SUCCESS), "");
#endif
}

/// A server with a certificate of its own, and a client that trusts it without asking and writes what a test tells it
/// to in one piece.
class TlsListenerTest : public ListenerTest {
protected:
    void SetUp() override {
        const std::string makeCertificate =
            "cd " + folder.path() +
            " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test"
            " -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem 2>/dev/null";
        ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
        Listen({.tlsCertificate = folder / "certificate.pem", .tlsKey = folder / "key.pem"});
    }

    /// Writes the bytes in one piece and reads up to and including `last`, or less if the server hangs up first.
    std::string Exchange(std::string_view bytes, std::string_view last) {
        asio::io_context io;
        asio::ssl::context trustsAnyone(asio::ssl::context::tls_client);
        asio::ssl::stream<asio::ip::tcp::socket> stream(io, trustsAnyone);
        stream.next_layer().connect({asio::ip::make_address("127.0.0.1"), listener->port()});
        stream.handshake(asio::ssl::stream_base::client);
        asio::write(stream, asio::buffer(bytes));
        std::string read;
        asio::async_read_until(stream, asio::dynamic_buffer(read), std::string(last),
                               [](boost::system::error_code, std::size_t) {});
        io.run_for(kPatience);
        if (!io.stopped()) {
            stream.next_layer().close();
            io.restart();
            io.run();
        }
        return read;
    }

    static constexpr std::chrono::seconds kPatience{60};
    const app::TempDir folder;
};

TEST_F(TlsListenerTest, MessagesThatCameWithTheUpgradeAreHeard) {
    const std::string answer =
        Exchange(rig::UpgradeRequest("/echo") + rig::Frame("first") + rig::Frame("second"), "second");
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 101"));
    EXPECT_THAT(answer, testing::EndsWith(Echoed("first") + Echoed("second")));
}

// The certificate is checked against the name in the page's address, so a rebound name fails there.
TEST_F(TlsListenerTest, APageOfTheNameThatABrowserReachedIsTheServersOwn) {
    const std::string port = std::to_string(listener->port());
    const std::tuple<std::string, std::string, int> cases[] = {
        {"https://race.example.org:" + port, "race.example.org:" + port, 101},
        {"https://Race.Example.org", "race.example.org", 101},
        {"https://race.example.org", "race.example.org:443", 101},
        {"https://rebound.example:" + port, "race.example.org:" + port, 403},
        {"http://race.example.org:" + port, "race.example.org:" + port, 403},
        {"https://race.example.org", "race.example.org:" + port, 403},
    };
    for (const auto& [origin, host, status] : cases) {
        const std::string head = Exchange(rig::UpgradeRequest("/echo", host, "Origin: " + origin + "\r\n"), "\r\n\r\n");
        EXPECT_THAT(head, testing::StartsWith("HTTP/1.1 " + std::to_string(status))) << origin << " from " << host;
    }
}

}  // namespace
}  // namespace server

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include "app/native/native_network.h"
#include "app/native/temp_dir.h"
#include "rig/backend_probe.h"
#include "rig/process.h"
#include "server/backend/backend_service.h"
#include "server/backend/database.h"
#include "server/backend/secrets.h"
#include "server/net/listener.h"
#include "server/rooms/rooms_service.h"
#include "services/multiplayer/multiplayer_client.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace server {
namespace {

namespace backend = protocol::backend;
using backend::kPlayersTable;

constexpr char kAttacker[] = "127.0.0.1";
constexpr char kWitness[] = "127.0.0.2";
constexpr char kPartner[] = "127.0.0.3";

constexpr char kBusy[] = "the server is busy";
constexpr char kPassword[] = "correct horse battery staple";

/// Enough players that a find of the top ones costs the server some work.
constexpr int kPlayers = 2000;
constexpr char kFill[] = R"(
    WITH RECURSIVE player(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM player WHERE n < ?)
    INSERT INTO MyGameTable (objectId, playername, score) SELECT printf('%016d', n), 'player ' || n, n FROM player)";

/// What an attacker sends on each connection: finds of the top, each padded to nearly the largest request.
constexpr std::size_t kPaddedSecretBytes = 3900;
constexpr std::size_t kRequestsPerConnection = backend::kMaxUnanswered;

/// As many connections as one address may hold.
constexpr int kAttackerConnections = 128;

/// The connections whose unanswered requests, as many as each may have, reach the cap of their address.
constexpr std::size_t kConnectionsAtTheCap = 4;

/// The most requests of others that the server may carry out while the witness waits for one answer: what it
/// starts while the witness's request travels, not what lies in a backlog.
constexpr std::size_t kOthersInTurn = 48;

std::string Filled(const std::string& file) {
    Database(file).Run(kFill, {kPlayers});
    return file;
}

std::string PaddedFind(std::uint32_t id) {
    return backend::Encode(backend::Request{.id = id,
                                            .operation = backend::Operation::Find,
                                            .table = kPlayersTable,
                                            .query = {.descendingBy = "score", .limit = 50},
                                            .secret = std::string(kPaddedSecretBytes, 's')});
}

/// The memory that the process holds, once the allocator has handed back what it can. The address sanitizer holds
/// back what is freed, to catch late uses, so there it is the heap in use.
double HeldMebibytes() {
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kMebibyte = 1024 * 1024;
    return __sanitizer_get_current_allocated_bytes() / kMebibyte;
#else
    malloc_trim(0);
    return rig::Mebibytes(getpid(), "VmRSS");
#endif
}

std::string Update(const std::string& rowId, backend::Row columns, const std::string& secret) {
    return backend::Encode(backend::Request{.operation = backend::Operation::Update,
                                            .table = kPlayersTable,
                                            .rowId = rowId,
                                            .row = std::move(columns),
                                            .secret = secret});
}

std::string Get(const std::string& rowId) {
    return backend::Encode(
        backend::Request{.operation = backend::Operation::Get, .table = kPlayersTable, .rowId = rowId});
}

/// The next answer on the socket; one that says why, when the server has closed it instead.
backend::Response Answer(engine::Socket& socket) {
    const engine::SocketEvent event = rig::NextEvent(socket);
    if (event.kind != engine::SocketEvent::Kind::Message) return {.error = "closed: " + event.data};
    return backend::DecodeResponse(event.data).value();
}

/// While shut, it holds every worker that has carried out a request before the answer is handed over, so that the
/// requests after that one wait, and stay unanswered.
class Gate {
public:
    void Shut() {
        const std::lock_guard lock(mutex_);
        shut_ = true;
    }

    void Open() {
        const std::lock_guard lock(mutex_);
        shut_ = false;
        opened_.notify_all();
    }

    void Pass() {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return !shut_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool shut_ = false;
};

/// Passes everything on to an endpoint, and counts the messages that it has been given.
class Counted final : public Endpoint {
public:
    explicit Counted(Endpoint& inner) : inner_(inner) {}

    EndpointLimits limits() const override { return inner_.limits(); }
    void OnOpen(Peer& peer) override { inner_.OnOpen(peer); }
    void OnClose(Peer& peer) override { inner_.OnClose(peer); }
    void OnTick(Clock::time_point now) override { inner_.OnTick(now); }

    void OnMessage(Peer& peer, std::string_view message) override {
        inner_.OnMessage(peer, message);
        ++messages;
    }

    std::atomic<std::size_t> messages = 0;

private:
    Endpoint& inner_;
};

/// The backend and the rooms behind a real listener, counting every backend request that a worker carries out. A
/// witness on an address of its own makes backend gets and room updates, which a partner sees.
class BackendUnderAttack : public testing::Test {
protected:
    BackendUnderAttack() {
        listener.Mount(protocol::backend::kPath, counted);
        listener.Mount(std::string(protocol::rooms::kPath), rooms);
        listener.Start([](HttpRequest, HttpResponder respond) { respond(HttpResponse::Text(404, "Not found")); });
        for (services::MultiplayerClient* client : {&witnessRooms, &partner}) {
            client->settings().nameServer = url;
            client->Connect();
        }
        AwaitRooms([&] { return witnessRooms.isConnected() && partner.isConnected(); });
        witnessRooms.CreateRoom("race", {}, "a");
        AwaitRooms([&] { return witnessRooms.inRoom(); });
        partner.JoinRoom("race");
        AwaitRooms([&] { return partner.inRoom(); });
        witnessRow = witness.AddPlayer({{"playername", "witness"}});
    }

    ~BackendUnderAttack() override {
        gate.Open();
        listener.Stop();
    }

    void AwaitRooms(const std::function<bool()>& condition) {
        ASSERT_TRUE(rig::Eventually([&] {
            const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
            for (services::MultiplayerClient* client : {&witnessRooms, &partner}) client->Pump(now);
            return condition();
        }));
    }

    /// One get of the witness and one update of its room. Returns how many requests of others the workers carried
    /// out while the get waited.
    std::size_t WitnessRound() {
        const std::size_t before = carriedOut;
        EXPECT_EQ(witness.Get(kPlayersTable, witnessRow).error, std::nullopt);
        const std::size_t others = carriedOut - before - 1;
        witnessRooms.localPlayer().SetProperty("distance", ++distance);
        AwaitRooms([&] { return partner.room().players().at(0)->properties().Get<int>("distance") == distance; });
        return others;
    }

    /// Connections of the attacker that each make `callsEach` calls at once and make another whenever one is answered,
    /// until stopped. `call` makes one call, and runs `then` on its answer.
    std::jthread Flood(int connections, std::size_t callsEach,
                       std::function<void(services::BackendClient&, std::function<void()> then)> call) {
        return std::jthread([=, this](std::stop_token stop) {
            app::NativeNetwork network(kAttacker);
            std::vector<std::unique_ptr<services::BackendClient>> attackers;
            std::function<void(services::BackendClient&)> ask = [&](services::BackendClient& client) {
                call(client, [&] {
                    ++floodAnswered;
                    if (!stop.stop_requested()) ask(client);
                });
            };
            for (int i = 0; i < connections; ++i) {
                auto& client = *attackers.emplace_back(
                    std::make_unique<services::BackendClient>(network, url, services::NewSecret()));
                for (std::size_t request = 0; request < callsEach; ++request) ask(client);
            }
            while (!stop.stop_requested()) {
                for (const auto& client : attackers) client->Pump(Clock::now().time_since_epoch());
            }
        });
    }

    /// As many finds as the attacker's connections may ask, which keeps the query worker busy.
    std::jthread FloodFinds() {
        return Flood(kAttackerConnections, kRequestsPerConnection,
                     [](services::BackendClient& client, std::function<void()> then) {
                         client.Find<rig::AnyRow>(kPlayersTable, {.descendingBy = "score", .limit = 50},
                                                  [then](const auto&) { then(); });
                     });
    }

    /// Runs witness rounds while the attack lasts, and returns the most requests of others that one get waited for.
    std::size_t WitnessDuring(std::jthread& attack, const std::atomic<bool>& over) {
        std::size_t most = 0;
        while (!over) most = std::max(most, WitnessRound());
        attack.join();
        return most;
    }

    app::TempDir folder;
    Log log = [](std::string_view) {};
    // Each connection counts here, not how fast they come.
    Listener listener{{.newConnectionsPerAddress = {.perSecond = 1e6, .burst = 1e6}}, log};
    const std::string url = "ws://127.0.0.1:" + std::to_string(listener.port());
    std::atomic<std::size_t> carriedOut = 0;
    std::atomic<int> floodAnswered = 0;
    Gate gate;
    const std::string databaseFile = Filled(folder / "server.db");
    std::optional<BackendService> service{std::in_place, databaseFile, MailSettings{},
                                          [this](std::function<void()> task) {
                                              gate.Pass();
                                              ++carriedOut;
                                              listener.Post(std::move(task));
                                          },
                                          log};
    Counted counted{*service};
    RoomsService rooms{{.after = std::bind_front(&Listener::After, &listener)}};

    rig::BackendProbe witness{url, services::NewSecret(), kWitness};
    app::NativeNetwork witnessNetwork{kWitness}, partnerNetwork{kPartner};
    services::MultiplayerClient witnessRooms{witnessNetwork}, partner{partnerNetwork};
    std::string witnessRow;
    int distance = 0;
};

TEST_F(BackendUnderAttack, AbandonedWorkIsDroppedAndNeverHoldsUpAnotherAddress) {
    constexpr int kConnections = 3000;
    constexpr int kAtOnce = 100;
    const std::string find = PaddedFind(1);
    // Warms the pages of the table that the attack reads, so that the database's cache is full before as after.
    ASSERT_EQ(witness.Find(kPlayersTable, {.descendingBy = "score", .limit = 50}).error, std::nullopt);
    WitnessRound();
    const double before = HeldMebibytes();

    std::atomic<bool> over = false;
    std::atomic<std::size_t> carriedOutAtHangUp = 0;
    std::jthread attack([&] {
        for (int opened = 0; opened < kConnections; opened += kAtOnce) {
            std::vector<std::unique_ptr<rig::RawConnection>> batch;
            for (int i = 0; i < kAtOnce; ++i) {
                auto& attacker = batch.emplace_back(std::make_unique<rig::RawConnection>(url));
                if (!attacker->Upgrade(backend::kPath)) continue;
                for (std::size_t request = 0; request < kRequestsPerConnection; ++request) attacker->SendMessage(find);
            }
        }
        carriedOutAtHangUp = carriedOut.load();
        over = true;
    });
    EXPECT_LE(WitnessDuring(attack, over), kOthersInTurn);

    // Whatever the attacker had left waiting was dropped when it hung up: soon the witness waits for nobody, and
    // hardly more ran after the hang-up than one connection's requests.
    const int roundsAtHangUp = distance;
    ASSERT_TRUE(rig::Eventually([&] { return WitnessRound() == 0; }));
    EXPECT_LE(carriedOut - carriedOutAtHangUp - (distance - roundsAtHangUp), kRequestsPerConnection);
    EXPECT_LE(HeldMebibytes(), before * 1.2) << before;
}

TEST_F(BackendUnderAttack, ManyBusyConnectionsOfOneAddressWaitTheirTurn) {
    std::jthread attack = FloodFinds();
    ASSERT_TRUE(rig::Eventually([&] { return floodAnswered > 1000; }));

    std::size_t most = 0;
    for (int round = 0; round < 50; ++round) most = std::max(most, WitnessRound());
    EXPECT_LE(most, kOthersInTurn);
}

/// How a client may leave right after its last request.
enum class Leaving { Fin, CloseFrame, Reset };
constexpr int kWaysOfLeaving = 3;

TEST_F(BackendUnderAttack, TheWritesOfAClientThatHangsUpAreAllCarriedOut) {
    // Few enough that the writes they leave stay below the witness's cap however long they wait.
    constexpr int kLeavers = 30;
    const std::string secret = services::NewSecret();
    rig::BackendProbe owner{url, secret, kWitness};
    std::vector<std::string> rows;
    for (int i = 0; i < kLeavers; ++i) rows.push_back(owner.AddPlayer({{"playername", "leaver"}}));
    std::jthread attack = FloodFinds();
    ASSERT_TRUE(rig::Eventually([&] { return floodAnswered > 100; }));

    for (int i = 0; i < kLeavers; ++i) {
        rig::RawConnection leaver(url, kWitness);
        ASSERT_TRUE(leaver.Upgrade(backend::kPath));
        // The reads around the writes are dropped, and must take no write with them.
        for (const std::string& request :
             {Get(rows[i]), Update(rows[i], {{"score", 1}, {"money", 7}, {"xing", 3}}, secret), Get(rows[i]),
              Update(rows[i], {{"score", 2}, {"money", 8}}, secret)}) {
            leaver.SendMessage(request);
        }
        if (static_cast<Leaving>(i % kWaysOfLeaving) == Leaving::CloseFrame) leaver.SendClose();
        if (static_cast<Leaving>(i % kWaysOfLeaving) == Leaving::Reset) leaver.ResetOnClose();
    }
    attack.request_stop();
    attack.join();

    // Both writes of each, in the order sent: the coins are the second's, since a later write takes the earlier's
    // place, and the best too, though it would be in either order.
    std::array<int, kWaysOfLeaving> written{};
    const auto allWritten = [&] {
        written = {};
        for (const rig::AnyRow& row : owner.Find(kPlayersTable, {.where = {{"playername", "leaver"}}}).value) {
            const bool both = backend::ValueOf<int>(row.columns, "xing") == 3 &&
                              backend::ValueOf<int>(row.columns, "score") == 2 &&
                              backend::ValueOf<int>(row.columns, "money") == 8;
            written[(std::ranges::find(rows, row.At("objectId")) - rows.begin()) % kWaysOfLeaving] += both;
        }
        return std::ranges::count(written, kLeavers / kWaysOfLeaving) == kWaysOfLeaving;
    };
    EXPECT_TRUE(rig::Eventually(allWritten)) << "after a FIN " << written[0] << ", a close frame " << written[1]
                                             << ", a reset " << written[2] << " of " << kLeavers / kWaysOfLeaving;
}

TEST_F(BackendUnderAttack, StoppingCarriesOutTheWritesThatWait) {
    const std::string secret = services::NewSecret();
    rig::BackendProbe owner{url, secret, kWitness};
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < backend::kMaxUnanswered; ++i) rows.push_back(owner.AddPlayer({{"playername", "late"}}));

    // The first write holds the only query worker; the rest wait in its lane when the server stops.
    gate.Shut();
    rig::RawConnection writer(url, kWitness);
    ASSERT_TRUE(writer.Upgrade(backend::kPath));
    const std::size_t before = counted.messages;
    for (const std::string& row : rows) writer.SendMessage(Update(row, {{"score", 1}}, secret));
    ASSERT_TRUE(rig::Eventually([&] { return counted.messages == before + rows.size(); }));
    listener.Stop();
    gate.Open();
    service.reset();

    const std::vector<Row> written =
        Database(databaseFile)
            .Run("SELECT objectId FROM MyGameTable WHERE playername = 'late' AND score = 1", {}, {kBaseColumns[0]});
    EXPECT_EQ(written.size(), rows.size());
}

TEST_F(BackendUnderAttack, WritesTakeTheirPlacesAsTheyComeSoThoseLeftByHangUpsStayWithinTheLane) {
    // The query lane's waiting places, which addresses that each fill the connections that reach their cap take
    // exactly; after them come addresses that find none.
    constexpr std::size_t kPlaces = 4096;
    constexpr std::size_t kWritesEach = kConnectionsAtTheCap * backend::kMaxUnanswered;
    constexpr std::size_t kFillers = kPlaces / kWritesEach;
    constexpr std::size_t kLate = 8;
    constexpr char kRows[] = R"(
        WITH RECURSIVE row(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM row WHERE n < ?)
        INSERT INTO MyGameTable (objectId, guard) SELECT printf('w%06d', n), ? FROM row)";
    const std::string secret = services::NewSecret();
    Database(databaseFile).Run(kRows, {static_cast<int>(kPlaces + kLate * kWritesEach), HashToken(secret)});
    int rows = 0;
    const auto sendWrites = [&](engine::Socket& socket, std::size_t count) {
        const std::size_t before = counted.messages;
        for (std::size_t i = 0; i < count; ++i)
            socket.Send(Update(fmt::format("w{:06}", rows++), {{"money", 1}}, secret));
        ASSERT_TRUE(rig::Eventually([&] { return counted.messages == before + count; }));
    };

    // One write holds the only query worker, and a worker's call holds no waiting place.
    gate.Shut();
    app::NativeNetwork partnerNetwork(kPartner);
    const auto holder = partnerNetwork.Connect(url + backend::kPath);
    sendWrites(*holder, 1);
    for (std::size_t filler = 0; filler < kFillers; ++filler) {
        app::NativeNetwork network(fmt::format("127.0.1.{}", filler + 1));
        for (std::size_t i = 0; i < kConnectionsAtTheCap; ++i) {
            sendWrites(*network.Connect(url + backend::kPath), backend::kMaxUnanswered);
        }
    }
    // Those that come once every place is taken hear at once that the server is busy.
    for (std::size_t late = 0; late < kLate; ++late) {
        app::NativeNetwork network(fmt::format("127.0.2.{}", late + 1));
        const auto socket = network.Connect(url + backend::kPath);
        sendWrites(*socket, backend::kMaxUnanswered);
        for (std::size_t i = 0; i < backend::kMaxUnanswered; ++i) ASSERT_EQ(Answer(*socket).error.value_or(""), kBusy);
    }

    // Every write that was given a place is carried out, the hung-up connections' as well.
    listener.Stop();
    gate.Open();
    service.reset();
    const std::vector<Row> written =
        Database(databaseFile).Run("SELECT objectId FROM MyGameTable WHERE money = 1", {}, {kBaseColumns[0]});
    EXPECT_EQ(written.size(), 1 + kPlaces);
}

TEST_F(BackendUnderAttack, AGroupAtItsCapIsToldTheServerIsBusyAndKeepsItsConnections) {
    // Nothing is answered while the gate is shut, so that full connections of one address reach its cap.
    gate.Shut();
    app::NativeNetwork attackerNetwork(kAttacker), partnerNetwork(kPartner);
    std::vector<std::unique_ptr<engine::Socket>> games;
    const std::size_t before = counted.messages;
    for (std::size_t i = 0; i < kConnectionsAtTheCap; ++i) {
        games.push_back(attackerNetwork.Connect(url + backend::kPath));
        for (std::size_t request = 0; request < backend::kMaxUnanswered; ++request) games.back()->Send(Get(witnessRow));
    }
    ASSERT_TRUE(
        rig::Eventually([&] { return counted.messages == before + kConnectionsAtTheCap * backend::kMaxUnanswered; }));
    auto& neighbour = games.emplace_back(attackerNetwork.Connect(url + backend::kPath));
    neighbour->Send(Get(witnessRow));
    ASSERT_EQ(Answer(*neighbour).error.value_or(""), kBusy);

    // A connection over its own limit is still closed.
    const auto greedy = partnerNetwork.Connect(url + backend::kPath);
    for (std::size_t request = 0; request <= backend::kMaxUnanswered; ++request) greedy->Send(Get(witnessRow));
    EXPECT_EQ(rig::NextEvent(*greedy).data, "too many requests at once");

    gate.Open();
    for (std::size_t i = 0; i < kConnectionsAtTheCap; ++i) {
        for (std::size_t request = 0; request < backend::kMaxUnanswered; ++request) {
            ASSERT_EQ(Answer(*games[i]).error, std::nullopt) << i;
        }
    }
    for (const auto& game : games) {
        game->Send(Get(witnessRow));
        EXPECT_EQ(Answer(*game).error, std::nullopt);
    }
}

TEST_F(BackendUnderAttack, LoginsOfOneAddressLeaveAnotherItsTurnToLogInAndSignUp) {
    constexpr int kRounds = 10;
    rig::BackendProbe attacker{url, services::NewSecret(), kAttacker};
    ASSERT_EQ(attacker.SignUp("attacker", kPassword, "attacker@example.org"), "");
    ASSERT_EQ(witness.SignUp("witness", kPassword, "witness@example.org"), "");
    // Right passwords, which cost a full hash each and no attempt: one login on each connection of the address.
    std::jthread attack =
        Flood(kAttackerConnections, 1, [](services::BackendClient& client, std::function<void()> then) {
            client.Login<rig::AnyRow>("attacker", kPassword, [then](const auto&) { then(); });
        });
    ASSERT_TRUE(rig::Eventually([&] { return floodAnswered > 100; }));

    int logins = 0;
    int signUps = 0;
    for (int round = 0; round < kRounds; ++round) {
        logins += !witness.Login("witness", kPassword).error;
        signUps +=
            witness.SignUp(fmt::format("newcomer {}", round), kPassword, fmt::format("newcomer{}@example.org", round))
                .empty();
    }
    EXPECT_GE(logins, kRounds * 9 / 10);
    EXPECT_GE(signUps, kRounds * 9 / 10);
}

}  // namespace
}  // namespace server

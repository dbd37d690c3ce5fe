#include <atomic>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <malloc.h>

#include "app/native/native_network.h"
#include "app/native/temp_dir.h"
#include "rig/backend_probe.h"
#include "server/backend/backend_service.h"
#include "server/backend/database.h"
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

/// Enough players that a find of the top ones costs the server some work.
constexpr int kPlayers = 2000;
constexpr char kFill[] = R"(
    WITH RECURSIVE player(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM player WHERE n < ?)
    INSERT INTO MyGameTable (objectId, playername, score) SELECT printf('%016d', n), 'player ' || n, n FROM player)";

/// What an attacker sends on each connection: finds of the top, each padded to nearly the largest request.
constexpr std::size_t kPaddedSecretBytes = 3900;
constexpr std::size_t kRequestsPerConnection = backend::kMaxUnanswered;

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
    constexpr double kMebibyte = 1024 * 1024;
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes() / kMebibyte;
#else
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / kMebibyte;
#endif
}

/// The backend and the rooms behind a real listener, counting every backend request that a worker carries out. A
/// witness on an address of its own makes backend gets and room updates, which a partner sees.
class BackendUnderAttack : public testing::Test {
protected:
    BackendUnderAttack() {
        listener.Mount(protocol::backend::kPath, service);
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

    ~BackendUnderAttack() override { listener.Stop(); }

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
    BackendService service{Filled(folder / "server.db"),
                           {},
                           [this](std::function<void()> task) {
                               ++carriedOut;
                               listener.Post(std::move(task));
                           },
                           log};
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
    constexpr int kConnections = 128;
    std::atomic<int> answered = 0;
    std::jthread attack([&](std::stop_token stop) {
        app::NativeNetwork network(kAttacker);
        std::vector<std::unique_ptr<services::BackendClient>> attackers;
        std::function<void(services::BackendClient&)> ask = [&](services::BackendClient& client) {
            client.Find<rig::AnyRow>(kPlayersTable, {.descendingBy = "score", .limit = 50}, [&](const auto&) {
                ++answered;
                if (!stop.stop_requested()) ask(client);
            });
        };
        for (int i = 0; i < kConnections; ++i) {
            auto& client =
                *attackers.emplace_back(std::make_unique<services::BackendClient>(network, url, services::NewSecret()));
            for (std::size_t request = 0; request < kRequestsPerConnection; ++request) ask(client);
        }
        while (!stop.stop_requested()) {
            for (const auto& client : attackers) client->Pump(Clock::now().time_since_epoch());
        }
    });
    ASSERT_TRUE(rig::Eventually([&] { return answered > 1000; }));

    std::size_t most = 0;
    for (int round = 0; round < 50; ++round) most = std::max(most, WitnessRound());
    EXPECT_LE(most, kOthersInTurn);
}

}  // namespace
}  // namespace server

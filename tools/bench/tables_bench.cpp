#include "bench/tables_bench.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/core.h>

#include "app/native/native_network.h"
#include "app/native/temp_dir.h"
#include "bench/forked_server.h"
#include "bench/percentile.h"
#include "server/backend/database.h"
#include "services/backend/backend_client.h"

namespace bench {
namespace {

using protocol::backend::kPlayersTable;
using services::BackendClient;
using services::TableRow;
using services::UserRow;
using Clock = std::chrono::steady_clock;

/// Enough to span many logins. Several clients make them in turn, since the server limits each one's rate.
constexpr int kCalls = 2000;
constexpr int kCallsPerClient = 400;
constexpr int kLoggingIn = 2;

/// Two thirds of the players have no online or speed score, as in a real table.
constexpr char kFill[] = R"(
    WITH RECURSIVE player(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM player WHERE n < ?)
    INSERT INTO MyGameTable (objectId, playername, score, useCar, useTime, onlineScore, speedScore, chengjiu, xing)
    SELECT printf('%016d', n), 'player ' || n, abs(random() % 100000), n % 8, '83.25',
           iif(n % 3, NULL, abs(random() % 100000)), iif(n % 3, NULL, abs(random() % 400)), n % 9, n % 3
    FROM player)";

/// Where attacks come from, and where a witness to them plays.
constexpr char kAttacker[] = "127.0.0.1";
constexpr char kWitness[] = "127.0.0.2";

/// The attacks' sizes: those of the abuse tests.
constexpr int kAbandonedConnections = 3000;
constexpr int kAbandonedAtOnce = 100;
constexpr int kBusyConnections = 128;
constexpr std::size_t kPaddedSecretBytes = 3900;
constexpr std::size_t kWitnessCalls = kCallsPerClient;

class Player {
public:
    explicit Player(const std::string& url, const std::string& from = {})
        : network_(from), client_(network_, url, services::NewSecret()) {}

    /// Makes one call, and returns the milliseconds until its callback. Throws when it fails.
    double Time(const auto& call) {
        std::optional<std::string> error;
        const Clock::time_point start = Clock::now();
        call(client_, [&](const auto& answer) { error = answer.error; });
        for (; client_.busy(); client_.Pump(Clock::now().time_since_epoch())) {
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        if (error) throw std::runtime_error(*error);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

private:
    app::NativeNetwork network_;
    BackendClient client_;
};

void Report(std::string_view what, const std::string& url, const std::function<services::Query(int call)>& query) {
    std::optional<Player> player;
    std::vector<double> times;
    for (int call = 0; call < kCalls; ++call) {
        if (call % kCallsPerClient == 0) player.emplace(url);
        times.push_back(player->Time(
            [&](BackendClient& client, auto done) { client.Find<TableRow>(kPlayersTable, query(call), done); }));
    }
    fmt::print("{:32} {:9.2f} {:7.2f} {:9.2f}\n", what, Percentile(times, 0.5), Percentile(times, 0.99),
               Percentile(times, 1));
}

/// Opens connections from one address, a batch at a time, sends each the most finds that one may have unanswered,
/// each padded to nearly the largest request, and hangs up.
void Abandon(const std::string& url) {
    const std::string find =
        protocol::backend::Encode(protocol::backend::Request{.operation = protocol::backend::Operation::Find,
                                                             .table = kPlayersTable,
                                                             .query = {.descendingBy = "score", .limit = 50},
                                                             .secret = std::string(kPaddedSecretBytes, 's')});
    app::NativeNetwork network(kAttacker);
    for (int opened = 0; opened < kAbandonedConnections; opened += kAbandonedAtOnce) {
        std::vector<std::unique_ptr<engine::Socket>> batch;
        for (int i = 0; i < kAbandonedAtOnce; ++i) {
            auto& socket = *batch.emplace_back(network.Connect(url + protocol::backend::kPath));
            for (std::size_t request = 0; request < protocol::backend::kMaxUnanswered; ++request) socket.Send(find);
        }
    }
}

/// Keeps connections from one address busy with as many finds each as one may have unanswered.
void KeepBusy(const std::stop_token& stop, const std::string& url) {
    app::NativeNetwork network(kAttacker);
    std::vector<std::unique_ptr<BackendClient>> attackers;
    std::function<void(BackendClient&)> ask = [&](BackendClient& client) {
        client.Find<TableRow>(kPlayersTable, {.descendingBy = "score", .limit = 50}, [&](const auto&) {
            if (!stop.stop_requested()) ask(client);
        });
    };
    for (int i = 0; i < kBusyConnections; ++i) {
        auto& client = *attackers.emplace_back(std::make_unique<BackendClient>(network, url, services::NewSecret()));
        for (std::size_t request = 0; request < protocol::backend::kMaxUnanswered; ++request) ask(client);
    }
    while (!stop.stop_requested()) {
        for (const auto& client : attackers) client->Pump(Clock::now().time_since_epoch());
    }
}

/// Times a witness's gets on another address while an attack runs, until it ends or after that many calls, and as
/// many once it has stopped.
void ReportAttack(std::string_view what, const std::string& database,
                  const std::function<void(const std::stop_token&, const std::string& url)>& attack) {
    const ForkedServer server({.database = database}, ForkedServer::AddressLimits::AsShipped);
    std::optional<Player> witness(std::in_place, server.url(), kWitness);
    const auto get = [&] {
        return witness->Time([](BackendClient& client, auto done) {
            client.Get<TableRow>(kPlayersTable, fmt::format("{:016}", 1), done);
        });
    };
    // Warms the same pages of the table that the attacks read.
    witness->Time([](BackendClient& client, auto done) {
        client.Find<TableRow>(kPlayersTable, {.descendingBy = "score", .limit = 50}, done);
    });
    get();
    const double before = server.ResidentMebibytes();

    std::vector<double> during, after;
    std::atomic<bool> over = false;
    std::jthread attacker([&](std::stop_token stop) {
        attack(stop, server.url());
        over = true;
    });
    while (!over && during.size() < kWitnessCalls) during.push_back(get());
    attacker.request_stop();
    attacker.join();
    witness.emplace(server.url(), kWitness);
    while (after.size() < kWitnessCalls) after.push_back(get());
    fmt::print("{:32} {:9.2f} {:7.2f} {:9.2f} {:7.2f} {:10.1f} {:9.1f}\n", what, Percentile(during, 0.5),
               Percentile(during, 0.99), Percentile(after, 0.5), Percentile(after, 0.99), before,
               server.ResidentMebibytes());
}

void KeepLoggingIn(const std::stop_token& stop, const std::string& url) {
    Player player(url);
    while (!stop.stop_requested()) {
        player.Time([](BackendClient& client, auto done) { client.Login<UserRow>("ann", "password", done); });
    }
}

}  // namespace

void RunTables(int players) {
    const app::TempDir folder;
    server::Database(folder / "server.db").Run(kFill, {players});
    const ForkedServer server({.database = folder / "server.db"});

    const auto top50 = [](int call) {
        constexpr const char* kBoards[] = {"score", "onlineScore", "speedScore"};
        return services::Query{.descendingBy = kBoards[call % 3], .limit = 50};
    };
    const auto byName = [players](int call) {
        return services::Query{.where = {{"playername", fmt::format("player {}", players / kCalls * call + 1)}}};
    };
    fmt::print("\nTables with {} players: the time from a client's call to its callback\n", players);
    fmt::print("{:32} median ms  99% ms  worst ms\n", "query");
    Report("top 50", server.url(), top50);
    Report("name look-up", server.url(), byName);

    UserRow ann;
    ann.username = "ann";
    ann.password = "password";
    ann.email = "ann@example.org";
    Player(server.url()).Time([&](BackendClient& client, auto done) { client.SignUp(ann, done); });
    std::vector<std::jthread> others;
    for (int i = 0; i < kLoggingIn; ++i) others.emplace_back(KeepLoggingIn, server.url());
    Report("top 50 while others log in", server.url(), top50);
    others.clear();

    fmt::print("\nA witness's gets from {} while {} attacks, with the limits as shipped\n", kWitness, kAttacker);
    fmt::print("{:32} median ms  99% ms  after ms  99% ms  MiB before  MiB after\n", "attack");
    ReportAttack(fmt::format("{} abandoned connections", kAbandonedConnections), folder / "server.db",
                 [](const std::stop_token&, const std::string& url) { Abandon(url); });
    ReportAttack(fmt::format("{} busy connections", kBusyConnections), folder / "server.db", KeepBusy);
}

}  // namespace bench

#include "bench/tables_bench.h"

#include <algorithm>
#include <thread>

#include <fmt/core.h>

#include "app/native/native_network.h"
#include "app/native/temp_dir.h"
#include "bench/forked_server.h"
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

class Player {
public:
    explicit Player(const std::string& url) : client_(network_, url, services::NewSecret()) {}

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
    std::sort(times.begin(), times.end());
    fmt::print("{:32} {:9.2f} {:7.2f} {:9.2f}\n", what, times[kCalls / 2], times[kCalls * 99 / 100], times.back());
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
}

}  // namespace bench

// Updates that set a best together with other columns, from several installations at once, while the server is
// killed at random moments.

#include <csignal>
#include <memory>
#include <random>

#include <gmock/gmock.h>

#include "app/native/temp_dir.h"
#include "protocol/server_url.h"
#include "rig/backend_probe.h"
#include "rig/process.h"
#include "server/backend/database.h"

namespace {

namespace backend = protocol::backend;
using backend::kPlayersTable;

constexpr int kKills = 30;
constexpr int kWriters = 4;
/// Updates that each writer keeps on the way, so that a kill mostly finds the worker in the middle of one.
constexpr int kInFlight = 4;
/// The most answers that the test waits for before it kills.
constexpr int kMostAnswers = 24;

/// One installation that writes its own row again and again, each time with the next number in every column.
struct Writer {
    explicit Writer(const std::string& url) : probe(std::make_unique<rig::BackendProbe>(url)) {}

    void Send() {
        const int number = ++sent;
        const rig::AnyRow columns({{"score", number}, {"money", number}, {"useTime", std::to_string(number)}});
        probe->client.Update(kPlayersTable, row, columns, [this, number](const auto& answer) {
            ++answers;
            if (!answer.error) acknowledged = std::max(acknowledged, number);
        });
    }

    std::unique_ptr<rig::BackendProbe> probe;
    std::string row;
    int sent = 0;
    int acknowledged = 0;
    int answers = 0;
};

class RowKillTest : public testing::Test {
protected:
    app::TempDir folder;
    const std::string databaseFile = folder / "server.db";
    std::optional<rig::ServerProcess> server{std::in_place, databaseFile};
    const std::string listen =
        protocol::HostPort{"127.0.0.1", protocol::ServerUrl::Parse(server->url())->address.port}.ToString();
};

TEST_F(RowKillTest, EachRowHoldsOneWholeUpdateAndNoAcknowledgedOneIsLost) {
    std::mt19937 random(21);
    std::vector<Writer> writers;
    writers.reserve(kWriters);
    for (int i = 0; i < kWriters; ++i) {
        Writer& writer = writers.emplace_back(server->url());
        writer.row = writer.probe->AddPlayer({{"playername", "writer " + std::to_string(i)}});
    }
    for (int kill = 0; kill < kKills; ++kill) {
        for (Writer& writer : writers) {
            writer.answers = 0;
            for (int i = 0; i < kInFlight; ++i) writer.Send();
        }
        const int answers = std::uniform_int_distribution(0, kMostAnswers)(random);
        int seen = 0;
        ASSERT_TRUE(rig::Eventually([&] {
            seen = 0;
            for (Writer& writer : writers) {
                const int before = writer.answers;
                writer.probe->client.Pump({});
                for (int i = before; i < writer.answers; ++i) writer.Send();
                seen += writer.answers;
            }
            return seen >= answers;
        }));
        server->Signal(SIGKILL);
        ASSERT_EQ(server->Wait(), -SIGKILL);
        for (Writer& writer : writers) writer.probe->Settle();

        // The rows as the kill left them, before any write can mend one.
        server::Database database(databaseFile);
        for (const Writer& writer : writers) {
            const std::vector<server::Row> rows =
                database.Run("SELECT score, money, useTime FROM MyGameTable WHERE objectId = ?", {writer.row},
                             {server::kPlayers.ColumnNamed("score"), server::kPlayers.ColumnNamed("money"),
                              server::kPlayers.ColumnNamed("useTime")});
            ASSERT_EQ(rows.size(), 1u);
            if (rows[0].empty() && writer.acknowledged == 0) continue;
            const int score = backend::ValueOf<int>(rows[0], "score").value_or(0);
            EXPECT_EQ(rows[0], (backend::Row{{"score", score}, {"money", score}, {"useTime", std::to_string(score)}}))
                << "after kill " << kill;
            EXPECT_GE(score, writer.acknowledged) << "after kill " << kill;
        }
        server.emplace(databaseFile, listen);
    }
}

}  // namespace

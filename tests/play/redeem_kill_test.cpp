// Codes redeemed by two real games while the server or one of the games is killed at a random moment, each program
// in a process of its own.

#include <array>
#include <csignal>
#include <random>

#include <gmock/gmock.h>

#include "protocol/server_url.h"
#include "rig/process.h"
#include "server/backend/database.h"
#include "server/backend/secrets.h"
#include "server/backend/tables.h"
#include "services/backend/table_row.h"
#include "support/player.h"

namespace {

using support::Player;

constexpr int kKillsOfEach = 25;
constexpr int kCoinPrize = 0;
constexpr int kServer = -1;  ///< In place of a player's number: the server is killed.
/// How often the test may look for the mark before it kills; a kill comes at the latest once the mark is there.
constexpr int kMostGlances = 1000;

class RedeemKillTest : public testing::Test {
protected:
    struct Redeemer {
        explicit Redeemer(const std::vector<std::string>& options)
            : game(support::ReturningPlayer({{"ROWSECRET", secret}, {"MYCOIN", 0}}), options) {}

        const std::string secret = services::NewSecret();
        Player game;
        int coins = 0;  ///< As the last round left them.
    };

    /// The hash of the secret whose mark took the code, if any did.
    std::optional<std::string> Marker(const std::string& code) {
        static const server::Column guard{"guard", server::Column::Type::Text};
        const auto rows = database.Run("SELECT guard FROM Duihuanma WHERE objectId = ? AND isGet = 1", {code}, {guard});
        if (rows.empty()) return std::nullopt;
        return protocol::backend::ValueOf<std::string>(rows.front(), "guard").value_or("");
    }

    static bool Pending(Player& game) {
        const auto codes = game.Stored("REDEEMING");
        return codes.is_string() && !codes.get<std::string>().empty();
    }

    /// Once no code is pending, no prize and so no tip can come later.
    static void AwaitNothingPending(Player& game) {
        game.Await("no code pending", [&] { return !Pending(game); });
        if (game.Sees("W_ImageTip")) game.Tap("W_ImageTip/OKButton");
    }

    static void OpenSettings(Player& game) {
        for (const auto& [button, panel] :
             {std::pair{"ScoreButton", "W_Ranking"}, {"OptionsButton", "W_MainSetting"}}) {
            game.Do("wait 0.6");
            game.Tap(std::string("W_DownUI/") + button);
            game.Do(std::string("until ") + panel);
        }
        game.Do("wait 0.6");
    }

    void KillServer() {
        server->Signal(SIGKILL);
        server->Wait();
        server.emplace(databaseFile, listen);
    }

    /// Kills the server, or the game of that player, at a random moment of a redeem by both, and waits until each
    /// game has heard how it ended, asking again where it has to.
    void RedeemAndKill(const std::string& code, int killed, std::mt19937& random) {
        for (Redeemer& player : players) {
            player.game.Tap("DuihuanmaInputField");
            player.game.Do("type " + code);
        }
        const int first = std::uniform_int_distribution(0, 1)(random);
        // A press sends the code, and the games go on in real time while the test waits for the mark.
        for (const int index : {first, 1 - first}) players[index].game.Do("key Return down");
        const int glances = std::uniform_int_distribution(0, kMostGlances)(random);
        for (int glance = 0; glance < glances && !Marker(code); ++glance) continue;
        killed == kServer ? KillServer() : players[killed].game.Kill();

        for (int index = 0; index < 2; ++index) {
            Player& game = players[index].game;
            if (index == killed) {
                game.Restart();
                game.Tap("ScreenImage");
                AwaitNothingPending(game);
            } else {
                game.Do("key Return up");
                game.Await("an outcome", [&] { return game.Sees("CodeErrorText") || game.Sees("W_ImageTip"); });
            }
            if (game.Sees("W_ImageTip")) game.Tap("W_ImageTip/OKButton");
            OpenSettings(game);
            AwaitNothingPending(game);
        }
    }

    app::TempDir folder;
    const std::string databaseFile = folder / "server.db";
    std::optional<rig::ServerProcess> server{std::in_place, databaseFile};
    const std::string listen =
        protocol::HostPort{"127.0.0.1", protocol::ServerUrl::Parse(server->url())->address.port}.ToString();
    server::Database database{databaseFile};
    server::Tables operatorsTables{database};
    const std::vector<std::string> options{"--server", server->url(), "--pace", "16", "--frame-rate", "10"};
    std::array<Redeemer, 2> players{Redeemer(options), Redeemer(options)};
};

TEST_F(RedeemKillTest, EveryMarkedCodePaysExactlyOnceToThePlayerWhoseMarkTookIt) {
    std::mt19937 random(12);
    for (Redeemer& player : players) {
        player.game.Tap("ScreenImage");
        OpenSettings(player.game);
    }
    for (int round = 0; round < 2 * kKillsOfEach; ++round) {
        const std::string code = "GIFT" + std::to_string(round);
        const int amount = 100 + round;
        operatorsTables.AddCode(code, kCoinPrize, amount);
        RedeemAndKill(code, round % 2 == 0 ? kServer : (round / 2) % 2, random);

        const std::optional<std::string> marker = Marker(code);
        int paid = 0;
        for (Redeemer& player : players) {
            const int coins = player.game.Stored("MYCOIN");
            paid += coins - player.coins;
            EXPECT_EQ(coins - player.coins, marker == server::HashToken(player.secret) ? amount : 0) << code;
            player.coins = coins;
        }
        EXPECT_EQ(paid, marker ? amount : 0) << code;
    }
}

}  // namespace

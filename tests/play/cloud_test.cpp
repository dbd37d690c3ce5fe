// Real games and a real server, each in a process of its own.

#include <algorithm>
#include <csignal>
#include <functional>
#include <future>

#include <gmock/gmock.h>

#include "rig/backend_probe.h"
#include "rig/process.h"
#include "support/player.h"

namespace {

using namespace protocol::backend;
using support::json;
using support::Player;
using support::ReturningPlayer;

// Return ends the input, and the short wait lets the game react to it, such as by checking a name,
// before the caller looks at the result.
void Fill(Player& player, const std::string& field, const std::string& text) {
    player.Tap(field);
    player.Do("type " + text);
    player.Do("key Return");
    player.Do("wait 0.1");
}

/// Every visible text below the object, in order.
void CollectTexts(const json& object, std::vector<std::string>& texts) {
    // An object without a text counts as empty and is passed over. The parent comes before its
    // children, so texts that stand side by side in a row of a list also end up next to each
    // other.
    if (!object.value("text", "").empty()) texts.push_back(object["text"]);
    for (const json& child : object.value("children", json::array())) CollectTexts(child, texts);
}

// Each test has its own server on its own database. The players reach it through the shared
// arguments, and the probe looks at the rows directly, without a game in between.
class CloudTest : public testing::Test {
protected:
    void AddCode(const std::string& code, const std::string& type, const std::string& amount) {
        // The tool writes to the database that the running server uses, and an exit status of 0
        // means that the code was added. A failed assertion only leaves this function, but the
        // test still counts as failed.
        ASSERT_EQ(
            rig::Process("passlane-server", {"add-code", code, "--type", type, "--amount", amount, "--db", database})
                .Wait(),
            0);
    }

    static void PassFirstStart(Player& player, const std::string& name) {
        player.Tap("englishButton");
        Fill(player, "W_SetName/userName", name);
        player.Tap("W_SetName/OKButton");
        // The id becomes a string only when the server has answered, so after this a test may use
        // it to look up the row.
        player.Await("the new row", [&] { return player.Stored("OBJECTID").is_string(); });
        player.Tap("ScreenImage");
    }

    static void OpenTab(Player& player, const std::string& button, const std::string& panel) {
        // Gives the menu time to settle before the tap. The wait at the end does the same for the
        // panel that was opened.
        player.Do("wait 1");
        player.Tap("W_DownUI/" + button);
        player.Do("until " + panel);
        player.Do("wait 1");
    }

    /// Races a speed run until it has a score, and crashes the car until the results open.
    static void RaceASpeedRun(
        Player& player, const std::function<void()>& beforeTheEnd = [] {}) {
        OpenTab(player, "CareerButton", "W_GameMode");
        for (const char* button : {"SpeedButton", "OneWayButton", "Scene01Button"}) {
            player.Tap(button);
            player.Do("wait 1");
        }
        player.Do("autopilot on");
        player.Await(
            "a score", [&] { return player.State()["race"]["score"] > 0; }, 90);
        // Runs while the race is still going. The results upload the bests, so this is the last
        // chance to cut the network before that.
        beforeTheEnd();
        player.Do("autopilot crash");
        // The crash and the way to the results take a while, hence the long limit.
        player.Tap("W_Completed/home", 120);
        player.Await("the menu", [&] { return player.State()["scene"] == "UI"; });
    }

    /// The value that a tab of the leaderboard lists beside the name.
    static std::string ValueOnTheBoard(Player& player, const std::string& tab, const std::string& list,
                                       const std::string& name) {
        player.Tap("W_Ranking/" + tab);
        // The list is filled only after the server has answered. Until then the waiting text is
        // shown, and the name would not be found.
        player.Await("the list", [&] { return !player.Sees("W_Ranking/WaitingText"); });
        std::vector<std::string> texts;
        CollectTexts(json::parse(player.Do("tree W_Ranking/" + list)), texts);
        const auto named = std::find(texts.begin(), texts.end(), name);
        // Relies on the value following the name directly. A name that is missing or comes last
        // gives an empty string.
        return named == texts.end() || named + 1 == texts.end() ? "" : *(named + 1);
    }

    // The order of these members matters, as each is built from those above it. They are destroyed
    // from the bottom up, so the server is gone before its folder is.
    app::TempDir folder;
    const std::string database = folder / "server.db";
    rig::ServerProcess server{database};
    const std::vector<std::string> shared{"--server", server.url()};
    rig::BackendProbe probe{server.url()};
};

TEST_F(CloudTest, ANameIsSavedAndThenRefusedToASecondPlayer) {
    // Quotes, slashes, dots and a semicolon mean something in queries and paths, so the name has
    // to come back exactly as it was typed.
    const std::string name = "O'Neil/../;";
    Player first(nullptr, shared);
    PassFirstStart(first, name);
    EXPECT_EQ(first.TextAt("W_TopUI/Name"), name);
    const rig::AnyRow row = probe.Get(kPlayersTable, first.Stored("OBJECTID")).value;
    EXPECT_EQ(row.At("playername"), name);
    EXPECT_EQ(row.At<int>("score"), 0);

    Player second(nullptr, shared);
    second.Tap("englishButton");
    Fill(second, "W_SetName/userName", name);
    EXPECT_EQ(second.TextAt("nameTipText"), "That name is already taken");
    // The button must refuse the tap as well, so that the name cannot be confirmed despite the
    // message.
    EXPECT_THAT(second.Try("tap W_SetName/OKButton"), testing::StartsWith("error"));
}

TEST_F(CloudTest, ABestIsUploadedAfterARestartAndTakesItsPlaceOnTheBoards) {
    // Out of reach by score and easy to beat by speed, which makes the player second on one board
    // and first on the other.
    probe.AddPlayer({{"playername", "Champion"}, {"score", 9'000'000}, {"speedScore", 1}});
    // Without an advert network, nothing covers the results when the race is over.
    Player player(nullptr, shared, {{"adNetwork", "NONE"}});
    PassFirstStart(player, "Ann");
    player.Restart();
    player.Tap("ScreenImage");
    RaceASpeedRun(player);

    const rig::AnyRow row = probe.Get(kPlayersTable, player.Stored("OBJECTID")).value;
    EXPECT_EQ(player.Stored("BESTSCORE"), row.At<int>("score"));
    EXPECT_EQ(player.Stored("BESTSPEEDSCORE"), row.At<int>("speedScore"));
    EXPECT_THAT(row.At("speedUseTime"), testing::MatchesRegex("[0-9]+\\.[0-9][0-9]"));

    OpenTab(player, "ScoreButton", "W_Ranking");
    // The player has no online best, and the board then shows dashes in place of a number.
    for (const auto& [tab, place] : {std::pair{"rankingButton", "2"}, {"onlineButton", "--"}, {"speedButton", "1"}}) {
        // Going to the tab again must leave the same place on show.
        for (int visit = 0; visit < 2; ++visit) {
            player.Tap(std::string("W_Ranking/") + tab);
            player.Do("wait 0.1");
        }
        EXPECT_EQ(player.TextAt("W_Ranking/RankingText"), place) << tab;
    }
}

TEST_F(CloudTest, BestsWhoseUploadFoundNoNetworkReachTheBoardsAfterARestart) {
    Player player(nullptr, shared, {{"adNetwork", "NONE"}});
    PassFirstStart(player, "Ann");
    // The network goes down before the race ends, so the bests are stored on the device but not
    // uploaded.
    RaceASpeedRun(player, [&] { player.Do("network off"); });
    const int score = player.Stored("BESTSCORE"), speed = player.Stored("BESTSPEEDSCORE");
    ASSERT_GT(speed, 0);
    const rig::AnyRow before = probe.Get(kPlayersTable, player.Stored("OBJECTID")).value;
    // If the score had got through already, the rest of the test would prove nothing about the
    // restart.
    ASSERT_EQ(before.At<int>("score"), 0) << "the upload was to fail";

    player.Restart();
    player.Tap("ScreenImage");
    player.Await("the row to confirm the bests", [&] { return player.Stored("PENDINGBESTS") == ""; });
    OpenTab(player, "ScoreButton", "W_Ranking");
    EXPECT_EQ(ValueOnTheBoard(player, "rankingButton", "RankingScroll", "Ann"), std::to_string(score));
    EXPECT_EQ(ValueOnTheBoard(player, "speedButton", "speedScroll", "Ann"), std::to_string(speed));
}

TEST_F(CloudTest, ACodeRedeemedByTwoPlayersAtOncePaysOne) {
    AddCode("GIFT", "0", "700");
    // Both players type the code before either of them sends it, so that the two requests go out
    // as close together as possible.
    Player players[] = {Player(ReturningPlayer(), shared), Player(ReturningPlayer(), shared)};
    for (Player& player : players) {
        player.Tap("ScreenImage");
        OpenTab(player, "OptionsButton", "W_MainSetting");
        player.Tap("DuihuanmaInputField");
        player.Do("type GIFT");
    }
    const auto send = [](Player& player) {
        player.Do("key Return");
        // Either outcome ends the wait, since nobody can tell beforehand which player will win.
        player.Await("an outcome", [&] { return player.Sees("CodeErrorText") || player.Sees("W_ImageTip"); });
    };
    // std::async copies its arguments, so the player is passed by reference. This one runs on a
    // second thread while the other sends from here.
    auto alongside = std::async(std::launch::async, send, std::ref(players[0]));
    send(players[1]);
    // Waits for the other thread, so both outcomes are known, and passes on any exception it
    // threw.
    alongside.get();

    const bool firstWon = players[0].Sees("W_ImageTip");
    EXPECT_EQ(players[firstWon ? 0 : 1].Stored("MYCOIN"), 700);
    Player& loser = players[firstWon ? 1 : 0];
    EXPECT_NE(loser.Stored("MYCOIN"), 700);
    EXPECT_EQ(loser.TextAt("CodeErrorText"), "That code has already been used");
}

TEST_F(CloudTest, WithTheServerGoneTheGameStartsAndItsCallsFail) {
    server.Signal(SIGKILL);
    // Waits until the process is really gone, so that the game cannot still reach it.
    server.Wait();
    Player player(nullptr, shared);
    player.Tap("englishButton");
    Fill(player, "W_SetName/userName", "Ann");
    // A failed check has a message of its own and must not read as if the name were taken.
    EXPECT_EQ(player.TextAt("nameTipText"), "Couldn't check the name. Try again.");
    // The player can close the window without a name and still get to the menu and its tabs.
    player.Tap("W_SetName/CloseButton");
    player.Tap("ScreenImage");
    OpenTab(player, "CareerButton", "W_GameMode");
}

}  // namespace

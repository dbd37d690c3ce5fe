/*
 * Checks that a best kept on the device ends up in the player's row on the server, even if the
 * network was down or the row was refused in between. Each test launches a returning player with a
 * chosen store, keeps bests or renames the player, and then compares the row with what the device
 * holds. The store's PENDINGBESTS links the two sides: once it is empty, the row has confirmed
 * what was waiting, and only then is the final row read.
 */
#include "game/ui/results/personal_bests.h"

#include "game/cloud/cloud_fixture.h"
#include "game/core/panels/ui_mgr.h"
#include "game/ui/first_start/w_set_name.h"

namespace game {
namespace {

using protocol::backend::kPlayersTable;
using protocol::backend::Row;
using support::ReturningPlayer;

// The fixture's rival probe plays another installation. The owner probe shares its secret with the
// game, which gets it as ROWSECRET, so a row that owner adds is one the game may write to.
class PersonalBestsTest : public support::CloudFixture {
protected:
    /// The player's row without the columns that the server sets.
    Row RowOf(const std::string& rowId) {
        Row row = rival.Get(kPlayersTable, rowId).value.columns;
        // These columns differ from run to run. With them gone, a test can compare the whole row,
        // so a column too many fails as surely as a wrong value.
        for (const char* base : {"objectId", "createdAt", "updatedAt"}) row.erase(base);
        return row;
    }

    void AwaitNothingPending() {
        Await("the row to confirm every best", [&] { return Stored("PENDINGBESTS") == ""; });
    }

    // This must stay above owner, whose initialiser reads it: members are initialised in the order
    // of their declaration.
    const std::string secret = services::NewSecret();
    rig::BackendProbe owner{server.url(), secret};
};

TEST_F(PersonalBestsTest, EachBestThatFindsNoNetworkReachesTheRowWhenTheMenuStartsAgain) {
    const std::string rowId = owner.AddPlayer({{"playername", "Tester"}});
    LaunchToMenu(ReturningPlayer({{"OBJECTID", rowId}, {"ROWSECRET", secret}}));
    Do("network off");
    KeepBestScore(500, {1, 83.25f});
    KeepBestOnlineScore(40, {2, 61.5f});
    // Speeds reach the row as whole numbers with the fraction cut off, so 215.7 becomes 215 and
    // not 216.
    KeepBestSpeed(215.7f, {3, 12.5f});
    // Gives the uploads time to fail before the network returns. Without it they might still get
    // through, and nothing would be pending.
    Wait(0.1);
    Do("network on");
    // A better one takes the place of the one still pending.
    KeepBestOnlineScore(45, {4, 70});
    Wait(0.1);
    // Only the online best has arrived. The return of the network alone does not send the score
    // and the speed, so their columns are still missing.
    EXPECT_EQ(RowOf(rowId),
              (Row{{"playername", "Tester"}, {"onlineScore", 45}, {"onlineUseCar", 4}, {"onlineUseTime", "70.00"}}));

    // No new store is given here, because the pending bests of the launch above have to be found
    // again.
    LaunchToMenu(nullptr);
    AwaitNothingPending();
    EXPECT_EQ(RowOf(rowId), (Row{{"playername", "Tester"},
                                 {"score", 500},
                                 {"useCar", 1},
                                 {"useTime", "83.25"},
                                 {"onlineScore", 45},
                                 {"onlineUseCar", 4},
                                 {"onlineUseTime", "70.00"},
                                 {"speedScore", 215},
                                 {"speedUseCar", 3},
                                 {"speedUseTime", "12.50"}}));
}

TEST_F(PersonalBestsTest, ABestThatTheServerRefusesWithItsRowGoesToTheNewRowWithTheStoredOnes) {
    LaunchToMenu(ReturningPlayer({{"OBJECTID", "lost01"},
                                  {"ROWSECRET", secret},
                                  {"BESTSCORE", 700},
                                  {"USECAR", 5},
                                  {"USETIME", 90},
                                  {"BESTSPEEDSCORE", 150}}));
    // Beats the stored 150, so the new row must show 180 for the speed, while the score of 700 can
    // come only from the store.
    KeepBestSpeed(180, {2, 30});
    // The stored id may be empty between the old row and the new one, so both values are ruled
    // out.
    Await("a new row", [&] { return Stored("OBJECTID") != "lost01" && Stored("OBJECTID") != ""; });

    // The new row gets them as soon as it is made.
    AwaitNothingPending();
    const Row row = RowOf(Stored("OBJECTID"));
    EXPECT_EQ(row.at("playername"), protocol::backend::Value("Tester"));
    EXPECT_EQ(row.at("speedScore"), protocol::backend::Value(180));
    EXPECT_EQ(row.at("score"), protocol::backend::Value(700));
    EXPECT_EQ(row.at("useCar"), protocol::backend::Value(5));
    EXPECT_EQ(row.at("useTime"), protocol::backend::Value("90.00"));
    // No online best was stored, and the column is then left out instead of being sent as 0.
    EXPECT_FALSE(row.contains("onlineScore"));
}

TEST_F(PersonalBestsTest, ARenameThatFindsItsRowRefusedGivesTheNewRowTheStoredBests) {
    // Gone from the server's tables, and another installation's.
    const std::string refusedRows[] = {"lost01", rival.AddPlayer({{"playername", "Bob"}})};
    for (const std::string& refused : refusedRows) {
        SCOPED_TRACE(refused);
        // Each round needs a name of its own, since the first one leaves a row called Ann on the
        // server and a name in use is refused.
        const std::string name = refused == "lost01" ? "Ann" : "Bea";
        LaunchToMenu(ReturningPlayer({{"OBJECTID", refused},
                                      {"ROWSECRET", secret},
                                      {"BESTSCORE", 700},
                                      {"USECAR", 5},
                                      {"USETIME", 90},
                                      {"ONLINESCORE", 40},
                                      {"ONLINEUSECAR", 2},
                                      {"ONLINEUSETIME", 61},
                                      {"BESTSPEEDSCORE", 150},
                                      {"BESTSPEEDUSECAR", 3},
                                      {"BESTSPEEDUSETIME", 12}}));
        // Opened directly, because the button in the settings plays a video first once a row id is
        // stored.
        UIMgr::OpenPanel<W_SetName>(UILevel::AlwayTop);
        Fill("userName", name);
        Tap("W_SetName/OKButton");
        Await("a new row", [&] { return Stored("OBJECTID") != refused && Stored("OBJECTID") != ""; });

        AwaitNothingPending();
        // The times are stored as numbers and sent as text with two decimals, so 61 becomes
        // "61.00".
        EXPECT_EQ(RowOf(Stored("OBJECTID")), (Row{{"playername", name},
                                                  {"chengjiu", 0},
                                                  {"xing", 0},
                                                  {"score", 700},
                                                  {"useCar", 5},
                                                  {"useTime", "90.00"},
                                                  {"onlineScore", 40},
                                                  {"onlineUseCar", 2},
                                                  {"onlineUseTime", "61.00"},
                                                  {"speedScore", 150},
                                                  {"speedUseCar", 3},
                                                  {"speedUseTime", "12.00"}}));
    }
    // The rename was tried with Bob's row id stored, so his row must still have its old name.
    EXPECT_EQ(rival.Get(kPlayersTable, refusedRows[1]).value.At("playername"), "Bob");
}

}  // namespace
}  // namespace game

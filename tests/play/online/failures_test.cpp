/*
 * Breaks online games on purpose, by dropped connections, paused or killed games, a full disk and
 * a killed server, and checks where the players and their rows end up. OnlineFailures is about
 * getting back to a usable menu and about the others playing on. RankedQuitters is about a ranked
 * defeat that must reach the backend row exactly once, however the game ended. There, RANKEDRESULT
 * in the game's store marks a result still to be applied, and the tests compare it with the row as
 * the server holds it.
 */
#include <algorithm>
#include <chrono>
#include <optional>

#include <fmt/core.h>

#include "play/online/fixture.h"
#include "protocol/server_url.h"
#include "rig/slow_link.h"

namespace play {
namespace {

/// Every panel of the way into a room, none of which can do anything without a connection.
const char* const kOnlinePanels[] = {"W_CreateOrJoinRoom", "W_NetworkMode", "W_CreateRoom", "W_FindRoom",
                                     "W_ConnectTip",       "W_Room",        "W_RankingRoom"};

class OnlineFailures : public OnlineTest {
protected:
    // The tip has to show first, then one look must find the menu scene, no online panel and no
    // loading window together. The closing tap takes the tip away, so that a later call cannot be
    // satisfied by an old message.
    static void ExpectToldAndFree(Racer& racer) {
        racer.AwaitText("W_TipText/TipText", "Connection lost");
        racer.Await("the menu", [&] {
            const auto open = [&](const char* panel) { return racer.IsOpen(panel); };
            return racer->State()["scene"] == "UI" &&
                   std::none_of(std::begin(kOnlinePanels), std::end(kOnlinePanels), open) &&
                   !racer->Sees("loadingWindow");
        });
        racer.Tap("W_TipText");
    }
};

TEST_F(OnlineFailures, ADropLeadsBackFromEveryOnlinePanelAndTheNextTryConnectsAgain) {
    Racer& host = Arrive("Ann");
    host.CreateRoom();
    const auto inHostsRoom = [&](Racer& racer) { racer.JoinListed(host.name); };
    const auto offline = [](Racer& racer) { racer->Do("network off"); };
    // A phone away in another app long enough for the server to give it up.
    const auto away = [&](Racer& racer) {
        racer->Do("pause");
        // Resuming only after the seat is empty makes sure that the server has really given the
        // player up. A shorter pause could end with the connection still alive.
        host.AwaitText("W_Room/Player2/Name", "");
        racer->Do("resume");
    };
    const auto quickMatch = [](Racer& racer) {
        racer.FindMatch("JoinQuickRoomButton", "racingButton");
        racer.AwaitSight("W_Room");
    };
    const auto rankedMatch = [](Racer& racer) {
        racer.FindMatch("RankingButton", "RandomButton");
        racer.AwaitSight("W_RankingRoom");
    };
    const auto ownRoom = [](Racer& racer) { racer.CreateRoom(); };
    // `open` leads from the lobby menu to the panel, `drop` breaks the connection there, and
    // `tryAgain` must succeed once the lobby has been reached again.
    struct Case {
        const char* panel;
        std::function<void(Racer&)> open, drop, tryAgain;
    };
    // W_Room is the one case that uses `away`, because that waits for the host to see the second
    // seat empty, and so needs the guest to sit in the host's room.
    const Case cases[] = {
        {"W_NetworkMode", [](Racer& r) { r.Tap("W_CreateOrJoinRoom/JoinQuickRoomButton"); }, offline, quickMatch},
        {"W_CreateOrJoinRoom", [](Racer&) {}, offline, ownRoom},
        {"W_CreateRoom", [](Racer& r) { r.Tap("W_CreateOrJoinRoom/CreateRoomButton"); }, offline, ownRoom},
        {"W_FindRoom", [](Racer& r) { r.Tap("W_CreateOrJoinRoom/FindRoomButton"); }, offline, inHostsRoom},
        {"W_Room", inHostsRoom, away, inHostsRoom},
        {"W_RankingRoom", rankedMatch, offline, rankedMatch},
    };
    int guests = 0;
    for (const Case& drop : cases) {
        SCOPED_TRACE(drop.panel);
        Racer& racer = Arrive("Bob" + std::to_string(++guests));
        drop.open(racer);
        racer.AwaitSight(drop.panel);
        drop.drop(racer);
        ExpectToldAndFree(racer);
        racer->Do("network on");
        racer.Tap("W_DownUI/CareerButton");
        racer.Tap("W_GameMode/NetworkButton");
        racer.AwaitSight("W_CreateOrJoinRoom");
        drop.tryAgain(racer);
        racer->Kill();
        // Cases that end in the host's room leave its second seat taken for a moment after the
        // kill. The next guest needs it free.
        host.AwaitText("W_Room/Player2/Name", "");
    }
}

class RankedQuitters : public OnlineTest {
protected:
    using Standing = std::pair<int, int>;

    /// One connection for all the looks at the rows, since a test that keeps looking would soon pass what one
    /// address may open in a second.
    rig::AnyRow RowOf(const std::string& rowId) {
        // Goes to the server's own url and not to `address`, so the looks are not delayed when a
        // test puts a slow link in front of the games.
        if (!tables_) tables_.emplace(server.url());
        return tables_->Get(protocol::backend::kPlayersTable, rowId).value;
    }

    // Reads the row made when the racer arrived. If the game has since made itself a new row, this
    // still shows the old one.
    Standing StandingOf(Racer& racer) {
        const rig::AnyRow row = RowOf(racer.rowId);
        return {row.At<int>("chengjiu"), row.At<int>("xing")};
    }

    // Reads the file itself and asks the game nothing, so it also works after a kill.
    static json StoredOnDisk(Racer& racer) { return json::parse(racer->dataDir().Get("store.json")); }

    /// Brings the two into one ranked race, in which the winner drives around the traffic.
    static void StartRankedRace(Racer& winner, Racer& loser) {
        winner->Do("autopilot on");
        winner.FindMatch("RankingButton", "racingButton");
        winner.AwaitSight("W_RankingRoom/CloseButton");
        loser.FindMatch("RankingButton", "RandomButton");
        winner.AwaitRaceStart();
        loser.AwaitRaceStart();
    }

    /// Kills the loser's game in the middle of a ranked race, which the one who stays then wins.
    static void KillTheLoserMidRace(Racer& winner, Racer& loser) {
        StartRankedRace(winner, loser);
        loser->Kill();
        winner.AwaitSight("W_Completed/menu");
        EXPECT_EQ(winner->TextAt("resultText"), "Victory");
    }

    /// Starts the game again and goes as far as a ranked match allows, which is past any result still to be applied.
    static void RestartToTheRankedChoice(Racer& racer) {
        racer->Restart();
        racer.OpenLobby();
        racer.Tap("W_CreateOrJoinRoom/RankingButton");
        racer.AwaitSight("W_NetworkMode/racingButton");
        EXPECT_EQ(racer->Stored("RANKEDRESULT"), 0);
    }

    // Pairs of chengjiu and xing: one defeat takes {2, 2} to {2, 1}. kRow is built from kBefore,
    // so the two cannot drift apart.
    static constexpr Standing kBefore{2, 2}, kAfterDefeat{2, 1};
    const rig::Row kRow{{"chengjiu", kBefore.first}, {"xing", kBefore.second}};

private:
    std::optional<rig::BackendProbe> tables_;
};

TEST_F(RankedQuitters, AKilledRacerLosesOnceWhenHisGameIsBack) {
    Racer &ann = Arrive("Ann", {{"chengjiu", 3}, {"xing", 4}}), &bob = Arrive("Bob", kRow);
    KillTheLoserMidRace(ann, bob);
    // Ann started at {3, 4}, and her win carries her over to the next chengjiu with one xing, {4,
    // 1}.
    ann.Await("the winner's row", [&] { return StandingOf(ann) == Standing{4, 1}; });
    // The winner's row has moved by now, yet the loser's waits for his own game to come back.
    EXPECT_EQ(StandingOf(bob), kBefore);

    RestartToTheRankedChoice(bob);
    EXPECT_EQ(StandingOf(bob), kAfterDefeat);
    EXPECT_EQ(bob->Stored("ACHIEVEMENT"), kAfterDefeat.first);
    EXPECT_EQ(bob->Stored("STAR"), kAfterDefeat.second);
    // The second restart finds nothing pending. If the result were applied again, the row would
    // move past {2, 1}.
    RestartToTheRankedChoice(bob);
    EXPECT_EQ(StandingOf(bob), kAfterDefeat);
}

TEST_F(RankedQuitters, AKillAfterTheDefeatIsWrittenDoesNotWriteItAgain) {
    // The server's answers reach the loser's game this much later, which leaves the time to kill it in between.
    const rig::SlowLink link(server.url(), std::chrono::milliseconds(300));
    Racer& ann = Arrive("Ann");
    // Ann has arrived already and keeps the direct connection. Only Bob is given the slow one.
    address = link.url();
    Racer& bob = Arrive("Bob", kRow);
    KillTheLoserMidRace(ann, bob);

    bob->Restart();
    // The probe sees the row change at the server while the answer to Bob's game is still held up
    // for 300 ms. The kill has to fall into that gap.
    bob.Await("the defeat in the row", [&] { return StandingOf(bob) != kBefore; });
    bob->Kill();
    // Proves that the kill came in time: the row has the defeat, but the store on disk still calls
    // it pending. The next start must settle it without a second write.
    ASSERT_NE(json::parse(bob->dataDir().Get("store.json")).value("RANKEDRESULT", 0), 0)
        << "the game was to be killed before the row's answer reached it";

    RestartToTheRankedChoice(bob);
    EXPECT_EQ(StandingOf(bob), kAfterDefeat);
}

TEST_F(RankedQuitters, ARowThatTheServerRefusesEndsThePendingResultAndIsMadeAgain) {
    struct Case {
        const char* refusal;
        const char* key;  ///< What is changed in the store of a game killed in a ranked race.
        std::string value;
    };
    // The first case points the store at an id without a row. The second keeps the right id but
    // gives a secret that does not match it.
    const Case cases[] = {
        {"the server's tables no longer hold the row", "OBJECTID", "lost01"},
        {"the row is another installation's", "ROWSECRET", services::NewSecret()},
    };
    int round = 0;
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.refusal);
        ++round;
        Racer &ann = Arrive(fmt::format("Ann{}", round)), &bob = Arrive(fmt::format("Bob{}", round), kRow);
        KillTheLoserMidRace(ann, bob);
        // The store is edited between the kill and the restart, when no running game can overwrite
        // the file.
        json stored = StoredOnDisk(bob);
        ASSERT_EQ(stored.value("RANKEDRESULT", 0), 1);
        stored[refused.key] = refused.value;
        bob->dataDir().Put("store.json", stored.dump());

        bob->Restart();
        // Until the row is replaced, the store names either the planted "lost01" or the row of
        // Bob's arrival, depending on the case. Both are ruled out, as is an empty id.
        bob.Await("a new row", [&] {
            const json id = bob->Stored("OBJECTID");
            return id.is_string() && id != "" && id != "lost01" && id != bob.rowId;
        });
        bob.OpenLobby();
        bob.Tap("W_CreateOrJoinRoom/RankingButton");
        bob.AwaitSight("W_NetworkMode/racingButton");
        EXPECT_EQ(bob->Stored("RANKEDRESULT"), 0);

        // Looks up the id now in the store, which is the new row and starts from 0. StandingOf
        // below goes by rowId and so checks the old one.
        const rig::AnyRow row = RowOf(bob->Stored("OBJECTID"));
        EXPECT_EQ(row.At("playername"), bob.name);
        EXPECT_EQ(row.At<int>("chengjiu"), 0);
        EXPECT_EQ(bob->TextAt("W_TopUI/chengjiu"), "G");
        EXPECT_EQ(StandingOf(bob), kBefore) << "the refused row stays as it was";
        // Racers live in the fixture until the test ends, so this round's games are stopped here
        // before the next pair arrives.
        ann->Kill();
        bob->Kill();
    }
}

TEST_F(RankedQuitters, AMoveThatCannotBeSavedIsNotSentAndTheRowMovesOnceAfterAKill) {
    Racer &ann = Arrive("Ann"), &bob = Arrive("Bob", kRow);
    StartRankedRace(ann, bob);
    // Comes after the start of the race, when the pending result is already on disk. From here on
    // the game cannot record that it is about to move the row.
    bob->Do("disk full");
    bob.AwaitSight("W_Completed/menu");
    EXPECT_EQ(bob->TextAt("resultText"), "Defeat");

    // The menu tries again when it starts, and so does the ranked button, each time failing to save the move.
    bob.Tap("W_Completed/home");
    bob.OpenLobby();
    bob.Tap("W_CreateOrJoinRoom/RankingButton");
    // Either a tip or the panel will do as an answer. What counts is that the row has not moved by
    // then.
    bob.Await("an answer", [&] { return bob->Sees("W_TipText") || bob->Sees("W_NetworkMode"); });
    EXPECT_EQ(StandingOf(bob), kBefore);
    bob->Kill();
    // The mark written before the disk filled up has survived, so the next start still knows of
    // the defeat.
    ASSERT_EQ(StoredOnDisk(bob).value("RANKEDRESULT", 0), 1);

    RestartToTheRankedChoice(bob);
    EXPECT_EQ(StandingOf(bob), kAfterDefeat);
}

TEST_F(OnlineFailures, KilledPlayersHoldUpNeitherTheWaitingRoomNorTheRace) {
    Racer &ann = Arrive("Ann"), &bob = Arrive("Bob"), &cy = Arrive("Cy");
    Gather(ann, {&bob, &cy}, {"matchTwoButton"});
    ann->Kill();
    // Bob moves up to the first seat and becomes host. Cy thereby becomes the second player, which
    // is the seat that StartRace watches when there is one guest.
    bob.AwaitText("W_Room/Player1/Name", "Bob");
    EXPECT_EQ(bob->TextAt("W_Room/Player1/Status"), "Host");

    cy->Do("autopilot on");
    StartRace(bob, {&cy});
    // Bob's name must have been seen before the kill, or its absence afterwards would prove
    // nothing.
    cy.AwaitText("playerNameText", "Bob");
    bob->Kill();
    cy.Await("Bob's car to go", [&] { return !cy->Sees("playerNameText"); });
    cy.AwaitSight("W_Completed/menu");
    EXPECT_EQ(cy->TextAt("resultText"), "1st place");
    EXPECT_GT(cy->State()["race"]["score"], 0) << "the new master client sends the traffic";
}

TEST_F(OnlineFailures, APlayerWhoseFramesStopWhileLoadingIsNotWaitedForForEver) {
    // Both games run at pace 2 and not at the usual 15.
    Racer &ann = Arrive("Ann", {}, 2), &bob = Arrive("Bob", {}, 2);
    Gather(ann, {&bob});
    bob.Tap("W_Room/readyButton");
    ann.AwaitText("W_Room/Player2/Status", "Ready");
    bob->Do("pause");
    // StartRace is of no use here, since it waits for every guest's race to start and Bob's game
    // is paused. He has to be seen as ready before the pause, because he can press nothing after
    // it.
    ann.Tap("W_Room/readyButton");
    ann.AwaitSight("loadingWindow");
    ann.AwaitRaceStart();
    bob->Do("resume");
    ExpectToldAndFree(bob);
}

TEST_F(OnlineFailures, AKilledServerEmptiesWaitingRoomsAndRacesButLeavesResultsOpen) {
    // Four players in four situations: in a waiting room, in a ranking room, in a race, and out of
    // a race with the results open.
    Racer &waiter = Arrive("Ann"), &ranked = Arrive("Bob"), &driver = Arrive("Cy"), &done = Arrive("Dee");
    waiter.CreateRoom();
    ranked.FindMatch("RankingButton", "RandomButton");
    ranked.AwaitSight("W_RankingRoom");
    for (Racer* racer : {&driver, &done}) {
        racer->Tap("W_CreateOrJoinRoom/InWorldButton");
        racer->AwaitRaceStart();
    }
    done.Tap("pauseButton");
    done.Tap("WorldPause/homeButton");

    KillServer();
    for (Racer* racer : {&waiter, &ranked, &driver}) ExpectToldAndFree(*racer);
    // An empty ping label shows that the loss has reached this game too. Its results stay open and
    // their home button still leads to the menu.
    done.AwaitText("pingText", "");
    done.Tap("WorldJiesuan/home");
    done.AwaitSight("W_DownUI");

    // A new try finds no server, says so and ends where it began.
    ranked.Tap("W_GameMode/NetworkButton");
    ExpectToldAndFree(ranked);
    // Tap goes on until the press is accepted, so this one shows that the menu can be used after
    // the second failure as well.
    ranked.Tap("W_GameMode/NetworkButton");
}

TEST_F(OnlineFailures, AServerThatCannotBeReachedIsToldAndTheNextPressTriesAgain) {
    Racer& ann = Arrive("Ann");
    KillServer();
    ExpectToldAndFree(ann);
    ann.Tap("W_GameMode/NetworkButton");
    ExpectToldAndFree(ann);

    // Takes over the address of the killed server, because Ann's game was told that address at its
    // start and will look nowhere else.
    const rig::ServerProcess again(":memory:", protocol::ServerUrl::Parse(server.url())->address.ToString());
    ann.Tap("W_GameMode/NetworkButton");
    ann.AwaitSight("W_CreateOrJoinRoom");
}

}  // namespace
}  // namespace play

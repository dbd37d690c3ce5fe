/*
 * Plays whole online matches with several racers on one server, from the lobby to the table of
 * results. A test lets its racers arrive, gathers them in a room or sends them to look for a
 * match, and then starts the race or waits for it. It steers the outcome with the autopilot: who
 * has it on, and for how long, decides who finishes or scores. The results are read from each
 * racer's own screen and compared, so a table that differs between two players fails even where
 * its exact content is left open. What a racer has seen has to be awaited before the next one
 * acts, since the games run side by side.
 */
#include <sstream>

#include <fmt/core.h>

#include "play/online/fixture.h"
#include "rig/slow_link.h"

namespace play {
namespace {

using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;

// The whole text has to match: digits and colons, a point and exactly one digit. "1:02.3" passes,
// while "Did not finish" and "1:02.34" do not.
const auto kFinishTime = MatchesRegex("[0-9:]+\\.[0-9]");

class OnlineMatches : public OnlineTest {
protected:
    /// The names and values of the final table, in turn.
    static std::vector<std::string> FinalTable(Racer& racer) {
        // The menu is awaited first, so that the rows are not read from a page that has yet to
        // open.
        racer.AwaitSight("W_Completed/menu");
        std::vector<std::string> table;
        // get() returns a vector of its own, which the loop keeps alive. A reference into the
        // parsed document would dangle, as that temporary is gone before the first turn.
        for (const json& row :
             json::parse(racer->Do("tree W_Completed/players"))["children"].get<std::vector<json>>()) {
            // Two players give four entries: name, value, name, value. The expected tables below
            // count on these pairs.
            for (const int column : {0, 1}) table.push_back(row["children"][column]["text"]);
        }
        return table;
    }

    /// The calls in one of the racer's report files that begin with one of the prefixes, each as its values joined by
    /// spaces.
    static std::vector<std::string> Reports(Racer& racer, const std::string& fileName,
                                            const std::vector<std::string>& prefixes) {
        std::vector<std::string> calls;
        std::istringstream lines(racer->dataDir().Get(fileName));
        for (std::string line; std::getline(lines, line);) {
            json entry = json::parse(line);
            // The time differs from run to run and would stand among the joined values.
            entry.erase("time");
            std::string call;
            // dump() would put quotes around a string, and then no prefix would match. Each value
            // brings a space before it, and the erase below takes off the first.
            for (const json& value : entry) call += " " + (value.is_string() ? value.get<std::string>() : value.dump());
            call.erase(0, 1);
            for (const std::string& prefix : prefixes) {
                // A call that begins with two of the prefixes would be listed twice, so the
                // prefixes passed in must not overlap.
                if (call.starts_with(prefix)) calls.push_back(call);
            }
        }
        return calls;
    }

    static void GoHome(Racer& racer) {
        racer.Tap("W_Completed/home");
        racer.AwaitSight("W_DownUI");
    }
};

TEST_F(OnlineMatches, ACustomRoomRacesToTheSameTableEverywhereAndThenRacesAgain) {
    Racer &ann = Arrive("Ann"), &bob = Arrive("Bob"), &cy = Arrive("Cy"), &dee = Arrive("Dee");
    // The order of the list decides the places: Dee gets Player2, Bob Player3 and Cy Player4. The
    // kick below relies on it.
    Gather(ann, {&dee, &bob, &cy}, {"Scene2Button", "matchTwoButton"});
    ann.AwaitText("W_Room/Player4/Name", "Cy");
    // Ann, who leads the room, cannot tap ready, and Bob, a guest, is shown no button to kick
    // with.
    EXPECT_NE(ann->Try("tap W_Room/readyButton"), "ok");
    EXPECT_FALSE(bob->Sees("W_Room/Player2/Kick"));

    ann.Tap("W_Room/Player2/Kick");
    // Both the room and the connection tip have to be gone before the page beneath is checked.
    dee.Await("the kick", [&] { return !dee.IsOpen("W_Room") && !dee.IsOpen("W_ConnectTip"); });
    EXPECT_TRUE(dee.IsOpen("W_CreateOrJoinRoom"));
    dee->Quit();
    // Bob moves up from the third place to the one that Dee left.
    ann.AwaitText("W_Room/Player2/Name", "Bob");

    // Bob alone drives by himself, so he is the one to finish, and the table below can be foretold
    // but for the order of the other two.
    bob->Do("autopilot on");
    StartRace(ann, {&bob, &cy});
    EXPECT_EQ(cy->State()["scene"], "002");
    bob.AwaitText("worldRankingText", "1/3");

    const auto table = FinalTable(bob);
    EXPECT_THAT(table, ElementsAre("Bob", kFinishTime, _, "Did not finish", _, "Did not finish"));
    // Comparing with Bob's table also covers the two names that the pattern above leaves open.
    EXPECT_EQ(FinalTable(ann), table);
    EXPECT_EQ(FinalTable(cy), table);
    EXPECT_EQ(bob->TextAt("resultText"), "1st place");
    EXPECT_EQ(ann->TextAt("resultText"), "Did not finish");

    for (Racer* racer : {&ann, &bob, &cy}) GoHome(*racer);
    // Cy stays at home. The second race swaps the parts, with Bob leading and Ann as the guest.
    for (Racer* racer : {&ann, &bob}) racer->OpenLobby();
    Gather(bob, {&ann});
    StartRace(bob, {&ann});
    // The results of the first race must not still be open, or open again, in the second.
    EXPECT_FALSE(ann.IsOpen("W_Completed"));
}

TEST_F(OnlineMatches, FiveReadyPlayersStartByThemselves) {
    constexpr int kEasyPace = 4;
    for (const char* name : {"Ann", "Bob", "Cy", "Dee", "Eve"}) {
        Racer& racer = Arrive(name, {}, kEasyPace);
        racer.FindMatch("JoinQuickRoomButton", "racingButton");
        // Each racer is seated before the next arrives, so the number of racers so far is also the
        // newest one's place: Bob, the second, is awaited at Player2.
        racer.AwaitText(fmt::format("W_Room/Player{}/Name", racers.size()), name);
        // The first racer leads the room and has no need to be ready. Nobody calls StartRace here;
        // the fifth tap has to be enough.
        if (racers.size() > 1) racer.Tap("W_Room/readyButton");
    }
    std::vector<double> lanes;
    for (Racer& racer : racers) {
        racer.AwaitRaceStart();
        lanes.push_back(racer->State()["race"]["x"]);
    }
    // The lanes follow the order of arrival, 2.64 apart and centred on the road: the racer at
    // index i stands at (i - 2) * 2.64, so the first is at -5.28 and the third at 0.
    EXPECT_THAT(lanes, testing::Pointwise(testing::DoubleNear(0.01), {-5.28, -2.64, 0.0, 2.64, 5.28}));
    EXPECT_THAT(racers.back().Texts("NetworkScores"), testing::IsSupersetOf({"Ann", "Bob", "Cy", "Dee", "Eve"}));
}

TEST_F(OnlineMatches, QuickMatchesKeepToTheirKindAndTheListHidesRankedRooms) {
    Racer &ann = Arrive("Ann"), &bob = Arrive("Bob"), &cy = Arrive("Cy"), &dee = Arrive("Dee");
    dee.Tap("W_CreateOrJoinRoom/FindRoomButton");
    dee.AwaitSight("W_FindRoom/noRoomTip");
    dee.Tap("W_FindRoom/CloseButton");

    ann.FindMatch("RankingButton", "speedButton");
    ann.AwaitText("W_RankingRoom/Player1/Name", "Ann");
    bob.CreateRoom({"matchTwoButton"});
    cy.FindMatch("JoinQuickRoomButton", "speedButton");
    // Being Player1 shows that Cy got a room of his own and was put neither into Ann's ranked
    // speed room nor into Bob's.
    cy.AwaitText("W_Room/Player1/Name", "Cy");

    dee.Tap("W_CreateOrJoinRoom/FindRoomButton");
    dee.AwaitSight("W_FindRoom/roomParent/Bob");
    // Two rooms with two texts each, Bob's first. Ann's ranked room is open at this moment and
    // would add a third.
    EXPECT_THAT(dee.Texts("W_FindRoom/roomParent"), ElementsAre("1.Bob", _, "2." + cy->TextAt("W_Room/roomName"), _));
    dee.Tap("W_FindRoom/CloseButton");

    dee.FindMatch("JoinQuickRoomButton", "RandomButton");
    dee.AwaitText("W_Room/roomName", "Bob");
}

TEST_F(OnlineMatches, AnOvertakeMatchIsWonOnPointsAndPaysThem) {
    Racer &ann = Arrive("Ann"), &bob = Arrive("Bob");
    Gather(ann, {&bob}, {"road2Button"});
    bob->Do("autopilot on");
    StartRace(ann, {&bob});

    // Every overtake buys time, so a driver who kept it up might never run out.
    const auto score = [](Racer& racer) -> int { return racer->State()["race"]["score"]; };
    bob.Await("an overtake", [&] { return score(bob) > 0; });
    bob->Do("autopilot off");

    const auto table = FinalTable(ann);
    EXPECT_EQ(FinalTable(bob), table);
    // Either may win, so the parts are taken from the scores. The names and scores in the table
    // must then agree with them, the higher first.
    Racer& winner = score(bob) > score(ann) ? bob : ann;
    Racer& loser = &winner == &bob ? ann : bob;
    EXPECT_THAT(table,
                ElementsAre(winner.name, std::to_string(score(winner)), loser.name, std::to_string(score(loser))));
    EXPECT_EQ(loser->TextAt("resultText"), "2nd place");
    EXPECT_EQ(bob->Stored("MYCOIN"), score(bob));

    // The room's longest race, of the two that each player's results give with the hundredths cut off; the table
    // rounds them.
    const auto raceSeconds = [](Racer& racer) {
        int hours = 0, minutes = 0;
        float seconds = 0;
        const std::string text = racer->TextAt("W_Completed/useTimeText");
        // The text holds a tag, and the search starts at its end so that a colon inside the tag is
        // passed over. Two characters before the next colon the hours begin: in "<b>00:01:23.4"
        // the colon is at 5, reading starts at 3 and gives 83.4 seconds. Without a '>' and a later
        // colon the pointer would leave the text.
        std::sscanf(text.c_str() + text.find(':', text.find('>')) - 2, "%d:%d:%f", &hours, &minutes, &seconds);
        return hours * 3600 + minutes * 60 + seconds;
    };
    const std::string longest = ann->TextAt("W_Completed/countDownText");
    EXPECT_EQ(bob->TextAt("W_Completed/countDownText"), longest);
    const float cutOff = std::max(raceSeconds(ann), raceSeconds(bob));
    // A race of 83.46 seconds reads 83.4 in the results and 83.5 in the table. Rounding thus adds
    // at most a tenth, and the last hundredth leaves room for float error.
    EXPECT_THAT(std::stof(longest), testing::AllOf(testing::Ge(cutOff), testing::Le(cutOff + 0.11f))) << longest;
}

TEST_F(OnlineMatches, ASpeedMatchOverASlowNetworkEndsInOneTable) {
    const rig::SlowLink link(server.url(), std::chrono::milliseconds(200));
    Racer& ann = Arrive("Ann");
    // Set between the two arrivals, so that Ann reaches the server directly and Bob through the
    // slow link.
    address = link.url();
    Racer& bob = Arrive("Bob");
    Gather(ann, {&bob}, {"Scene3Button", "matchThreeButton"});
    for (Racer& racer : racers) racer->Do("autopilot on");
    StartRace(ann, {&bob});
    // The size of the literal counts its closing null, so 12 characters are skipped: the 11 of the
    // label and the one that follows it. The link's 200 ms, met once each way, make at least 400.
    EXPECT_GE(std::stoi(bob->TextAt("pingText").substr(std::size("SERVER:auto"))), 400);

    const auto table = FinalTable(ann);
    // Either may win, and the second may or may not finish, so only the winner's time is certain.
    EXPECT_THAT(table, AllOf(ElementsAre(_, kFinishTime, _, _), Contains("Ann"), Contains("Bob")));
    EXPECT_EQ(FinalTable(bob), table);

    // The room's stage holds the speed run's, and the results close only the room's.
    ann.Await("the results' report", [&] { return !Reports(ann, "logger.jsonl", {"onSubEnd"}).empty(); });
    // Whether the road has one way or two is not fixed here, so both endings pass.
    const auto onTheRoad = [](const std::string& call) { return MatchesRegex(call + "_(ONE|TWO)WAY"); };
    EXPECT_THAT(Reports(ann, "logger.jsonl", {"onSub", "onEvent"}),
                ElementsAre("onSubStart NETWORK_DEFAULT", MatchesRegex("onEvent .+ NETWORK_DEFAULTONEWAY"),
                            onTheRoad("onSubStart SPEED"), onTheRoad("onEvent .+ SPEED"),
                            MatchesRegex("onEvent .+ @last"), "onSubEnd NETWORK_DEFAULT"));
    EXPECT_THAT(Reports(ann, "analytics.jsonl", {"event"}),
                ElementsAre(MatchesRegex("event NETWORK_DEFAULTONEWAY .+"),
                            MatchesRegex("event NETWORK_SPEED_(ONE|TWO)WAY .+"), MatchesRegex("event [^ ]+")));
}

TEST_F(OnlineMatches, ARankedMatchMovesBothPlayersBeforeEitherCanLeave) {
    // Both start at the edge of a tier, so that this one match carries Ann up from 3 to 4 and Bob
    // down from 4 to 3.
    Racer& ann = Arrive("Ann", {{"chengjiu", 3}, {"xing", 4}});
    Racer& bob = Arrive("Bob", {{"chengjiu", 4}, {"xing", 0}});
    ann->Do("autopilot on");
    ann.FindMatch("RankingButton", "racingButton");
    // Ann has to be in her room before Bob looks for one, so that he finds hers.
    ann.AwaitSight("W_RankingRoom/CloseButton");
    bob.FindMatch("RankingButton", "RandomButton");

    rig::BackendProbe backend(server.url());
    const auto expectOutcome = [&](Racer& racer, const char* headline, int tier, int stars) {
        racer.AwaitSight("W_Completed/menu");
        EXPECT_EQ(racer->TextAt("resultText"), headline);
        EXPECT_EQ(racer->Stored("RANKEDRESULT"), 0) << "nothing is left to apply at the next launch";
        // With the game killed before the row is read, the row can hold only what was sent while
        // the results were showing, and nothing that a later launch might repair.
        racer->Kill();
        const rig::AnyRow row = backend.Get(protocol::backend::kPlayersTable, racer.rowId).value;
        EXPECT_EQ(row.At<int>("chengjiu"), tier);
        EXPECT_EQ(row.At<int>("xing"), stars);
    };
    // Ann's game is already dead while Bob's results are awaited, so his must not depend on hers.
    expectOutcome(ann, "Victory", 4, 1);
    expectOutcome(bob, "Defeat", 3, 4);
}

TEST_F(OnlineMatches, TheWorldRoomTakesALateJoinerAndLetsItGoAgain) {
    Racer &ann = Arrive("Ann"), &bob = Arrive("Bob");
    ann->Do("autopilot on");
    ann.Tap("W_CreateOrJoinRoom/InWorldButton");
    ann.AwaitRaceStart();
    // Ann has scored by now, so Bob joins a race that is well under way.
    ann.Await("an overtake", [&] { return ann->State()["race"]["score"] > 0; });

    // A speed match that was only asked for must not set the world's rules.
    bob.FindMatch("JoinQuickRoomButton", "speedButton");
    bob.Tap("W_Room/CloseButton");
    bob.Tap("W_NetworkMode/CloseButton");
    bob.Tap("W_CreateOrJoinRoom/InWorldButton");
    bob.AwaitRaceStart();
    bob.AwaitText("worldRankingText", "2/2");
    bob.AwaitText("playerNameText", "Ann");
    ann.AwaitText("playerNameText", "Bob");
    EXPECT_LT(bob->State()["race"]["speed"], 40);

    bob.Tap("pauseButton");
    bob.Tap("WorldPause/homeButton");
    bob.Tap("WorldJiesuan/home");
    bob.AwaitSight("W_DownUI");
    // Bob was the only other driver, so once Ann sees no name, his car has left her road.
    ann.Await("Bob's car to go", [&] { return !ann->Sees("playerNameText"); });
}

}  // namespace
}  // namespace play

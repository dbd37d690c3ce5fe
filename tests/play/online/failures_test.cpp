#include "play/online/fixture.h"

namespace play {
namespace {

class OnlineFailures : public OnlineTest {
protected:
    static void ExpectToldAndFree(Racer& racer) {
        racer.AwaitText("W_TipText/TipText", "Connection lost");
        racer.Await("the menu", [&] {
            return racer->State()["scene"] == "UI" && !racer.IsOpen("W_Room") && !racer.IsOpen("W_RankingRoom") &&
                   !racer.IsOpen("W_ConnectTip") && !racer->Sees("loadingWindow");
        });
        racer.Tap("W_TipText");
    }
};

TEST_F(OnlineFailures, KilledPlayersHoldUpNeitherTheWaitingRoomNorTheRace) {
    Racer &ann = Arrive("Ann"), &bob = Arrive("Bob"), &cy = Arrive("Cy");
    Gather(ann, {&bob, &cy}, {"matchTwoButton"});
    ann->Kill();
    bob.AwaitText("W_Room/Player1/Name", "Bob");
    EXPECT_EQ(bob->TextAt("W_Room/Player1/Status"), "Host");

    cy->Do("autopilot on");
    StartRace(bob, {&cy});
    cy.AwaitText("playerNameText", "Bob");
    bob->Kill();
    cy.Await("Bob's car to go", [&] { return !cy->Sees("playerNameText"); });
    cy.AwaitSight("W_Completed/menu");
    EXPECT_EQ(cy->TextAt("resultText"), "1st place");
    EXPECT_GT(cy->State()["race"]["score"], 0) << "the new master client sends the traffic";
}

TEST_F(OnlineFailures, APlayerWhoseFramesStopWhileLoadingIsNotWaitedForForEver) {
    Racer &ann = Arrive("Ann", {}, 2), &bob = Arrive("Bob", {}, 2);
    Gather(ann, {&bob});
    bob.Tap("W_Room/readyButton");
    ann.AwaitText("W_Room/Player2/Status", "Ready");
    bob->Do("pause");
    ann.Tap("W_Room/readyButton");
    ann.AwaitSight("loadingWindow");
    ann.AwaitRaceStart();
    bob->Do("resume");
    ExpectToldAndFree(bob);
}

TEST_F(OnlineFailures, AKilledServerEmptiesWaitingRoomsAndRacesButLeavesResultsOpen) {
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
    done.AwaitText("pingText", "");
    done.Tap("WorldJiesuan/home");
    done.AwaitSight("W_DownUI");

    // Every way in now ends where it began.
    ranked.Tap("W_NetworkMode/racingButton");
    ranked.Tap("W_NetworkMode/CloseButton");
    ranked.Tap("W_CreateOrJoinRoom/InWorldButton");
    ranked.Tap("W_CreateOrJoinRoom/CloseButton");
}

}  // namespace
}  // namespace play
